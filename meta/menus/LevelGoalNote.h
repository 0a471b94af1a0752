#pragma once

#include <cstdint>

#include "model/Target.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TextLabel.h"

namespace tessera {

// A line of the start menu and the goal panel about the level to play, written on the
// label of its object from the level controller: the level's number ("Level 7"), or the
// first star's score that every goal also needs ("and score at least 1500"; nothing on a
// score level, whose goal already says it).
class LevelGoalNote : public Behaviour {
public:
    enum class Line { LevelNumber, FirstStar };

    Line line = Line::LevelNumber;

protected:
    void Awake() override;
    void Update() override;

private:
    Ref<TextLabel> label_;
    // What the label was last written from.
    std::int32_t writtenNumber_ = -1;
    Target writtenTarget_ = Target::SCORE;
};

}  // namespace tessera
