#include <algorithm>
#include <cmath>
#include <vector>

#include "board/BoardView.h"
#include "board/Item.h"
#include "board/ItemKinds.h"
#include "board/LineSearch.h"
#include "board/PieceObjects.h"
#include "board/PieceSpot.h"
#include "board/Square.h"
#include "board/SwapSpecialMatchBonus.h"
#include "hints/AI.h"
#include "level/LevelManager.h"
#include "meta/settings/SoundBase.h"
#include "meta/shops/BoostIcon.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr float kDragThreshold = 0.1f;  // board units: a shorter drag is a shaky finger, not a move
constexpr float kSwapSpeed = 5.0f;      // exchanges per second: one takes 0.2 s
constexpr float kDraggedLift = 0.3f;    // the dragged piece passes over its partner
constexpr float kPartnerLift = 0.2f;
constexpr float kCountdownDelay = 0.25f;
constexpr int kLineLength = 3;

// What an exchange lines up, measured with both pieces in their new places.
struct SwapMatches {
    int matchesHere = 0;
    int matchesInThisItem = 0;
    int matchesInNeithborItem = 0;
    int matchesHereOneColor = 0;
    bool thisItemHaveMatch = false;
};

// The lines through both cells are looked for on one capture of the board: a line search
// only reads the board, so the second finds what a capture of its own would.
SwapMatches Measure(const Square& target, const Square& start, ItemsTypes t1, ItemsTypes t2) {
    LevelManager& level = *LevelManager::THIS;
    BoardView& view = BoardView::Scratch();
    view.Capture(level);
    const LineSearch search(view, level.countedSquares);
    std::vector<Item*> line;
    const auto lineThrough = [&search, &line](const Square& cell) {
        search.Around(cell.col, cell.row, FindSeparating::NONE, kLineLength, line);
        return static_cast<int>(line.size());
    };
    SwapMatches matches;
    const int here = lineThrough(target);
    const int there = lineThrough(start);
    matches.matchesInThisItem = matches.matchesHereOneColor = here;
    matches.matchesInNeithborItem = there;
    matches.thisItemHaveMatch = there < 4 && here > 3;
    matches.matchesHere = here + there + SwapSpecialMatchBonus(t1, t2);
    if (t1 == ItemsTypes::INGREDIENT && t2 == ItemsTypes::INGREDIENT) matches.matchesHere = 0;
    return matches;
}

// An ingredient never lines up itself, so a swap with one stands only on a real line.
bool Stands(const SwapMatches& matches, ItemsTypes t1, ItemsTypes t2, bool hand) {
    const bool matched = matches.matchesHere > 0 || matches.matchesInNeithborItem > 0 || hand;
    const bool ingredient = t1 == ItemsTypes::INGREDIENT || t2 == ItemsTypes::INGREDIENT;
    return matched && (!ingredient || matches.matchesHere + matches.matchesInNeithborItem >= kLineLength);
}

Vector3 Lifted(Vector3 position, float towardsViewer) {
    return position - Vector3{0.0f, 0.0f, towardsViewer};
}

// Both pieces glide in straight lines, placed once per physics step until they arrive.
Routine MovePair(Ref<Item> first, Vector3 firstFrom, Vector3 firstTo, Ref<Item> second, Vector3 secondFrom,
                 Vector3 secondTo) {
    const float startTime = Time::time();
    float fraction = 0.0f;
    while (fraction < 1.0f) {
        fraction = (Time::time() - startTime) * kSwapSpeed;
        const float along = std::clamp(fraction, 0.0f, 1.0f);
        if (first) first->transform().SetPosition(Vector3::Lerp(firstFrom, firstTo, along));
        if (second) second->transform().SetPosition(Vector3::Lerp(secondFrom, secondTo, along));
        if (fraction < 1.0f) co_await WaitForFixedUpdate{};
    }
}

