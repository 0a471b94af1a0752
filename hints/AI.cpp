#include "hints/AI.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "board/Item.h"
#include "board/Square.h"
#include "level/LevelManager.h"
#include "platform/engine/Animator.h"

namespace tessera {

namespace {

constexpr float kSearchDelaySeconds = 1.0f;
constexpr float kTipDelaySeconds = 1.0f;
// The gap test looks at all four neighbours of the target.
constexpr std::size_t kMostPiecesTested = 4;

bool IsPlaying() { return LevelManager::THIS && LevelManager::THIS->gameStatus() == GameState::Playing; }

bool DragBlocked() { return LevelManager::THIS && LevelManager::THIS->dragBlocked; }

bool HoldsColor(const HintCell* cell, int c) {
    return cell != nullptr && cell->piece != nullptr && cell->color == c;
}

// Holds one place among the running hint displays for as long as the display runs,
// however it ends.
class DisplaySlot {
public:
    explicit DisplaySlot(AI& finder) : finder_(finder) { ++finder_.corCount; }
    ~DisplaySlot() { --finder_.corCount; }
    DisplaySlot(const DisplaySlot&) = delete;
    DisplaySlot& operator=(const DisplaySlot&) = delete;

private:
    AI& finder_;
};

}  // namespace

void AI::Awake() {
    THIS = this;
    nextMoveItems.reset();
}

void AI::OnDestroy() {
    if (THIS == this) THIS = nullptr;
}

const std::vector<Ref<Item>>& AI::GetCombine() const {
    static const std::vector<Ref<Item>> none;
    return nextMoveItems ? *nextMoveItems : none;
}

void AI::RestartSearch() { StartCoroutine(CheckPossibleCombines()); }

Routine AI::CheckPossibleCombines() {
    co_await WaitForSeconds{kSearchDelaySeconds};
    allowShowTip = true;
    gotTip = false;
    while (!IsPlaying()) co_await WaitForEndOfFrame{};
    // A board still moving is searched again by whoever holds the lock, once it lets go.
    if (DragBlocked()) {
        co_await WaitForEndOfFrame{};
        if (!DragBlocked()) RestartSearch();
        co_return;
    }
    if (FindMove()) {
        showTip(*nextMoveItems);
        co_return;
    }
    // A board without a single piece offers no move, and a reshuffle would not give it one.
    if (!board_.HasPieces()) co_return;
    if (!DragBlocked() && !gotTip) LevelManager::THIS->NoMatches();
    co_await WaitForEndOfFrame{};
    if (LevelManager::THIS && !DragBlocked()) RestartSearch();
}

bool AI::FindMove() {
    if (!LevelManager::THIS) return false;
    const LevelManager& level = *LevelManager::THIS;
    maxRow = level.maxRows;
    maxCol = level.maxCols;
    board_.Capture(level);
    if (!nextMoveItems) nextMoveItems.emplace().reserve(kMostPiecesTested);
    nextMoveItems->clear();
    // Colour first, then column, then row, then pattern: the first move met is the hint.
    for (int c = 0; c < board_.colorCount(); ++c) {
        if (!board_.HasColor(c)) continue;
        for (int col = 0; col < level.maxCols; ++col) {
            for (int row = 0; row < level.maxRows; ++row) {
                const HintCell* target = board_.At(row, col);
                if (target == nullptr || target->wire || target->piece == nullptr) continue;
                // Every pattern and the gap test ask the target to take the mover in, and
                // every mover stands beside the target.
                if (!target->canGoInto || !target->HasNeighbourOfColor(c)) continue;
                vDirection = Vector3::zero();
                combineType = CombineType::LShape;
                for (const MovePattern& pattern : kLinePatterns) {
                    // Most patterns fail at their mover: that test is made here, in line.
                    if (!pattern.Fits(row, col, maxRow, maxCol)) continue;
                    const HintCell* mover = CellAt(row, col, pattern.mover);
                    if (!HoldsColor(mover, c) || mover->wire) continue;
                    if (TryLinePattern(pattern, row, col, c)) {
                        vDirection = pattern.direction;
                        tipItem = nextMoveItems->front();
                        return true;
                    }
                }
                // The gap test needs three of the four neighbours in colour c; without them it
                // fails having only named its kind (the list is empty here).
                if (!GapHasThreeOfColor(row, col, c)) {
                    combineType = CombineType::VShape;
                    continue;
                }
                if (TryGap(row, col, c)) {
                    tipItem = nextMoveItems->front();
                    return true;
                }
            }
        }
    }
    return false;
}

void AI::CheckSquare(const HintCell* cell, int c, bool moveThis) {
    if (!HoldsColor(cell, c) || (moveThis && cell->wire)) return;
    nextMoveItems->push_back(cell->piece);
}

const HintCell* AI::CellAt(int row, int col, CellOffset offset) const {
    return board_.At(row + offset.row, col + offset.col);
}

// The pieces are listed only once the whole pattern holds: most patterns fail at their
// first cell, and the scan tries thousands of them.
bool AI::TryLinePattern(const MovePattern& pattern, int row, int col, int c) {
    if (!pattern.Fits(row, col, maxRow, maxCol)) return false;
    const HintCell* mover = CellAt(row, col, pattern.mover);
    if (!HoldsColor(mover, c) || mover->wire) return false;
    const HintCell* first = CellAt(row, col, pattern.partners[0]);
    const HintCell* second = CellAt(row, col, pattern.partners[1]);
    if (!HoldsColor(first, c) || !HoldsColor(second, c)) return false;
    nextMoveItems->clear();
    CheckSquare(mover, c, true);
    CheckSquare(first, c, false);
    CheckSquare(second, c, false);
    return true;
}

bool AI::GapHasThreeOfColor(int row, int col, int c) const {
    const int count = (row < maxRow - 1 && HoldsColor(CellAt(row, col, {1, 0}), c) ? 1 : 0) +
                      (row >= 1 && HoldsColor(CellAt(row, col, {-1, 0}), c) ? 1 : 0) +
                      (col >= 1 && HoldsColor(CellAt(row, col, {0, -1}), c) ? 1 : 0) +
                      (col < maxCol - 1 && HoldsColor(CellAt(row, col, {0, 1}), c) ? 1 : 0);
    return count == 3;
}

// The target's neighbours of colour c: two on one axis and one on the other means the
// single one moves into the target and completes the line of the other two.
bool AI::TryGap(int row, int col, int c) {
    combineType = CombineType::VShape;
    std::vector<Ref<Item>>& list = *nextMoveItems;
    list.clear();
    // The neighbour's cell when its piece joined the list.
    const auto take = [&](bool inBounds, CellOffset offset) -> const HintCell* {
        if (!inBounds) return nullptr;
        const HintCell* cell = CellAt(row, col, offset);
        const std::size_t before = list.size();
        CheckSquare(cell, c, false);
        return list.size() > before ? cell : nullptr;
    };
    const HintCell* below = take(row < maxRow - 1, {1, 0});
    const HintCell* above = take(row >= 1, {-1, 0});
    const HintCell* left = take(col >= 1, {0, -1});
    const HintCell* right = take(col < maxCol - 1, {0, 1});
    const int vertical = (below ? 1 : 0) + (above ? 1 : 0);
    const int horizontal = (left ? 1 : 0) + (right ? 1 : 0);

    if (vertical == 2 && horizontal == 1) {
        const HintCell& mover = left ? *left : *right;
        if (!mover.wire) {
            const float firstVerticalX = list[0]->transform().position().x;
            vDirection = list[2]->transform().position().x > firstVerticalX ? kMoveLeft : kMoveRight;
            std::rotate(list.begin(), list.begin() + 2, list.end());
            return true;
        }
    } else if (vertical == 1 && horizontal == 2) {
        const HintCell& mover = below ? *below : *above;
        if (!mover.wire) {
            vDirection = below ? kMoveUp : kMoveDown;
            return true;
        }
    }
    list.clear();
    return false;
}

void AI::showTip(std::vector<Ref<Item>> list) { StartCoroutine(showTipCor(std::move(list))); }

// The moving piece leans towards the cell it would go to and the piece there leans back;
// the rest of the line only wiggles. Looks only: a piece already playing a clip is left to it.
void AI::AimTip(const std::vector<Ref<Item>>& list, Vector3 toward) const {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] && list[i]->anim) list[i]->anim->offsetScale = i == 0 ? toward : Vector3::zero();
    }
    const Item* mover = list.empty() ? nullptr : list.front().get();
    const Square* from = mover != nullptr ? mover->square.get() : nullptr;
    if (from == nullptr || LevelManager::THIS == nullptr) return;
    const Square* to = LevelManager::THIS->GetSquare(from->col + static_cast<int>(toward.x),
                                                     from->row - static_cast<int>(toward.y), true);
    Item* partner = to != nullptr ? to->item.get() : nullptr;
    if (partner == nullptr || partner->anim == nullptr || partner->anim->isPlaying()) return;
    partner->anim->offsetScale = -toward;
    // The clip without the trigger: the move's pieces alone are tipped.
    partner->anim->Play("tip");
}

Routine AI::showTipCor(std::vector<Ref<Item>> list) {
    gotTip = true;
    const Vector3 toward = vDirection;
    const DisplaySlot slot(*this);
    if (corCount >= 2 || !LevelManager::THIS) co_return;
    if (DragBlocked() && !allowShowTip) co_return;
    tipID = LevelManager::THIS->moveID;
    co_await WaitForSeconds{kTipDelaySeconds};
    // A move made meanwhile whose cascade still runs has changed the board.
    if (!LevelManager::THIS) co_return;
    if (DragBlocked() && !allowShowTip && tipID != LevelManager::THIS->moveID) co_return;
    if (std::any_of(list.begin(), list.end(), [](const Ref<Item>& piece) { return !piece; })) co_return;
    for (const Ref<Item>& piece : list) {
        if (piece->anim) piece->anim->SetTrigger("tip");
    }
    AimTip(list, toward);
    co_await NextFrame{};
    RestartSearch();
}

}  // namespace tessera
