#pragma once

#include <optional>

#include "app/render/Letterbox.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace tessera {

class GameObject;
class World;

// A player for screenshots and tests: it plays the move the hint finder suggests and taps
// interface buttons, on a window of the given size that shows exactly the view, through a
// front end's own pointer path (MousePlayer sends SDL's mouse events; the web page's player
// its pointer events). No SDL here, so the web build shares it.
class HintPlayer {
public:
    HintPlayer(World& world, int windowWidth, int windowHeight);
    virtual ~HintPlayer();
    HintPlayer(const HintPlayer&) = delete;
    HintPlayer& operator=(const HintPlayer&) = delete;

    // One step of a move per call, to be called before every frame: once the board has
    // been still a moment, press on the hint's piece, drag it one cell the hint's way,
    // let go. Does nothing while the game is not in play or no move is known.
    void PlayHintStep();
    // Presses and releases over the object's place on the screen, as a click does.
    void Click(const GameObject& element);
    int movesPlayed() const { return movesPlayed_; }

    // Level in play, input free and nothing falling.
    static bool BoardIsStill();
    // The hint finder's move as a drag in the window: from the piece's centre one cell its way.
    struct Drag {
        Vector2 from;
        Vector2 to;
    };
    static std::optional<Drag> HintDrag(const World& world, const Letterbox& letterbox);

    // The world point's place in the window, and an interface element's.
    Vector2 WindowPointOf(Vector3 worldPoint) const;
    Vector2 WindowPointOf(const GameObject& element) const;

protected:
    // The pointer at a window point (pixels from the top left).
    virtual void Press(Vector2 windowPoint) = 0;
    virtual void MoveTo(Vector2 windowPoint) = 0;
    virtual void Release(Vector2 windowPoint) = 0;

    World& world_;
    Letterbox letterbox_;
    Vector2 windowSize_;

private:
    enum class Phase { Waiting, Pressed, Dragged };
    bool AimAtHint();

    Phase phase_ = Phase::Waiting;
    int stillFrames_ = 0;
    Vector2 from_;
    Vector2 to_;
    int movesPlayed_ = 0;
};

}  // namespace tessera
