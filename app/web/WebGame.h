#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "app/render/ArtBook.h"
#include "app/render/DrawCommandList.h"
#include "app/render/FieldTyping.h"
#include "app/render/Letterbox.h"
#include "app/render/PointerPress.h"
#include "app/web/WebCanvas.h"
#include "platform/Services.h"
#include "platform/engine/Key.h"
#include "platform/engine/World.h"

namespace tessera {

// The game in a page: the world on the services given (WebPlayerServices for a player, the
// screenshots' fixed ones for ?screen=), and the page's canvas drawn from the shared draw
// commands. The page calls in for every animation frame, pointer event, key, resize and
// change of visibility.
class WebGame {
public:
    enum class PointerKind { Down = 0, Move = 1, Up = 2 };

    // The services outlive the game; the canvas starts at that size.
    WebGame(const Services& services, int width, int height);

    // Puts the game into the world (the scene asked for, the random source seeded), after
    // whatever must be in the world before its first frame.
    void Start(std::uint64_t seed);

    // One frame: the world steps by the time since the last (at most a tenth of a second)
    // and draws itself.
    void Frame(double seconds);
    // From now on frames only draw: the picture of a screen brought about by ScreenDriver.
    void Freeze() { frozen_ = true; }
    // The canvas's size in pixels (its CSS size times the device pixel ratio).
    void Resize(int width, int height);
    // At canvas pixels from the top left.
    void Pointer(PointerKind kind, float x, float y);
    // While a field has the focus, keys are its (Backspace, Enter, Tab, Escape) and reach
    // the game no more, their releases included.
    void KeyChange(Key key, bool down);
    // Text typed into the focused field.
    void Text(std::string_view utf8);
    // The page hidden is the app in the background; the page left is the app quitting.
    void Hidden(bool hidden);
    void Leave();

    // How long the last frame's update and draw took, in milliseconds.
    double updateMilliseconds() const { return updateMilliseconds_; }
    double drawMilliseconds() const { return drawMilliseconds_; }

    // For the page's tests: the game's state, level and the hint's move as canvas pixels,
    // as JSON.
    std::string Probe();
    // The canvas point of an object found by path, and whether it is shown, as JSON.
    std::string Where(const std::string& path);

    World& world() { return world_; }

private:
    void Draw();

    World world_;
    ArtBook book_;
    WebCanvas canvas_;
    DrawCommandList commands_;
    Letterbox letterbox_;
    PointerPress press_;
    FieldTyping typing_;
    std::set<Key> typingKeys_;
    bool paused_ = false;
    bool frozen_ = false;
    bool left_ = false;
    double updateMilliseconds_ = 0.0;
    double drawMilliseconds_ = 0.0;
};

}  // namespace tessera
