#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "app/replay/Replay.h"
#include "fuzz/FuzzInput.h"

// A replay file of any bytes: refused with a fault naming what is wrong, or read whole; a
// replay read writes a file that reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string fault;
    const std::optional<tessera::Replay> replay =
        tessera::Replay::Parse(tessera::fuzz::TextOf(data, size), fault);
    if (!replay) {
        tessera::fuzz::Require(!fault.empty(), "a refused replay says why");
        return 0;
    }
    const std::string written = replay->ToJson().dump();
    const std::optional<tessera::Replay> again = tessera::Replay::Parse(written, fault);
    tessera::fuzz::Require(again && again->ToJson().dump() == written,
                           "a written replay reads back the same");
    return 0;
}
