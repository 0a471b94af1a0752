#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "level/LevelFileMapIcon.h"
#include "model/LIMIT.h"
#include "model/Target.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

namespace tessera {

// The goal picture on a map marker (its parent, named "Level12"), read from the level's
// own file: the picture of the goal, or the clock of a time-limited level.
class MapTargetIcon : public Behaviour {
public:
    // Entries 0 to 4 for the goals in Target's order, entry 5 for a time-limited level.
    std::vector<std::string> targetSprite;
    std::int32_t num = 0;
    Target tar = Target::SCORE;
    LIMIT limitType = LIMIT::MOVES;

    static constexpr float kShowDelaySeconds = 0.1f;
    static constexpr std::size_t kTimeSprite = 5;

    // What the map's build already read of level `number`'s file. Level files do not
    // change while the game runs, so the icon of that level need not read it again.
    void KnowIcon(std::int32_t number, const LevelFileMapIcon& icon);

protected:
    void OnEnable() override;

private:
    Routine ShowAfterDelay();
    std::optional<LevelFileMapIcon> ReadIcon() const;

    std::optional<LevelFileMapIcon> known_;
    std::int32_t knownNumber_ = 0;
};

}  // namespace tessera
