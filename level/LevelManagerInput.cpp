#include "board/Item.h"
#include "board/Square.h"
#include "level/LevelManager.h"
#include "meta/menus/AnimationManager.h"
#include "meta/menus/TouchBarrier.h"
#include "meta/settings/SoundBase.h"
#include "meta/shops/BoostAnimation.h"
#include "meta/shops/BoostIcon.h"
#include "platform/IApplication.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// Drawing order of a tap boost's effect: above the pieces.
constexpr int kBoostEffectOrder = 4;
// A tap during the closing sequence plays the rest this many times faster: every frame
// still runs, so the rules give the points they would have given.
constexpr int kFastForwardFrames = 8;

// Taking a pointer to member lets callers name a clip without checking Instance themselves;
// without a SoundBase the result is an empty view. The view refers to the string inside SoundBase
// and must not outlive it.
std::string_view Clip(const std::string SoundBase::*clip) {
    return SoundBase::Instance ? std::string_view(SoundBase::Instance->*clip) : std::string_view();
}

}  // namespace

void LevelManager::Update() {
    // No key went down or up this frame: none of the keys below is read as pressed.
    if (world().input().AnyKeyEdge()) {
        HandleDeveloperKeys();
        HandleBackKey();
    }
    if (GameStatus == GameState::PreWinAnimations && Input::GetMouseButtonDown(0))
        world().SetFramesPerStep(kFastForwardFrames);
    if (GameStatus != GameState::Playing) return;
    // A press on an open menu or shop is the menu's alone.
    if (Input::GetMouseButtonDown(0) && !TouchBarrier::Holds(world())) HandleTouchDown();
    if (Input::GetMouseButtonUp(0)) HandleTouchUp();
}

void LevelManager::HandleDeveloperKeys() {
    if (!developerKeys) return;
    if (Input::GetKeyDown(Key::Space)) NoMatches();
    if (Input::GetKeyDown(Key::W)) gameStatus(GameState::PreWinAnimations);
    if (Input::GetKeyDown(Key::L)) Limit = 1;
}

void LevelManager::HandleBackKey() {
    // A menu open over the board or the map has the key, whether or not it closes on it.
    if (!Input::GetKeyUp(Key::Escape) || AnimationManager::TakesBackKey(world()) ||
        TouchBarrier::Holds(world()))
        return;
    if (GameStatus == GameState::Playing) {
        ShowMenu("CanvasGlobal", "MenuPause");
    } else if (GameStatus == GameState::Map) {
        AnimationManager::AskBeforeQuitting(world());
    }
}

// Writes the pointer's world position as soon as there is a camera, even if nothing is hit. The
// result is null without a camera, without a collider at that point, or when the collider's own
// object has no Item.
Item* LevelManager::PieceUnderPointer(Vector3& pointer) const {
    const Camera* camera = world().mainCamera();
    if (!camera) return nullptr;
    pointer = camera->ScreenToWorldPoint(Input::mousePosition());
    const Collider2D* hit = world().OverlapPoint(pointer.xy());
    return hit ? hit->gameObject().GetComponent<Item>() : nullptr;
}

void LevelManager::HandleTouchDown() {
    OnStartPlay.Raise();
    Vector3 pointer;
    Item* piece = PieceUnderPointer(pointer);
    if (!piece || DragBlocked() || GameStatus != GameState::Playing) return;
    // With the limit out (or a bomb going off) the level's end is being decided: no move
    // may slip in before it.
    if (Limit <= 0 || bombGoingOff) return;

    const BoostIcon* boost = ActivatedBoost();
    const ItemsTypes kind = piece->currentType;
    if (boost && boost->type == BoostType::Bomb && kind != ItemsTypes::MEGABOMB &&
        kind != ItemsTypes::INGREDIENT) {
        StartBoostEffect(*piece, Clip(&SoundBase::boostBomb), "Prefabs/Effects/bomb");
        return;
    }
    if (boost && boost->type == BoostType::Random_color && kind != ItemsTypes::MEGABOMB) {
        StartBoostEffect(*piece, Clip(&SoundBase::boostColorReplace), "Prefabs/Effects/random_color_item");
        return;
    }
    const Square* cell = piece->square.get();
    if (cell && cell->type == SquareTypes::WIREBLOCK) return;
    piece->dragThis = true;
    piece->mousePos = piece->GetMousePosition();
    piece->deltaPos = Vector3::zero();
}

void LevelManager::StartBoostEffect(Item& piece, std::string_view clip, std::string_view effect) {
    Transform& place = piece.transform();
    GameObject* created = world().Instantiate(effect, place.position(), place.rotation());
    // Without its effect nothing would ever unblock input; the world has logged the gap.
    if (!created) return;
    SoundBase::Play(clip);
    DragBlocked(true);
    if (auto* picture = created->GetComponentInChildren<SpriteRenderer>(true))
        picture->sortingOrder = kBoostEffectOrder;
    if (auto* animation = created->GetComponent<BoostAnimation>()) animation->square = piece.square.get();
    ActivatedBoost(nullptr);
}

void LevelManager::HandleTouchUp() {
    Vector3 pointer;
    if (Item* piece = PieceUnderPointer(pointer)) {
        piece->dragThis = false;
        piece->switchDirection = Vector3::zero();
    }
}

}  // namespace tessera
