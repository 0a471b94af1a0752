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
// bottom, which moves every piece into its column group. A piece's left and upper
// neighbours are those of the cell it was found on, which is its own cell.
void CombineManager::Scan(const BoardView& view, bool columnPass) {
    vChecking = columnPass;
    const int lines = columnPass ? maxCols : maxRows;
    const int length = columnPass ? maxRows : maxCols;
    for (int line = 0; line < lines; ++line) {
        const BoardView::Spot* previous = nullptr;
        // The group the previous piece was just mapped to, read here rather than back
        // from the piece.
        Combine* previousGroup = nullptr;
        for (int i = 0; i < length; ++i) {
            const Combine::Place place = columnPass ? Combine::Place{line, i} : Combine::Place{i, line};
            const BoardView::Spot& spot = view.inside(place.col, place.row);
            if (spot.piece) {
                // The piece joins the group of the piece before it when the two link up.
                Combine* group = previous && Links(*previous, spot) ? previousGroup : &NewCombine();
                group->Add(spot.piece, place);
                MapTo(*spot.piece, *group);
                if (LongEnough(*group) && !Contains(tempCombines, group)) tempCombines.push_back(group);
                previousGroup = group;
            }
            previous = &spot;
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

void CombineManager::MapTo(Item& piece, Combine& group) const {
    piece.scanMarks.grouped = dicGeneration;
    piece.scanMarks.group = &group;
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
    Item* chosen = group.items[static_cast<std::size_t>(Random::Range(0, static_cast<int>(group.items.size())))];
    if (Item* dragged = level.lastDraggedItem.get()) {
        Item* candidate = dragged->color() == chosen->color() ? dragged : level.lastSwitchedItem.get();
        if (candidate && std::find(group.items.begin(), group.items.end(), candidate) != group.items.end()) {
            chosen = candidate;
        }
    }
    chosen->NextType(group.nextType);
}

}  // namespace tessera
