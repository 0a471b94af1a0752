/*
 * Shows the guided move on level 1 and takes it away again, driven by two level events. A loaded
 * level starts a coroutine that waits for the hint finder, copies and sorts the pieces of its
 * move, then turns on the overlay and raises the drawing order of those pieces and their cells.
 * The start of play puts the orders back and sets the flag that stops any later showing.
 */
#include "meta/tutorial/TutorialManager.h"

#include <algorithm>
#include <utility>

#include "board/Item.h"
#include "board/Square.h"
#include "hints/AI.h"
#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"

namespace tessera {

namespace {

constexpr Vector3 kPositionShift{1.0f, -1.0f, 0.0f};

float DistanceBetween(const Item& a, const Item& b) {
    return Vector3::Distance(a.transform().position(), b.transform().position());
}

}  // namespace

void TutorialManager::OnEnable() {
    LevelManager::OnLevelLoaded.Subscribe(this, [this] { CheckNewTarget(); });
    LevelManager::OnStartPlay.Subscribe(this, [this] { DisableTutorial(); });
}

// The handlers capture this object, so they are removed under the same key they were added with.
void TutorialManager::OnDisable() {
    LevelManager::OnLevelLoaded.Unsubscribe(this);
    LevelManager::OnStartPlay.Unsubscribe(this);
}

bool TutorialManager::OnFirstLevel() { return LevelManager::THIS && LevelManager::THIS->currentLevel == 1; }

void TutorialManager::CheckNewTarget() {
    if (OnFirstLevel() && !showed) StartCoroutine(WaitForFirstMove());
}

// The finder has no list before its first scan; a finder that never finds a move leaves
// this waiting and nothing is shown.
Routine TutorialManager::WaitForFirstMove() {
    co_await WaitUntil{[] { return AI::THIS && AI::THIS->nextMoveItems.has_value(); }};
    // A copy: the finder rebuilds its list in place at its next scan.
    items = *AI::THIS->nextMoveItems;
    // A scan that found no move gives an empty list, and nothing is lifted or darkened.
    if (items.empty()) co_return;
    // Sorted aside, so the piece distances are measured from stays put while sorting.
    std::vector<Ref<Item>> sorted = items;
    // The first piece is at distance 0 from itself and so stays in front; pieces equally far away
    // keep the finder's order.
    std::stable_sort(sorted.begin(), sorted.end(), [this](const Ref<Item>& a, const Ref<Item>& b) {
        return a && b && SortByDistance(*a, *b) < 0;
    });
    items = std::move(sorted);
    // Checked again because the wait can span many frames, in which play may have begun or another
    // level been loaded.
    if (OnFirstLevel() && !showed) ShowStarsTutorial();
}

void TutorialManager::ShowStarsTutorial() {
    if (tutorial) tutorial->SetActive(true);
    ChangeLayerNum(kLiftedOrder);
}

void TutorialManager::ChangeLayerNum(int num) {
    for (const Ref<Item>& item : items) {
        if (!item) continue;
        if (item->square && item->square->spriteRenderer) item->square->spriteRenderer->sortingOrder = num;
        if (item->sprRenderer) item->sprRenderer->sortingOrder = num + 2;
    }
}

void TutorialManager::DisableTutorial() {
    // On other levels the flag stays unset, so a later level 1 in this scene can still show the
    // move.
    if (showed || !OnFirstLevel()) return;
    // Back to the board's usual orders: cells at 0, pieces at 2.
    ChangeLayerNum(0);
    if (tutorial) tutorial->SetActive(false);
    showed = true;
}

std::vector<Vector3> TutorialManager::GetItemsPositions() const {
    std::vector<Vector3> positions;
    // Pieces that are gone are skipped, so an index here need not match the same index in `items`.
    for (const Ref<Item>& item : items) {
        if (item) positions.push_back(item->transform().position() + kPositionShift);
    }
    return positions;
}

int TutorialManager::SortByDistance(const Item& item1, const Item& item2) const {
    // With no first piece to measure from, all pairs count as equal and a stable sort leaves the
    // order alone.
    const Item* first = items.empty() ? nullptr : items.front().get();
    if (!first) return 0;
    const float d1 = DistanceBetween(item1, *first);
    const float d2 = DistanceBetween(item2, *first);
    return d1 < d2 ? -1 : (d1 > d2 ? 1 : 0);
}

}  // namespace tessera
