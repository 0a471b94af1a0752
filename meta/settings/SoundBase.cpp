/*
 * Plays effect clips on the AudioSource of the instance's own object. The static Play forms and
 * PlayRandom all end in PlayOneShot, which asks SoundOn first, so the toggle is checked in one
 * place.
 */
#include "meta/settings/SoundBase.h"

#include "meta/settings/AudioPlayerInstance.h"
#include "platform/ISettingsStore.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace tessera {

void SoundBase::Awake() { ClaimAudioPlayerInstance(*this, Instance); }

void SoundBase::OnDestroy() { ReleaseAudioPlayerInstance(*this, Instance); }

bool SoundBase::SoundOn() {
    const ISettingsStore* store = world().services().settings;
    const std::uint64_t change = store->changeCount();
    // Change counts of two stores may coincide, so the store is compared as well. The initial null
    // store makes the first call read the toggle.
    if (store != soundSeen_.store || change != soundSeen_.change) {
        // A player who never touched the toggle hears sound.
        soundSeen_ = {store, change, store->GetInt("Sound", 1) != 0};
    }
    return soundSeen_.on;
}

void SoundBase::PlayOneShot(std::string_view clip) {
    if (!SoundOn()) return;
    if (AudioSource* source = gameObject().GetComponent<AudioSource>()) source->PlayOneShot(clip);
}

void SoundBase::PlayRandom(const std::vector<std::string>& clips) {
    // An empty list has no valid index to draw.
    if (clips.empty()) return;
    PlayOneShot(clips[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(clips.size())))]);
}

void SoundBase::Play(std::string_view clip) {
    if (Instance) Instance->PlayOneShot(clip);
}

void SoundBase::Play(const std::string SoundBase::*clip) {
    if (Instance) Instance->PlayOneShot(Instance->*clip);
}

void SoundBase::Play(const std::vector<std::string> SoundBase::*clips, std::size_t entry) {
    // The list belongs to the instance, so Instance is tested before the size is read. Entry 3 of
    // a three-clip list plays nothing.
    if (Instance && entry < (Instance->*clips).size()) Instance->PlayOneShot((Instance->*clips)[entry]);
}

}  // namespace tessera
