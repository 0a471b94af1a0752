#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/BoardView.h"
#include "board/Combine.h"

namespace tessera {

class Item;

// The group builder: scans the board row by row and column by column, joins crossing
// lines into one group, decides which special piece each group earns and marks the piece
// that becomes it. Groups are kept from one scan to the next and reused, so a scan of a
// board with no line allocates nothing.
class CombineManager {
public:
    // The groups to destroy, in order; marks the pieces that become special.
    std::vector<std::vector<Item*>> GetCombine();

private:
    void Scan(const BoardView& view, bool columnPass);
    Combine* GroupOf(const Item& piece) const;
    void MapTo(Item& piece, Combine& group) const;
    // Maps the piece to a group, or to none.
    void MapTo(Item& piece, Combine* group) const;
    Combine& NewCombine();
    void MergeCrossingCombines();
    Combine& MergeCombines(const Combine& g, const Combine& h);
    bool WasMerged(const Combine* group) const;
    static bool LongEnough(const Combine& group);
    static bool Links(const BoardView::Spot& neighbour, const BoardView::Spot& spot);
    static void SetNextItemType(Combine& group);
    static void MarkSpecialPiece(const Combine& group);

    std::vector<Combine*> combines;
    std::vector<Combine*> tempCombines;
    // dic, the piece -> group map, lives in each piece's scan marks under this stamp.
    std::uint64_t dicGeneration = 0;
    int maxCols = 0;
    int maxRows = 0;
    bool vChecking = false;

    std::vector<Combine*> merged_;
    // Groups side by side, reused from scan to scan; sized before a scan hands out any.
    std::vector<Combine> pool_;
    std::size_t poolUsed_ = 0;
};

}  // namespace tessera
