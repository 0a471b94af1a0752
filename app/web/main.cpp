#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/desktop/GameLaunch.h"
#include "app/desktop/HeadlessServices.h"
#include "app/desktop/ProgramOptions.h"
#include "app/desktop/ScreenDriver.h"
#include "app/web/TouchPlayer.h"
#include "app/web/WebGame.h"
#include "app/web/WebPlayerServices.h"
#include "meta/account/AccountScene.h"
#include "platform/engine/Key.h"

// The page's calls into the game (page/page.js). main starts the game and returns; the page
// then drives it frame by frame.
namespace {

std::unique_ptr<tessera::WebPlayerServices> player;
std::unique_ptr<tessera::HeadlessServices> shot;
std::unique_ptr<tessera::WebGame> game;
std::string answer;
// The canvas's size, which the page gives before main runs.
int canvasWidth = 1080;
int canvasHeight = 1920;

std::optional<tessera::ShotScreen> ScreenNamed(std::string_view name) {
    if (name == "map") return tessera::ShotScreen::Map;
    if (name == "level") return tessera::ShotScreen::Level;
    if (name == "complete") return tessera::ShotScreen::Complete;
    if (name == "continue") return tessera::ShotScreen::Continue;
    return std::nullopt;
}

// ?screen=...: the screen `tessera --screenshot` draws, on the same fixed clock and memory
// settings, brought about by the same driver; the page then shows it still.
void ShowScreen(const tessera::ScreenshotRequest& request) {
    shot = std::make_unique<tessera::HeadlessServices>(tessera::WebPlayerServices::kLevelsFolder);
    game = std::make_unique<tessera::WebGame>(shot->services(), canvasWidth, canvasHeight);
    game->Start(request.seed);
    tessera::TouchPlayer touch(game->world(), canvasWidth, canvasHeight);
    tessera::ScreenDriver driver(game->world(), touch);
    if (!driver.Show(request))
        std::cerr << "tessera: the screen could not be shown: " << driver.failure() << "\n";
    game->Freeze();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void tessera_frame(double seconds) {
    if (game) game->Frame(seconds);
}

EMSCRIPTEN_KEEPALIVE void tessera_resize(int width, int height) {
    canvasWidth = width;
    canvasHeight = height;
    if (game) game->Resize(width, height);
}

EMSCRIPTEN_KEEPALIVE void tessera_pointer(int kind, float x, float y) {
    if (game && kind >= 0 && kind <= 2) game->Pointer(static_cast<tessera::WebGame::PointerKind>(kind), x, y);
}

// key: the engine's Key number.
EMSCRIPTEN_KEEPALIVE void tessera_key(int key, int down) {
    if (game && key >= 0 && key < static_cast<int>(tessera::Key::Count))
        game->KeyChange(static_cast<tessera::Key>(key), down != 0);
}

EMSCRIPTEN_KEEPALIVE void tessera_text(const char* utf8) {
    if (game && utf8 != nullptr) game->Text(utf8);
}

EMSCRIPTEN_KEEPALIVE void tessera_hidden(int hidden) {
    if (game) game->Hidden(hidden != 0);
}

EMSCRIPTEN_KEEPALIVE void tessera_leave() {
    if (game) game->Leave();
}

EMSCRIPTEN_KEEPALIVE double tessera_update_ms() { return game ? game->updateMilliseconds() : 0.0; }
EMSCRIPTEN_KEEPALIVE double tessera_draw_ms() { return game ? game->drawMilliseconds() : 0.0; }

EMSCRIPTEN_KEEPALIVE const char* tessera_probe() {
    answer = game ? game->Probe() : "null";
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* tessera_where(const char* path) {
    answer = game ? game->Where(path) : "null";
    return answer.c_str();
}
}

// Arguments from the page's address: --seed S, --cloud URL (the page's own origin unless the
// address names another), and for a still screen --screen NAME --level N --after SECONDS.
// A value it cannot use is left at its default, with a warning.
int main(int argc, char** argv) {
    std::optional<std::uint64_t> seed;
    tessera::ScreenshotRequest request;
    bool still = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--cloud") {
            tessera::AccountScene::UseServiceAddress(value);
        } else if (name == "--seed") {
            seed = std::strtoull(value, nullptr, 10);
        } else if (name == "--level") {
            request.level = std::max(1, std::atoi(value));
        } else if (name == "--after") {
            request.afterSeconds = std::max(0.0f, static_cast<float>(std::atof(value)));
        } else if (name == "--screen") {
            const std::optional<tessera::ShotScreen> screen = ScreenNamed(value);
            if (screen) {
                request.screen = *screen;
                still = true;
            } else {
                std::cerr << "tessera: screen is map, level, complete or continue, not \"" << value << "\"\n";
            }
        }
    }
    if (still) {
        request.seed = seed.value_or(1);
        ShowScreen(request);
        return 0;
    }
    player = std::make_unique<tessera::WebPlayerServices>();
    game = std::make_unique<tessera::WebGame>(player->services(), canvasWidth, canvasHeight);
    player->Join(game->world());
    game->Start(seed.value_or(tessera::GameLaunch::SeedFrom(player->clock())));
    return 0;
}
