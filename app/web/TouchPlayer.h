#pragma once

#include "app/desktop/HintPlayer.h"
#include "app/render/PointerPress.h"

namespace tessera {

// The hint player of the page's ?screen= pictures: its presses go through the page's own
// pointer rules (PointerPress), as a finger's do.
class TouchPlayer : public HintPlayer {
public:
    TouchPlayer(World& world, int canvasWidth, int canvasHeight);

protected:
    void Press(Vector2 windowPoint) override;
    void MoveTo(Vector2 windowPoint) override;
    void Release(Vector2 windowPoint) override;

private:
    Vector2 Screen(Vector2 windowPoint) const { return letterbox_.WindowToScreen(windowPoint, windowSize_); }

    PointerPress press_;
};

}  // namespace tessera
