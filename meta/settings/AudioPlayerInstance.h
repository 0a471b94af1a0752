#pragma once

#include "platform/engine/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldPointer.h"

namespace tessera {

// The sound and the music player exist once per run: the first becomes the instance, plays
// through an audio source on its object and is kept across scene loads; a later one (a
// reloaded scene builds another) removes itself.
template <class Player>
void ClaimAudioPlayerInstance(Player& self, WorldPointer<Player>& instance) {
    if (instance && instance != &self) {
        self.world().Destroy(&self.gameObject());
        return;
    }
    instance = &self;
    if (!self.gameObject().template GetComponent<AudioSource>())
        self.gameObject().template AddComponent<AudioSource>();
    self.world().DontDestroyOnLoad(&self.gameObject());
}

template <class Player>
void ReleaseAudioPlayerInstance(const Player& self, WorldPointer<Player>& instance) {
    if (instance == &self) instance = nullptr;
}

}  // namespace tessera