// Four or five in a line: the piece that made it becomes special, and the group builder
// takes the maker as the dragged piece, so the new piece appears where the line was made.
void MarkSpecials(Item& piece, Item& partner, const SwapMatches& matches, Vector2 swipe) {
    LevelManager& level = *LevelManager::THIS;
    const auto partnerMadeIt = [&] {
        level.lastDraggedItem = &partner;
        level.lastSwitchedItem = &piece;
    };
    if (matches.matchesHereOneColor == 4 || matches.matchesInNeithborItem == 4) {
        if (matches.thisItemHaveMatch) {
            piece.SetStrippedExtra(swipe);
        } else {
            partnerMadeIt();
            partner.SetStrippedExtra(swipe);
            if (matches.matchesInThisItem == 4) piece.SetStrippedExtra(swipe);
        }
    }
    if (matches.matchesHere <= 4) return;
    if (matches.thisItemHaveMatch) {
        if (matches.matchesHereOneColor > 4) piece.NextType(ItemsTypes::MEGABOMB);
    } else if (matches.matchesInNeithborItem > 4) {
        partnerMadeIt();
        partner.NextType(ItemsTypes::MEGABOMB);
        if (matches.matchesInThisItem > 4) piece.NextType(ItemsTypes::MEGABOMB);
    }
}

bool StillInPlay(const Ref<Item>& piece) { return piece && !piece->destroying; }

// Each check reads the types as the checks before it left them; a piece used up by one
// takes part in no further combination.
void ResolveSpecialPair(const Ref<Item>& piece, const Ref<Item>& partner) {
    const auto both = [&] { return StillInPlay(piece) && StillInPlay(partner); };
    if (!both()) return;
    const bool twoColourBombs =
        piece->currentType == ItemsTypes::MEGABOMB && partner->currentType == ItemsTypes::MEGABOMB;
    Item::CheckChocoBomb(*piece, *partner);
    if (!twoColourBombs && both()) Item::CheckChocoBomb(*partner, *piece);
    if (both() && IsStriped(piece->currentType) && IsStriped(partner->currentType)) {
        partner->currentType = partner->debugType = ItemsTypes::NONE;
        partner->NextType(ItemsTypes::NONE);
        // The row clear takes the piece itself; it stays readable to the end of the frame.
        Item& striped = *piece;
        striped.DestroyHorizontal();
        striped.DestroyVertical();
    }
    if (both()) Item::CheckPackageAndStripped(*piece, *partner);
    if (both()) Item::CheckPackageAndStripped(*partner, *piece);
    if (both()) Item::CheckPackageAndPackage(*piece, *partner);
    if (both()) Item::CheckPackageAndPackage(*partner, *piece);
}

// Bombs caught by a clear this move skip the step and count again from the next. Each
// bomb counts for itself, so the live pieces are asked in place of a search of the scene.
void CountDownBombs(const World& world) {
    for (Item* piece : LivePieces(world)) {
        if (piece->currentType != ItemsTypes::BOMB || !IsPieceObjectOf(world, *piece)) continue;
        if (piece->canStack) {
            --piece->stack;
        } else {
            piece->canStack = true;
        }
    }
}

void PlayWrongMove() {
    if (SoundBase* sound = SoundBase::Instance) sound->PlayOneShot(sound->wrongMatch);
}

void RestartHintSearch() {
    if (AI::THIS) AI::THIS->StartCoroutine(AI::THIS->CheckPossibleCombines());
}

}  // namespace

void Item::HandleDrag() {
    if (!dragThis) return;
    deltaPos = mousePos - GetMousePosition();
    if (switchDirection == Vector3::zero()) SwitchDirection(deltaPos);
}

Vector3 Item::GetMousePosition() const {
    const Camera* camera = world().mainCamera();
    // Without a camera the pointer cannot be placed: it stays where it was pressed.
    if (!camera) return mousePos;
    const Vector3 pointer = camera->ScreenToWorldPoint(Input::mousePosition());
    const GameObject* board = LevelManager::THIS->GameField.get();
    return board ? board->transform().InverseTransformPoint(pointer) : pointer;
}

