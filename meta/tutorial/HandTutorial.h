#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace tessera {

class TutorialManager;

// The hand of the guided first move: while shown it slides, one world unit per second,
// from the piece to move along the swap's direction, and starts again from wherever the
// hint finder's moving piece stands then.
class HandTutorial : public Behaviour {
public:
    // The hand's tip is drawn this far right and down of the point it shows.
    static constexpr float kOffsetX = 0.5f;
    static constexpr float kOffsetY = -1.0f;

    Ref<TutorialManager> tutorialManager;

protected:
    void OnEnable() override;

private:
    Routine Slide();
};

}  // namespace tessera
