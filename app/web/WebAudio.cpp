/*
 * Makes sure the page holds a sound before asking it to play: both play calls go through Ready,
 * and a name without a recipe stops there silently. The host's own answer is the only record of
 * what was uploaded.
 */
#include "app/web/WebAudio.h"

#include <optional>
#include <string>

#include "app/sound/SoundRecipes.h"
#include "app/web/WebHost.h"

namespace tessera {

bool WebAudio::Ready(const std::string& name) {
    if (tessera_host_has_sound(name.c_str()) != 0) return true;
    const std::optional<Synth> synth = SoundRecipes::Make(name);
    if (!synth) return false;
    const auto& samples = synth->samples();
    // The samples belong to the local synth, so this pointer is valid only until Ready returns.
    tessera_host_add_sound(name.c_str(), samples.data(), static_cast<int>(samples.size()),
                           Synth::kSampleRate);
    return true;
}

void WebAudio::PlayOneShot(std::string_view clip, float volume) {
    const std::string name(clip);
    if (Ready(name)) tessera_host_play_sound(name.c_str(), volume);
}

void WebAudio::PlayMusic(std::string_view track, bool loop, float volume) {
    const std::string name(track);
    if (Ready(name)) tessera_host_play_music(name.c_str(), loop ? 1 : 0, volume);
}

void WebAudio::StopMusic() { tessera_host_stop_music(); }

void WebAudio::SetMusicVolume(float volume) { tessera_host_music_volume(volume); }

}  // namespace tessera
