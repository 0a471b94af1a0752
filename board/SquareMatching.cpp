#include <algorithm>
#include <cstddef>
#include <vector>

#include "board/CountedPieces.h"
#include "board/Item.h"
#include "board/Square.h"
#include "level/LevelManager.h"

namespace tessera {

void Square::FindMoreMatches(int spr_COLOR, std::vector<Item*>& countedSquares, FindSeparating separating) {
    ++ccc;
    Item* piece = item.get();
    if (!piece || piece->destroying || piece->color() != spr_COLOR) return;
    if (piece->currentType == ItemsTypes::INGREDIENT || piece->currentType == ItemsTypes::MEGABOMB) return;
    if (LevelManager::THIS->onlyFalling && !piece->justCreatedItem) return;
    if (std::find(countedSquares.begin(), countedSquares.end(), piece) != countedSquares.end()) return;
    countedSquares.push_back(piece);
    Square* before = nullptr;
    Square* after = nullptr;
    if (separating == FindSeparating::HORIZONTAL) {
        before = GetNeighborLeft(false);
        after = GetNeighborRight(false);
    } else if (separating == FindSeparating::VERTICAL) {
        before = GetNeighborTop(false);
        after = GetNeighborBottom(false);
    }
    if (before) before->FindMoreMatches(spr_COLOR, countedSquares, separating);
    if (after) after->FindMoreMatches(spr_COLOR, countedSquares, separating);
}

std::vector<Item*> Square::FindMatchesAround(FindSeparating separating, int matches) {
    std::vector<Item*> line;
    FindMatchesAround(separating, matches, line);
    return line;
}

// The vertical line wins; the horizontal one is looked at only when the vertical one is
// too short. Everything visited is counted, long enough or not.
void Square::FindMatchesAround(FindSeparating separating, int matches, std::vector<Item*>& line) {
    line.clear();
    const Item* piece = item.get();
    if (!piece) return;
    CountedPieces& counted = LevelManager::THIS->countedSquares;
    const auto keepIfLongEnough = [&] {
        for (const Item* member : line) counted.insert(*member);
        if (line.size() < static_cast<std::size_t>(matches)) line.clear();
    };
    if (separating != FindSeparating::HORIZONTAL) FindMoreMatches(piece->color(), line, FindSeparating::VERTICAL);
    keepIfLongEnough();
    if (separating != FindSeparating::VERTICAL) FindMoreMatches(piece->color(), line, FindSeparating::HORIZONTAL);
    keepIfLongEnough();
}

}  // namespace tessera
