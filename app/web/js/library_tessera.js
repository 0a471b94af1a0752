// The game's calls out to the page (app/web/WebHost.h): each is handed to the host object the
// page made (page/host.js) before the module started.
mergeInto(LibraryManager.library, {
  // A copy of a string in the module's memory, for the game to free; 0 for null.
  $tesseraCopy__deps: ['malloc'],
  $tesseraCopy: function (text) {
    if (text === null || text === undefined) return 0;
    var size = lengthBytesUTF8(text) + 1;
    var copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
  },
  tessera_host_add_picture: function (id, rgba, width, height) {
    Module.host.addPicture(id, HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
  },
  tessera_host_begin_frame: function (x, y, width, height) {
    Module.host.beginFrame(x, y, width, height);
  },
  tessera_host_backdrop: function (id, x, y, width, height) {
    Module.host.backdrop(id, x, y, width, height);
  },
  tessera_host_clip: function (x, y, width, height) {
    Module.host.clip(x, y, width, height);
  },
  tessera_host_picture: function (id, cx, cy, w, h, angle, flips, r, g, b, a, inset, border) {
    Module.host.picture(id, cx, cy, w, h, angle, flips, r, g, b, a, inset, border);
  },
  tessera_host_text: function (text, cx, cy, size, angle, r, g, b, a, outline, or, og, ob, oa) {
    Module.host.text(UTF8ToString(text), cx, cy, size, angle, r, g, b, a, outline, or, og, ob, oa);
  },
  tessera_host_end_frame: function () {
    Module.host.endFrame();
  },
  tessera_host_has_sound: function (name) {
    return Module.host.hasSound(UTF8ToString(name)) ? 1 : 0;
  },
  tessera_host_add_sound: function (name, samples, count, rate) {
    Module.host.addSound(UTF8ToString(name), HEAPF32.slice(samples >> 2, (samples >> 2) + count), rate);
  },
  tessera_host_play_sound: function (name, volume) {
    Module.host.playSound(UTF8ToString(name), volume);
  },
  tessera_host_play_music: function (name, loop, volume) {
    Module.host.playMusic(UTF8ToString(name), loop !== 0, volume);
  },
  tessera_host_stop_music: function () {
    Module.host.stopMusic();
  },
  tessera_host_music_volume: function (volume) {
    Module.host.musicVolume(volume);
  },
  tessera_host_read_store__deps: ['$tesseraCopy'],
  tessera_host_read_store: function () {
    return tesseraCopy(Module.host.readStore());
  },
  tessera_host_write_store: function (json) {
    Module.host.writeStore(UTF8ToString(json));
  },
  tessera_host_keep_store_aside__deps: ['$tesseraCopy'],
  tessera_host_keep_store_aside: function (reason) {
    return tesseraCopy(Module.host.keepStoreAside(UTF8ToString(reason)));
  },
  tessera_host_open_url: function (url) {
    Module.host.openUrl(UTF8ToString(url));
  },
  tessera_host_text_input: function (typing) {
    Module.host.textInput(typing !== 0);
  },
  tessera_host_http__deps: ['$tesseraCopy'],
  tessera_host_http: function (method, url, headers, body) {
    return tesseraCopy(Module.host.http(UTF8ToString(method), UTF8ToString(url), JSON.parse(UTF8ToString(headers)),
      UTF8ToString(body)));
  },
  tessera_host_read_local__deps: ['$tesseraCopy'],
  tessera_host_read_local: function (key) {
    return tesseraCopy(Module.host.readLocal(UTF8ToString(key)));
  },
  tessera_host_write_local: function (key, text) {
    return Module.host.writeLocal(UTF8ToString(key), text ? UTF8ToString(text) : null) ? 1 : 0;
  },
});
