#include "board/Item.h"

#include <string>

#include "board/IdleSqueezes.h"
#include "board/ItemKinds.h"
#include "board/PieceObjects.h"
#include "board/Square.h"
#include "level/LevelManager.h"
#include "meta/settings/SoundBase.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldLocal.h"

namespace tessera {

namespace {
constexpr int kFiveSecondsChance = 28;
constexpr float kFiveSecondsMarkerScale = 2.0f;
constexpr float kIdleSqueeze = 0.05f;
constexpr float kIdleMinSpeed = 0.02f;
constexpr float kIdleMaxSpeed = 0.07f;

// Pieces are numbered in the order they start in their world, as the engine numbers its
// instances.
WorldLocal<int> lastInstanceNumber{"Item's last instance number"};
int NextInstanceNumber(const World& world) { return ++lastInstanceNumber.of(world); }
}  // namespace

Item::~Item() {
    if (live_) LeaveLivePieces(*this);
    if (idleSqueezes_) idleSqueezes_->Leave(*this);
}

void Item::Awake() {
    if (live_) return;
    JoinLivePieces(*this);
    live_ = true;
}

void Item::Start() {
    LevelManager& level = *LevelManager::THIS;
    lifeStarted_ = true;
    if (currentType != ItemsTypes::INGREDIENT)
        gameObject().SetName("item " + std::to_string(NextInstanceNumber(world())));
    xScale = transform().localScale.x;
    yScale = transform().localScale.y;
    // A piece laid out by a board dump already has its colour, kind and countdown.
    if (preset) return;
    falling = true;
    // A cell that makes a timed bomb sets only the kind; the requested kind follows it, or
    // the housekeeping would keep asking for a change back.
    if (debugType == ItemsTypes::NONE) debugType = currentType;
    GenColor(-1, false);
    // A timed bomb made by its cell shows as one.
    if (currentType == ItemsTypes::BOMB) SetSpriteByType(ItemsTypes::BOMB);
    if (nextType != ItemsTypes::NONE) {
        currentType = debugType = nextType;
        nextType = ItemsTypes::NONE;
        if (square) transform().SetPosition(square->transform().position());
        falling = false;
    } else if (level.limitType == LIMIT::TIME && Random::Range(0, kFiveSecondsChance) == 1) {
        GameObject* marker = world().Instantiate("Prefabs/5sec", transform().position(), 0.0f, &gameObject());
        if (marker) {
            marker->SetName("5sec");
            marker->transform().localPosition = Vector3::zero();
            marker->transform().localScale = {kFiveSecondsMarkerScale, kFiveSecondsMarkerScale, 1.0f};
        }
    }
    if (square) stack = square->stack;
    const bool bomb =
        nextType == ItemsTypes::BOMB || currentType == ItemsTypes::BOMB || debugType == ItemsTypes::BOMB;
    if (level.target == Target::BOMB && bomb) {
        stack = level.bombsRandomTurnstillExplode();
    }
}

void Item::ChangeType() {
    if (gameObject().destroyed()) return;
    typeChange_ = StartCoroutine(ChangeTypeCor());
}

Routine Item::ChangeTypeCor() {
    SoundBase* sound = SoundBase::Instance;
    if (IsStriped(nextType) || nextType == ItemsTypes::BOMB || nextType == ItemsTypes::MEGABOMB) {
        anim->SetTrigger("appear");
        if (sound) sound->PlayOneShot(sound->appearStipedColorBomb);
        if (nextType == ItemsTypes::MEGABOMB) COLOR = kColorBomb;
    } else if (nextType == ItemsTypes::PACKAGE) {
        anim->SetTrigger("appear");
        if (sound) sound->PlayOneShot(sound->appearPackage);
    }
    while (!appeared) co_await WaitForFixedUpdate{};
    if (nextType == ItemsTypes::NONE) co_return;
    SetSpriteByType(nextType);
    currentType = debugType = nextType;
    nextType = ItemsTypes::NONE;
}

bool Item::InvokeOwn(std::string_view name) {
    if (name == "SetAppeared") {
        SetAppeared();
    } else if (name == "SetAnimationDestroyingFinished") {
        SetAnimationDestroyingFinished();
    } else {
        return false;
    }
    return true;
}

void Item::SetAppeared() {
    appeared = true;
    StartIdleAnim();
    if (currentType == ItemsTypes::PACKAGE) anim->SetBool("package_idle", true);
}

// The appear clip ends again after every type change; the piece keeps its one idle loop.
// The loop starts from the width the piece has now, and takes its first step at once.
void Item::StartIdleAnim() {
    if (idleRunning_) return;
    idleRunning_ = true;
    const float squeezedWidth = xScale - kIdleSqueeze;
    const float speed = Random::Range(kIdleMinSpeed, kIdleMaxSpeed);
    LevelManager::THIS->idleSqueezes.Join(*this, squeezedWidth, speed, Time::deltaTime());
}

void Item::StopIdleAnim() {
    idleRunning_ = false;
    if (idleSqueezes_) idleSqueezes_->Leave(*this);
}

// A deactivated piece ends its routines; the idle loop ends with them.
void Item::OnDisable() { StopIdleAnim(); }

void Item::Update() {
    COLORView = COLOR;
    if (currentType == ItemsTypes::INGREDIENT) {
        debugType = ItemsTypes::INGREDIENT;
    } else if (debugType != currentType && !IsCoroutineRunning(typeChange_)) {
        // One change at a time: a second one would restart the appear clip every frame
        // and the piece would never finish appearing.
        nextType = debugType;
        ChangeType();
    }
    // Each piece runs this every frame; the housekeeping is called only for the pieces it
    // concerns (a drag, a bomb or its leftover label, a colour bomb).
    if (dragThis) HandleDrag();
    if (currentType == ItemsTypes::BOMB || stackUI != nullptr) HandleBombCountdown();
    if (currentType == ItemsTypes::MEGABOMB) HitCageUnderColorBomb();
    if (NothingToUpdate()) {
        asleep_ = true;
        SkipUpdates(true);
    }
}

// Most pieces sit still most frames: a plain or special piece of settled kind and shown
// colour that is not dragged. Bombs (their countdown) and colour bombs (the cage under
// them) keep being housed every frame.
bool Item::NothingToUpdate() const {
    return COLORView == COLOR && debugType == currentType && !dragThis && stackUI == nullptr &&
           currentType != ItemsTypes::BOMB && currentType != ItemsTypes::MEGABOMB;
}

void Item::FieldChanged() {
    if (!asleep_) return;
    asleep_ = false;
    SkipUpdates(false);
}

// A colour bomb cannot be swapped out of a cage, so the cage wears away under it as soon
// as nothing below could still fall and line up with it.
void Item::HitCageUnderColorBomb() {
    if (currentType != ItemsTypes::MEGABOMB || !square || square->type != SquareTypes::WIREBLOCK) return;
    const LevelManager& level = *LevelManager::THIS;
    bool pieceBelow = false;
    for (int row = square->row + 1; row < level.maxRows && !pieceBelow; ++row) {
        const Square* below = level.GetSquare(square->col, row, false);
        pieceBelow = below && below->item;
    }
    if (square->row == level.maxRows - 1 || !pieceBelow) square->DestroyBlock();
}

Item* Item::GetLeftItem() const {
    const Square* left = square ? square->GetNeighborLeft(false) : nullptr;
    return left ? left->item.get() : nullptr;
}

Item* Item::GetTopItem() const {
    const Square* top = square ? square->GetNeighborTop(false) : nullptr;
    return top ? top->item.get() : nullptr;
}

}  // namespace tessera