// The delta points from the pointer back to where it was pressed, so the partner lies
// the other way: the way the pointer went.
void Item::SwitchDirection(Vector3 delta) {
    deltaPos = delta;
    if (delta.xy().magnitude() <= kDragThreshold) return;
    const float across = std::abs(delta.x);
    const float down = std::abs(delta.y);
    Square* target = nullptr;
    if (square && across > down) {
        switchDirection = delta.x > 0.0f ? Vector3{1.0f, 0.0f, 0.0f} : Vector3{-1.0f, 0.0f, 0.0f};
        target = delta.x > 0.0f ? square->GetNeighborLeft(false) : square->GetNeighborRight(false);
    } else if (square && across < down) {
        switchDirection = delta.y > 0.0f ? Vector3{0.0f, 1.0f, 0.0f} : Vector3{0.0f, -1.0f, 0.0f};
        target = delta.y > 0.0f ? square->GetNeighborBottom(false) : square->GetNeighborTop(false);
    }
    neighborSquare = target;
    switchItem = target ? target->item.get() : nullptr;
    if (switchItem && target->type != SquareTypes::WIREBLOCK) {
        LevelManager::THIS->StartCoroutine(Switching());
    } else {
        ResetDrag();
    }
}

void Item::ResetDrag() {
    dragThis = false;
    switchDirection = Vector3::zero();
    neighborSquare.reset();
    switchItem.reset();
}

// Runs on the level controller. Input stays blocked from the exchange until the swap
// rolls back or the cascade it starts comes to rest, so no second move overlaps it.
Routine Item::Switching() {
    LevelManager& level = *LevelManager::THIS;
    const Ref<Item> piece = this;
    const Ref<Item> partner = switchItem;
    const Ref<Square> startCell = square;
    const Ref<Square> targetCell = neighborSquare;
    // A drag begun before the game left play (a reshuffle announced, a menu) swaps nothing.
    if (switchDirection == Vector3::zero() || !targetCell || !startCell || !partner || level.DragBlocked() ||
        level.gameStatus() != GameState::Playing) {
        ResetDrag();
        co_return;
    }
    bool bombCount = true;
    bool backMove = false;
    level.DragBlocked(true);
    const ItemsTypes t1 = currentType;
    const ItemsTypes t2 = partner->currentType;
    // The cells swap their pieces first, so the line search sees the board after the move.
    targetCell->item = piece;
    startCell->item = partner;
    const SwapMatches matches = Measure(*targetCell, *startCell, t1, t2);

    const Vector3 startPosition = transform().position();
    const Vector3 targetPosition = targetCell->transform().position();
    co_await MovePair(piece, startPosition, Lifted(targetPosition, kDraggedLift), partner,
                      Lifted(targetPosition, kPartnerLift), startPosition);
    if (!piece || !partner) {
        level.DragBlocked(false);
        co_return;
    }

    const BoostIcon* activeBoost = level.ActivatedBoost();
    const bool hand = activeBoost && activeBoost->type == BoostType::Hand;
    if (Stands(matches, t1, t2, hand)) {
        if (hand) {
            level.ActivatedBoost(nullptr);
            bombCount = false;
        } else {
            if (level.limitType == LIMIT::MOVES) --level.Limit;
            ++level.moveID;
        }
        partner->square = startCell;
        square = targetCell;
        level.lastDraggedItem = piece;
        level.lastSwitchedItem = partner;
        MarkSpecials(*piece, *partner, matches, (startPosition - targetPosition).xy());
        ResolveSpecialPair(piece, partner);
        // Two colour bombs hand over to the cascade at the end of their sweep.
        if (t1 != ItemsTypes::MEGABOMB || t2 != ItemsTypes::MEGABOMB) level.FallingDown();
    } else {
        startCell->item = piece;
        targetCell->item = partner;
        backMove = true;
        PlayWrongMove();
        co_await MovePair(piece, Lifted(targetPosition, kDraggedLift), startPosition, partner, startPosition,
                          Lifted(targetPosition, kPartnerLift));
    }

    if (backMove) {
        bombCount = false;
        level.DragBlocked(false);
        RestartHintSearch();
    }
    if (bombCount) {
        co_await WaitForSeconds{kCountdownDelay};
        CountDownBombs(level.world());
    }
    if (piece) ResetDrag();
}

}  // namespace tessera
