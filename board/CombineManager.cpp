#include "board/CombineManager.h"

#include <algorithm>
#include <cmath>

#include "board/Item.h"
#include "board/ScanMarks.h"
#include "level/LevelManager.h"
#include "platform/engine/Random.h"

namespace tessera {

namespace {
bool Contains(const std::vector<Combine*>& groups, const Combine* group) {
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}
}  // namespace

std::vector<std::vector<Item*>> CombineManager::GetCombine() {
    const LevelManager& level = *LevelManager::THIS;
    maxCols = level.maxCols;
    maxRows = level.maxRows;
    combines.clear();
    tempCombines.clear();
    dicGeneration = NextScanGeneration();
    // Each pass opens at most one group per piece, and each merge uses up a scanned group.
    const auto mostGroups = static_cast<std::size_t>(4 * maxCols * maxRows);
    if (pool_.size() < mostGroups) pool_.resize(mostGroups);
    poolUsed_ = 0;

    BoardView& view = BoardView::Scratch();
    view.Capture(level);
    Scan(view, false);
    Scan(view, true);
    MergeCrossingCombines();

    std::vector<std::vector<Item*>> result;
    result.reserve(combines.size());
    for (const Combine* group : combines) {
        if (group->nextType != ItemsTypes::NONE) MarkSpecialPiece(*group);
        result.push_back(group->items);
    }
    return result;
}

// Row pass: rows from the top, left to right. Column pass: columns from the left, top to
// bottom, which moves every piece into its column group. A piece joins the group of the
// piece before it when the two link up, so a line's groups are its runs of linked pieces.
// Only runs of three or more matter: a row run of n pieces counts n across and 1 down, a
// column run 1 across and n down, as Combine::Add would count them, and a shorter run is
// never long enough. Every piece's last group is its column group (the column pass maps
// every piece the row pass does); a short one is mapped as none, which the merge skips
// alike.
void CombineManager::Scan(const BoardView& view, bool columnPass) {
    vChecking = columnPass;
    const int lines = columnPass ? maxCols : maxRows;
    const int length = columnPass ? maxRows : maxCols;
    const std::ptrdiff_t stride = columnPass ? view.cols() : 1;
    for (int line = 0; line < lines; ++line) {
        const BoardView::Spot* spot = columnPass ? &view.inside(line, 0) : &view.inside(0, line);
        int i = 0;
        while (i < length) {
            if (!spot->piece) {
                ++i;
                if (i < length) spot += stride;
                continue;
            }
            // The run from `first` to `spot`, `run` pieces long.
            const BoardView::Spot* const first = spot;
            int run = 1;
            while (i + run < length) {
                const BoardView::Spot& next = spot[stride];
                if (!next.piece || !Links(*spot, next)) break;
                spot = &next;
                ++run;
            }
            if (run >= 3) {
                Combine& group = NewCombine();
                group.items.reserve(static_cast<std::size_t>(run));
                for (int k = 0; k < run; ++k) group.items.push_back(first[k * stride].piece);
                group.hCount = columnPass ? 1 : run;
                group.vCount = columnPass ? run : 1;
                tempCombines.push_back(&group);
                if (columnPass) {
                    for (Item* piece : group.items) MapTo(*piece, group);
                }
            } else if (columnPass) {
                MapTo(*first->piece, nullptr);
                if (run == 2) MapTo(*first[stride].piece, nullptr);
            }
            i += run;
            if (i < length) spot += stride;
        }
    }
}

bool CombineManager::Links(const BoardView::Spot& neighbour, const BoardView::Spot& spot) {
    return neighbour.piece && neighbour.color == spot.color && neighbour.type != ItemsTypes::MEGABOMB &&
           neighbour.type != ItemsTypes::INGREDIENT;
}

Combine* CombineManager::GroupOf(const Item& piece) const {
    return piece.scanMarks.grouped == dicGeneration ? piece.scanMarks.group : nullptr;
}

void CombineManager::MapTo(Item& piece, Combine& group) const { MapTo(piece, &group); }

void CombineManager::MapTo(Item& piece, Combine* group) const {
    piece.scanMarks.grouped = dicGeneration;
    piece.scanMarks.group = group;
}

Combine& CombineManager::NewCombine() {
    Combine& group = pool_[poolUsed_++];
    group.Reset();
    return group;
}

bool CombineManager::LongEnough(const Combine& group) { return group.hCount >= 3 || group.vCount >= 3; }

bool CombineManager::WasMerged(const Combine* group) const { return Contains(merged_, group); }

// A scanned group joins at most one other, at its first member that belongs to a long
// group. Merged groups are not marked, so a later group crossing one merges with it again
// and both merged groups stay.
void CombineManager::MergeCrossingCombines() {
    merged_.clear();
    if (tempCombines.size() >= 2) {
        for (Combine* g : tempCombines) {
            for (Item* member : g->items) {
                Combine* h = GroupOf(*member);
                if (!h || h == g || WasMerged(g) || WasMerged(h) || !LongEnough(*h)) continue;
                merged_.push_back(h);
                merged_.push_back(g);
                Combine& joined = MergeCombines(*g, *h);
                combines.push_back(&joined);
                for (Item* piece : joined.items) MapTo(*piece, joined);
                break;
            }
        }
    }
    for (Combine* g : tempCombines) {
        if (Contains(combines, g) || !LongEnough(*g) || WasMerged(g)) continue;
        combines.push_back(g);
        SetNextItemType(*g);
    }
}

// The crossing piece is listed twice: once from each group.
Combine& CombineManager::MergeCombines(const Combine& g, const Combine& h) {
    Combine& joined = NewCombine();
    joined.hCount = g.hCount + h.hCount - 1;
    joined.vCount = g.vCount + h.vCount - 1;
    joined.items.insert(joined.items.end(), g.items.begin(), g.items.end());
    joined.items.insert(joined.items.end(), h.items.begin(), h.items.end());
    SetNextItemType(joined);
    return joined;
}

// The stripe follows the axis of the player's swipe, not the axis of the line.
void CombineManager::SetNextItemType(Combine& group) {
    const LevelManager& level = *LevelManager::THIS;
    if (group.hCount >= 5 || group.vCount >= 5) {
        group.nextType = ItemsTypes::MEGABOMB;
    } else if (group.hCount >= 3 && group.vCount >= 3) {
        group.nextType = ItemsTypes::PACKAGE;
    } else if (group.hCount == 4 || group.vCount == 4) {
        if (const Item* dragged = level.lastDraggedItem.get()) {
            const Vector2 swipe = dragged->moveDirection;
            group.nextType = std::abs(swipe.x) > std::abs(swipe.y) ? ItemsTypes::HORIZONTAL_STRIPPED
                                                                   : ItemsTypes::VERTICAL_STRIPPED;
        } else {
            group.nextType =
                Random::Range(0, 2) == 0 ? ItemsTypes::VERTICAL_STRIPPED : ItemsTypes::HORIZONTAL_STRIPPED;
        }
    } else {
        group.nextType = ItemsTypes::NONE;
    }
}

// A random member, unless the piece the player moved (or the one it was swapped with)
// belongs to the group.
void CombineManager::MarkSpecialPiece(const Combine& group) {
    const LevelManager& level = *LevelManager::THIS;
    Item* chosen =
        group.items[static_cast<std::size_t>(Random::Range(0, static_cast<int>(group.items.size())))];
    if (Item* dragged = level.lastDraggedItem.get()) {
        Item* candidate = dragged->color() == chosen->color() ? dragged : level.lastSwitchedItem.get();
        if (candidate && std::find(group.items.begin(), group.items.end(), candidate) != group.items.end()) {
            chosen = candidate;
        }
    }
    chosen->NextType(group.nextType);
}

}  // namespace tessera
