#pragma once

#include <cstdint>

#include "board/Item.h"
#include "board/ScanMarks.h"

namespace tessera {

// The pieces the line searches have visited since the last board scan began. Membership is
// a stamp on the piece itself, so testing, adding and clearing cost no allocation. A board
// scan of a board without a line long enough leaves out the counting.
class CountedPieces {
public:
    bool contains(const Item& piece) const { return piece.scanMarks.counted == generation_; }
    void insert(const Item& piece) { piece.scanMarks.counted = generation_; }
    void clear() { generation_ = NextScanGeneration(); }

private:
    std::uint64_t generation_ = NextScanGeneration();
};

}  // namespace tessera
