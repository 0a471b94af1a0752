#include <cstddef>
#include <string>
#include <vector>

#include "board/Item.h"
#include "board/ItemAnimEvents.h"
#include "board/Square.h"
#include "level/LevelManager.h"
#include "meta/settings/SoundBase.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {
constexpr float kEffectLifetime = 1.0f;
constexpr float kExplosionScale = 0.5f;
// In seconds. The package's blast waits for this too, since FinishDestruction runs after the
// firework.
constexpr float kFireworkDelay = 0.1f;
constexpr int kFiveSecondsBonus = 5;
// A plain piece is signalled by the end of its own destroy clip (0.3 s); should anything
// stop that clip first, the destruction goes on after this long instead of holding the
// cascade for ever.
constexpr float kDestroySignalTimeout = 1.0f;

// Callers pass a pointer to the clip's member, so none of them has to test the instance; without a
// SoundBase the call is silent.
void PlayClip(std::string SoundBase::*clip) {
    if (SoundBase* sound = SoundBase::Instance) sound->PlayOneShot(sound->*clip);
}

// Line clears and package blasts leave colour bombs and ingredients in place and hold the
// countdown of a timed bomb they catch for this move.
void DestroyCaught(Item* piece, const std::string& anim_name) {
    if (!piece || piece->currentType == ItemsTypes::MEGABOMB || piece->currentType == ItemsTypes::INGREDIENT)
        return;
    if (piece->currentType == ItemsTypes::BOMB) piece->canStack = false;
    piece->DestroyItem(true, anim_name, false);
}

void DestroyLine(const LevelManager::PieceList& pieces, const std::vector<Square*>& obstacles) {
    for (Item* piece : pieces) DestroyCaught(piece, "");
    for (Square* cell : obstacles) cell->DestroyBlock();
}
}  // namespace

// Just the cell's link is cut: the piece keeps its own square, from which FinishDestruction later
// takes the row, the column and the place for a successor.
void Item::DestroyItem(bool showScore, const std::string& anim_name, bool explEffect) {
    static_cast<void>(anim_name);
    if (destroying || gameObject().destroyed()) return;
    // Set before the coroutine starts, so a second hit does nothing: a piece where two line clears
    // cross scores once.
    destroying = true;
    // A cell that already holds another piece (one made in this piece's place) keeps it.
    if (square && square->item == this) square->item.reset();
    if (auto* collider = gameObject().GetComponent<Collider2D>()) collider->enabled(false);
    StartCoroutine(DestroyCor(showScore, explEffect));
}

Routine Item::DestroyCor(bool showScore, bool explEffect) {
    LevelManager& level = *LevelManager::THIS;
    const Vector3 position = transform().position();
    switch (currentType) {
        case ItemsTypes::NONE:
        case ItemsTypes::BOMB:
            PlayDestroyAnimation("destroy");
            if (GameObject* explosion = level.GetExplFromPool()) {
                if (auto* events = explosion->GetComponent<ItemAnimEvents>()) events->item = this;
                explosion->transform().localScale = {kExplosionScale, kExplosionScale, 1.0f};
                explosion->transform().SetPosition(position);
                if (auto* explosionAnim = explosion->GetComponent<Animator>()) {
                    explosionAnim->SetInteger("color", COLOR);
                    explosionAnim->Play("explode");
                }
                if (SoundBase* sound = SoundBase::Instance) sound->PlayRandom(sound->destroy);
            }
            if (explEffect)
                world().Destroy(world().Instantiate("Prefabs/Effects/Replace", position), kEffectLifetime);
            break;
        case ItemsTypes::PACKAGE:
            PlayDestroyAnimation("destroy");
            co_await WaitForSeconds{kFireworkDelay};
            if (GameObject* firework = world().Instantiate("Prefabs/Effects/Firework", position)) {
                auto* particles = firework->GetComponent<SpriteRenderer>();
                if (particles && COLOR >= 0 && static_cast<std::size_t>(COLOR) < level.scoresColors.size()) {
                    particles->color = level.scoresColors[static_cast<std::size_t>(COLOR)];
                }
                world().Destroy(firework, kEffectLifetime);
            }
            break;
        case ItemsTypes::VERTICAL_STRIPPED:
        case ItemsTypes::HORIZONTAL_STRIPPED:
            PlayDestroyAnimation("destroy");
            break;
        default:
            break;
    }

    if (level.limitType == LIMIT::TIME) {
        if (GameObject* marker = gameObject().Find("5sec")) {
            marker->SetParent(nullptr, true);
            if (auto* markerAnim = marker->GetComponent<Animator>()) markerAnim->Play("5secfly");
            world().Destroy(marker, kEffectLifetime);
            if (level.gameStatus() == GameState::Playing) level.Limit += kFiveSecondsBonus;
        }
    }
    if (showScore) level.PopupScore(level.scoreForItem, position, COLOR);
    level.CheckCollectedTarget(gameObject());

    if (currentType == ItemsTypes::NONE) {
        // The signal finishes the destruction on the spot, so that the cascade, which
        // moves pieces as soon as every destroyed piece is signalled, finds the special
        // piece made here already in its place.
        awaitingDestroySignal_ = true;
        co_await WaitForSeconds{kDestroySignalTimeout};
        if (awaitingDestroySignal_) SetAnimationDestroyingFinished();
        co_return;
    }
    FinishDestruction();
}

