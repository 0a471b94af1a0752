#pragma once

#include <SDL.h>

#include "app/desktop/sdl/SdlInput.h"
#include "app/render/Letterbox.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace tessera {

class GameObject;
class World;

// A player with a mouse, for screenshots and tests: it sends the window's own mouse events
// through the window's input path, on a window of the given size that shows exactly the
// view. It plays the move the hint finder suggests, and taps interface buttons.
class MousePlayer {
public:
    MousePlayer(World& world, int windowWidth, int windowHeight);
    ~MousePlayer();
    MousePlayer(const MousePlayer&) = delete;
    MousePlayer& operator=(const MousePlayer&) = delete;

    // One step of a move per call, to be called before every frame: once the board has
    // been still a moment, press on the hint's piece, drag it one cell the hint's way,
    // let go. Does nothing while the game is not in play or no move is known.
    void PlayHintStep();
    // Presses and releases over the object's place on the screen, as a click does.
    void Click(const GameObject& element);
    int movesPlayed() const { return movesPlayed_; }

    // The world point's place in the window, and an interface element's.
    Vector2 WindowPointOf(Vector3 worldPoint) const;
    Vector2 WindowPointOf(const GameObject& element) const;

private:
    enum class Phase { Waiting, Pressed, Dragged };

    bool BoardIsStill() const;
    bool AimAtHint();
    void Send(Uint32 type, Vector2 windowPoint);

    World& world_;
    Letterbox letterbox_;
    Vector2 windowSize_;
    SdlInput input_;
    Phase phase_ = Phase::Waiting;
    int stillFrames_ = 0;
    Vector2 from_;
    Vector2 to_;
    int movesPlayed_ = 0;
};

}  // namespace tessera
