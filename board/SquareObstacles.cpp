/*
 * Applies one hit to a cell. DestroyBlock first passes the hit to adjacent solid and thriving
 * blocks, then HitTopLayer scores the top layer and says whether it gives way; if so, FlyOff
 * throws it aside unless the type is BLOCK, and RemoveTopLayer takes it off the stack. These steps
 * share the cell's type, which changes only in the last, so the earlier ones still see the kind
 * being hit.
 */
#include <cmath>
#include <numbers>

#include "board/Square.h"
#include "level/LevelManager.h"
#include "meta/settings/SoundBase.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Body2D.h"
#include "platform/engine/Random.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr float kBrokenLayerLifetime = 1.5f;
constexpr int kFlyOffSortingOrder = 4;

// A uniform point of the unit disc, from a fixed number of draws so a seed replays.
Vector2 RandomInsideUnitCircle() {
    const float angle = Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // The root spreads points evenly over the area: a draw of 0.25 gives radius 0.5, which
    // encloses a quarter of the disc. Without it they would crowd the centre.
    const float radius = std::sqrt(Random::Range(0.0f, 1.0f));
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace

void Square::DestroyBlock() {
    if (type == SquareTypes::UNDESTROYABLE) return;
    // Solid and thriving blocks take a hit from the cell next to them, but pass none on.
    if (type != SquareTypes::SOLIDBLOCK && type != SquareTypes::THRIVING) {
        // The recursion goes one step deep, as the blocks it reaches skip this loop. It runs
        // before the empty-stack check, so a cell without layers still hits its neighbours.
        for (Square* neighbour : Neighbours()) {
            if (neighbour == nullptr) continue;
            if (neighbour->type == SquareTypes::SOLIDBLOCK || neighbour->type == SquareTypes::THRIVING) {
                neighbour->DestroyBlock();
            }
        }
    }
    if (block.empty()) return;
    GameObject* layer = block.back().get();
    if (layer == nullptr || !HitTopLayer(*layer)) return;
    if (type != SquareTypes::BLOCK) {
        if (SoundBase::Instance != nullptr)
            SoundBase::Instance->PlayOneShot(SoundBase::Instance->block_destroy);
        FlyOff(*layer);
    }
    RemoveTopLayer(*layer);
}

bool Square::HitTopLayer(GameObject& layer) {
    LevelManager& level = *LevelManager::THIS;
    const Vector3 here = transform().position();
    switch (type) {
        case SquareTypes::BLOCK: {
            if (GameObject* reported = gameObject().Find("Block(Clone)"))
                level.CheckCollectedTarget(*reported);
            level.PopupScore(level.scoreForBlock, here, 0);
            level.TargetBlocks(level.targetBlocks - 1);
            if (auto* picture = layer.GetComponent<SpriteRenderer>()) picture->enabled(false);
            return true;
        }
        case SquareTypes::WIREBLOCK: {
            // A cage stack of 2 drops to 1 and holds, then to 0 and breaks; a layer without its
            // own Square breaks at once. Points are given for either outcome.
            Square* cage = layer.GetComponent<Square>();
            bool broken = true;
            if (cage != nullptr) {
                cage->stack -= 1;
                broken = cage->stack < 1;
            }
            level.PopupScore(level.scoreForWireBlock, here, 0);
            return broken;
        }
        case SquareTypes::SOLIDBLOCK:
            level.PopupScore(level.scoreForSolidBlock, here, 0);
            return true;
        case SquareTypes::THRIVING:
            level.PopupScore(level.scoreForThrivingBlock, here, 0);
            level.thrivingBlockDestroyed = true;
            return true;
        default:
            return false;
    }
}

void Square::FlyOff(GameObject& layer) const {
    if (auto* animator = layer.GetComponent<Animator>()) animator->Play("BrickRotate");
    if (auto* picture = layer.GetComponent<SpriteRenderer>()) picture->sortingOrder = kFlyOffSortingOrder;
    Body2D* body = layer.GetComponent<Body2D>();
    if (body == nullptr) body = &layer.AddComponent<Body2D>();
    const float sideways = RandomInsideUnitCircle().x * static_cast<float>(Random::Range(30, 200));
    const float upwards = static_cast<float>(Random::Range(100, 150));
    // The push is relative to the layer itself, so it turns with it.
    const float radians = layer.transform().rotation() * std::numbers::pi_v<float> / 180.0f;
    // With the layer at 90 degrees and no sideways part, an upward push of 120 becomes about
    // (-120, 0).
    body->AddForce({sideways * std::cos(radians) - upwards * std::sin(radians),
                    sideways * std::sin(radians) + upwards * std::cos(radians)});
}

void Square::RemoveTopLayer(GameObject& layer) {
    // The object lingers while the list drops it at once, so the next hit meets the layer beneath.
    // Size is tested before the pop: two layers leave BLOCK, one leaves EMPTY.
    world().Destroy(&layer, kBrokenLayerLifetime);
    if (block.size() > 1) type = SquareTypes::BLOCK;
    block.pop_back();
    if (block.empty()) type = SquareTypes::EMPTY;
}

}  // namespace tessera
