/*
 * Supplies a bomb level with timed bombs and finds the ingredient pieces that matter to the goal.
 * RandomBombs waits for a filled board, marks the first bombs and sets currentBombsActive from
 * what the board holds. After that OnBombRemoved keeps the two counters and marks replacements for
 * as long as CanInstantiateBomb agrees.
 */
#include <cstddef>
#include <vector>

#include "board/Item.h"
#include "board/PieceObjects.h"
#include "board/Square.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "util/ListHelpers.h"

namespace tessera {

namespace {

// Placing a bomb here sets only debugType, so checking both fields counts a marked piece before
// its currentType has become BOMB.
bool IsBomb(const Item& piece) {
    return piece.debugType == ItemsTypes::BOMB || piece.currentType == ItemsTypes::BOMB;
}

bool IsPlain(const Item& piece) {
    return piece.debugType == ItemsTypes::NONE && piece.currentType == ItemsTypes::NONE;
}

}  // namespace

int LevelManager::bombsRandomTurnstillExplode() const {
    // The upper bound of Range is exclusive, hence the + 1: limits of 5 and 8 call Range(5, 9) and
    // can give 8.
    return Random::Range(bombsMinTurnstillExplode, bombsMaxTurnstillExplode + 1);
}

bool LevelManager::CanInstantiateBomb() const {
    // With 10 bombs to clear and 3 at once, 7 cleared leaves 3 and a new bomb is allowed; 8
    // cleared leaves 2 and none is.
    return bombsToWinGame - currentBombsToWinGame >= bombsActiveAtOnce &&
           currentBombsActive < bombsActiveAtOnce;
}

void LevelManager::RandomBombs() { StartCoroutine(RandomBombsCor()); }

// A level file may place its own bombs; only a board without any gets random ones.
Routine LevelManager::RandomBombsCor() {
    co_await WaitUntil{[this] { return !PieceObjects(world(), IsPlain).empty(); }};
    if (PieceObjects(world(), IsBomb).empty()) {
        PieceList plain = PieceObjects(world(), IsPlain);
        Shuffle(plain);
        const std::size_t wanted = static_cast<std::size_t>(bombsActiveAtOnce > 0 ? bombsActiveAtOnce : 0);
        if (plain.size() > wanted) plain.resize(wanted);
        for (Item* chosen : plain) {
            // The piece can disappear during the wait below, so it is held by Ref and tested again
            // afterwards. A vanished piece is skipped without a substitute.
            const Ref<Item> piece = chosen;
            co_await WaitWhile{[piece] { return piece && piece->falling; }};
            if (!piece) continue;
            piece->debugType = ItemsTypes::BOMB;
            piece->stack = bombsRandomTurnstillExplode();
        }
    }
    // Counted from the board rather than from wanted, which covers bombs placed by the level file
    // as well as skipped pieces.
    currentBombsActive = static_cast<std::int32_t>(PieceObjects(world(), IsBomb).size());
}

// Near the end of the goal the cleared bombs are no longer replaced, so the board never
// holds more bombs than are still to clear.
void LevelManager::OnBombRemoved() {
    ++currentBombsToWinGame;
    --currentBombsActive;
    if (currentBombsToWinGame >= bombsToWinGame || !CanInstantiateBomb()) return;
    const int missing = bombsActiveAtOnce - currentBombsActive;
    for (int placed = 0; placed < missing && CanInstantiateBomb(); ++placed) {
        // The candidates are gathered anew on each pass, so a piece marked a moment ago cannot be
        // drawn twice.
        const auto chosen = RandomItem(PieceObjects(world(), [](const Item& piece) {
            return piece.debugType == ItemsTypes::NONE && !piece.destroying;
        }));
        if (!chosen) return;
        Item& piece = **chosen;
        piece.debugType = ItemsTypes::BOMB;
        piece.stack = bombsRandomTurnstillExplode();
        ++currentBombsActive;
    }
}

void LevelManager::CheckIngredient() {
    for (Square* cell : GetBottomRow()) {
        Item* piece = cell->item.get();
        // Pieces are only queued here; nothing is destroyed while the cells are being walked.
        if (piece && piece->currentType == ItemsTypes::INGREDIENT) destroyAnyway.emplace_back(piece);
    }
}

LevelManager::PieceList LevelManager::GetIngredients(int i) const {
    if (i < 0 || i >= static_cast<int>(ingrTarget.size())) return {};
    // An ingredient's colour is kIngredientBase plus its goal value, which is how a piece is
    // matched to its slot.
    const int colorCode = Item::kIngredientBase + static_cast<int>(ingrTarget[static_cast<std::size_t>(i)]);
    return PieceObjects(world(), [colorCode](const Item& piece) {
        return piece.currentType == ItemsTypes::INGREDIENT && piece.color() == colorCode;
    });
}

}  // namespace tessera
