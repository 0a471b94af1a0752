#pragma once

#include <cstdint>

namespace tessera {

class Combine;

// What the board scans note on a piece. Every scan takes a fresh generation and stamps the
// pieces it visits with it, so a new scan forgets all earlier marks without touching a
// piece, and a mark never needs clearing.
struct ScanMarks {
    // Generation of the line search that counted the piece.
    std::uint64_t counted = 0;
    // Generation of the group scan that placed the piece, and the group it placed it in.
    std::uint64_t grouped = 0;
    Combine* group = nullptr;
};

// A generation no scan of this thread has used yet (never 0, which marks nothing).
inline std::uint64_t NextScanGeneration() {
    static thread_local std::uint64_t last = 0;
    return ++last;
}

}  // namespace tessera
