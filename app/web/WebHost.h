#pragma once

#include <cstdint>

// What the page's JavaScript (js/library_tessera.js, which hands each call to the page's
// host object) does for the game. Sizes and places are in canvas pixels, y down; colours
// are 0..1 floats, alpha straight.
extern "C" {
// Pictures, uploaded once by number: straight-alpha RGBA rows.
void tessera_host_add_picture(int id, const std::uint8_t* rgba, int width, int height);
void tessera_host_begin_frame(int viewX, int viewY, int viewWidth, int viewHeight);
void tessera_host_backdrop(int id, int x, int y, int width, int height);
// A width of 0 lifts the clip.
void tessera_host_clip(int x, int y, int width, int height);
// Turned clockwise by angle degrees about the centre; flips: 1 across, 2 down. A slice inset
// above 0 nine-slices the picture: corners of inset source pixels drawn border pixels wide.
void tessera_host_picture(int id, float centreX, float centreY, float width, float height, float angle,
                          int flips, float r, float g, float b, float a, int inset, float border);
void tessera_host_text(const char* utf8, float centreX, float centreY, float pixelSize, float angle, float r,
                       float g, float b, float a, int outline, float outlineR, float outlineG, float outlineB,
                       float outlineA);
void tessera_host_end_frame();

// Sound: clips and loops uploaded once by name (mono float samples), then played by name.
int tessera_host_has_sound(const char* name);
void tessera_host_add_sound(const char* name, const float* samples, int count, int sampleRate);
void tessera_host_play_sound(const char* name, float volume);
void tessera_host_play_music(const char* name, int loop, float volume);
void tessera_host_stop_music();
void tessera_host_music_volume(float volume);

// The settings store's document as the page read it at start (nullptr when there was none),
// to be freed by the caller; a write replaces the whole document in one transaction.
char* tessera_host_read_store();
void tessera_host_write_store(const char* json);
// Keeps the unreadable document under another name and tells the player; the name it got.
char* tessera_host_keep_store_aside(const char* reason);

void tessera_host_open_url(const char* url);
// A field has the focus (1) or none has (0): the page shows or hides a phone's keyboard.
void tessera_host_text_input(int typing);

// One request to the cloud service, waited for; its answer as JSON {"status","body","etag",
// "error"} (status 0 when none came), to be freed by the caller.
char* tessera_host_http(const char* method, const char* url, const char* headersJson, const char* body);
// The page's local storage: the text under a key (nullptr for none; the caller frees it),
// and writing it (nullptr removes it); 0 when the browser refused.
char* tessera_host_read_local(const char* key);
int tessera_host_write_local(const char* key, const char* text);
}
