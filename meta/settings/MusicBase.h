#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/WorldPointer.h"

namespace tessera {

class AudioSource;
class World;

// The music player: the map tune first, the level tune second. Exists once per run and is
// kept across scene loads; a second one removes itself.
class MusicBase : public Behaviour {
public:
    static inline WorldPointer<MusicBase> Instance{"MusicBase::Instance"};

    std::vector<std::string> music{"music_map", "music_level"};

    // Stops what plays and starts the track from its beginning, looping. An index outside
    // the list only stops the music.
    void RestartTrack(int track);
    // The music's audio source: the player's own, else that of the object named "Music" (the
    // settings' toggle button bears the name too, and may be found first).
    static AudioSource* Source(const World& world);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace tessera
