#pragma once

#include <string>
#include <string_view>

#include "app/desktop/ProgramOptions.h"
#include "model/GameState.h"

namespace tessera {

class HintPlayer;
class World;

// Brings a game, started on the map, to one of the screens a screenshot shows, through the
// game's own rules: a level starts where the start menu's Play leads (the state
// PrepareGame, with "OpenLevel" set), is played by the hint player, and ends where the
// win/lose check takes it once the limit is spent.
class ScreenDriver {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    ScreenDriver(World& world, HintPlayer& player) : world_(world), player_(player) {}

    // False, with the reason in failure(), when the game did not get there.
    bool Show(const ScreenshotRequest& request);
    bool ShowMap();
    // Level `number`, `seconds` after play began, the hint's move played whenever the
    // board is still.
    bool PlayLevel(int number, float seconds);
    // The level won with every star: its completion menu.
    bool WinLevel(int number);
    // The level out of moves (or time) below the first star: the offer to continue.
    bool RunOutOfLimit(int number);

    const std::string& failure() const { return failure_; }

private:
    bool ShowScreen(const ScreenshotRequest& request);
    bool OpenMenu(const std::string& name, int level);
    bool StartLevel(int number);
    // Starts the level, then ends it as the limit running out does: won with every star,
    // or lost without a point.
    bool EndLevel(int number, bool won);
    bool RunUntil(GameState state, float limitSeconds);
    bool MenuShown(std::string_view menu, float settleSeconds);
    void Play(float seconds);
    bool Fail(std::string reason);

    World& world_;
    HintPlayer& player_;
    std::string failure_;
};

}  // namespace tessera
