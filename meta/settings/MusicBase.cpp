/*
 * Plays looping music tracks on the AudioSource of the player's own object. Awake claims the
 * shared Instance and OnDestroy releases it; Source looks there first and falls back to a scene
 * object when the instance or its audio source is absent.
 */
#include "meta/settings/MusicBase.h"

#include "meta/settings/AudioPlayerInstance.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace tessera {

void MusicBase::Awake() { ClaimAudioPlayerInstance(*this, Instance); }

void MusicBase::OnDestroy() { ReleaseAudioPlayerInstance(*this, Instance); }

AudioSource* MusicBase::Source(const World& world) {
    if (Instance != nullptr) {
        if (auto* source = Instance->gameObject().GetComponent<AudioSource>()) return source;
    }
    const GameObject* music = world.Find("Music");
    return music != nullptr ? music->GetComponent<AudioSource>() : nullptr;
}

void MusicBase::RestartTrack(int track) {
    AudioSource* source = gameObject().GetComponent<AudioSource>();
    if (!source) return;
    source->Stop();
    // This check must stay below Stop: above it, an index of -1 would leave the old track playing.
    if (track < 0 || track >= static_cast<int>(music.size())) return;
    source->loop = true;
    source->clip = music[static_cast<std::size_t>(track)];
    source->Play();
}

}  // namespace tessera
