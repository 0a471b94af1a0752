/*
 * Sends clips to the world's audio service, as music when looping and as one-shots otherwise. Only
 * music is tracked by playingMusic_, so Stop and live volume changes do not reach a one-shot
 * already started.
 */
#include "platform/engine/AudioSource.h"

#include "platform/IAudio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace tessera {

void AudioSource::Play() {
    // Mute is read only when a sound starts; setting it later leaves running music alone.
    if (mute || clip.empty()) return;
    IAudio& audio = *gameObject().world().services().audio;
    if (loop) {
        audio.PlayMusic(clip, true, volume);
        playingMusic_ = true;
    } else {
        audio.PlayOneShot(clip, volume);
    }
}

void AudioSource::Stop() {
    if (!playingMusic_) return;
    gameObject().world().services().audio->StopMusic();
    playingMusic_ = false;
}

void AudioSource::SetVolume(float newVolume) {
    volume = newVolume;
    if (playingMusic_) gameObject().world().services().audio->SetMusicVolume(volume);
}

void AudioSource::PlayOneShot(std::string_view oneShotClip, float volumeScale) {
    if (mute || oneShotClip.empty()) return;
    // The scale multiplies the source's volume: 0.5 and 0.5 play at 0.25.
    gameObject().world().services().audio->PlayOneShot(oneShotClip, volume * volumeScale);
}

}  // namespace tessera