// The blast comes before the successor is made, so a new striped piece is not caught in the line
// its predecessor clears.
void Item::FinishDestruction() {
    LevelManager& level = *LevelManager::THIS;
    if (square) square->DestroyBlock();

    switch (currentType) {
        case ItemsTypes::VERTICAL_STRIPPED:
            DestroyVertical();
            break;
        case ItemsTypes::HORIZONTAL_STRIPPED:
            DestroyHorizontal();
            break;
        case ItemsTypes::PACKAGE:
            DestroyPackage();
            break;
        case ItemsTypes::MEGABOMB:
            // Only the end-of-level firing gives a colour bomb something to clear.
            if (level.gameStatus() == GameState::PreWinAnimations) {
                const LevelManager::PieceList picked = level.GetRandomItems(1);
                // CheckChocoBomb ends by calling DestroyItem on this piece, which returns at once
                // because destroying is already set.
                if (!picked.empty()) CheckChocoBomb(*this, *picked.front());
            }
            break;
        default:
            break;
    }

    // A striped piece made from colour 3 keeps colour 3. Without a cell there is no successor.
    if (nextType != ItemsTypes::NONE && square) {
        if (Item* replacement = square->GenItem(true)) {
            replacement->transform().SetPosition(square->transform().position());
            replacement->NextType(nextType);
            replacement->SetColor(COLOR);
            replacement->ChangeType();
        }
    }
    world().Destroy(&gameObject());
}

// The row comes from square, so the piece must have a cell. A swap of two striped pieces calls
// this and DestroyVertical on one of them, which clears a cross.
void Item::DestroyHorizontal() {
    LevelManager& level = *LevelManager::THIS;
    PlayClip(&SoundBase::strippedExplosion);
    level.StrippedShow(gameObject(), true);
    DestroyLine(level.GetRow(square->row), level.GetRowSquaresObstacles(square->row));
}

// A vertical piece in column 2 that is caught by a row clear gets here through FinishDestruction
// and clears column 2 in turn.
void Item::DestroyVertical() {
    LevelManager& level = *LevelManager::THIS;
    PlayClip(&SoundBase::strippedExplosion);
    level.StrippedShow(gameObject(), false);
    DestroyLine(level.GetColumn(square->col), level.GetColumnSquaresObstacles(square->col));
}

// The package stops being one before its own destruction runs, so it explodes once.
void Item::DestroyPackage() {
    LevelManager& level = *LevelManager::THIS;
    PlayClip(&SoundBase::destroyPackage);
    for (Item* piece : level.GetItemsAround(*square)) DestroyCaught(piece, "destroy_package");
    PlayClip(&SoundBase::explosion);
    currentType = ItemsTypes::NONE;
    // Coming from FinishDestruction, destroying is set and this returns, leaving the removal to
    // the caller; coming straight from a swap, it starts the removal.
    DestroyItem(true, "", false);
}

// Compares colour alone, so striped pieces and packages of colour p go too, and fire as they
// finish.
void Item::DestroyColor(int p) {
    PlayClip(&SoundBase::colorBombExpl);
    for (GameObject* object : world().FindGameObjectsWithTag("Item")) {
        Item* piece = object->GetComponent<Item>();
        if (piece && piece->color() == p) piece->DestroyItem(true, "", true);
    }
}

void Item::PlayDestroyAnimation(const std::string& anim_name) { anim->SetTrigger(anim_name); }

// A piece fading out has left the game: marked as destroyed already (with nothing left to
// wait for), no effect, bomb or boost can score it, collect it or pick it meanwhile.
void Item::SmoothDestroy() {
    destroying = true;
    animationFinished = true;
    if (square && square->item == this) square->item.reset();
    if (auto* collider = gameObject().GetComponent<Collider2D>()) collider->enabled(false);
    anim->SetTrigger("disAppear");
    world().Destroy(&gameObject(), kEffectLifetime);
}

void Item::SetAnimationDestroyingFinished() {
    LevelManager::THIS->itemsHided = true;
    animationFinished = true;
    if (!awaitingDestroySignal_) return;
    // Cleared before finishing, so that whichever comes second, signal or timeout, cannot finish
    // the piece again.
    awaitingDestroySignal_ = false;
    FinishDestruction();
}

}  // namespace tessera
