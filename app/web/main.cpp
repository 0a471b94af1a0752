#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/desktop/GameLaunch.h"
#include "app/web/WebGame.h"
#include "platform/engine/Key.h"

// The page's calls into the game (js/page.js). main starts the game and returns; the page
// then drives it frame by frame.
namespace {

std::unique_ptr<tessera::WebGame> game;
std::string answer;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void tessera_frame(double seconds) {
    if (game) game->Frame(seconds);
}

EMSCRIPTEN_KEEPALIVE void tessera_resize(int width, int height) {
    if (game) game->Resize(width, height);
}

EMSCRIPTEN_KEEPALIVE void tessera_pointer(int kind, float x, float y) {
    if (game && kind >= 0 && kind <= 2) game->Pointer(static_cast<tessera::WebGame::PointerKind>(kind), x, y);
}

// key: the engine's Key number.
EMSCRIPTEN_KEEPALIVE void tessera_key(int key, int down) {
    if (game && key >= 0 && key <= static_cast<int>(tessera::Key::Digit9))
        game->KeyChange(static_cast<tessera::Key>(key), down != 0);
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

// argv[1]: the random seed; a seed from the clock when it is missing.
int main(int argc, char** argv) {
    std::uint64_t seed = 0;
    if (argc > 1) {
        seed = std::strtoull(argv[1], nullptr, 10);
    } else {
        const tessera::SystemClock clock;
        seed = tessera::GameLaunch::SeedFrom(clock);
    }
    game = std::make_unique<tessera::WebGame>(seed);
    return 0;
}
