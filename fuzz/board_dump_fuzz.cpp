#include <cstddef>
#include <cstdint>
#include <string>

#include "app/sim/commands/HeadlessGame.h"
#include "board/BoardDump.h"
#include "fuzz/FuzzInput.h"
#include "level/LevelManager.h"

// A board dump of any bytes loaded onto level 1 in play: refused with an error, or loaded
// whole; a loaded board writes a dump that loads again and writes the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tessera::HeadlessGame* game = [] {
        auto* started = new tessera::HeadlessGame(TESSERA_SOURCE_DIR "/data/levels", 1);
        tessera::fuzz::Require(started->StartLevel(1) && started->RunUntilStill(), "level 1 starts");
        return started;
    }();
    tessera::LevelManager& level = game->controller();
    if (tessera::BoardDump::Load(level, tessera::fuzz::TextOf(data, size))) return 0;
    const std::string written = tessera::BoardDump::Write(level);
    tessera::fuzz::Require(!tessera::BoardDump::Load(level, written), "a written dump loads again");
    tessera::fuzz::Require(tessera::BoardDump::Write(level) == written, "a reloaded dump writes the same");
    return 0;
}
