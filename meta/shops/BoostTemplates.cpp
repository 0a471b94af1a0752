/*
 * Registers the boost effects as templates that are built in code when their path is instantiated.
 * A tap tool's clip drives its BoostAnimation through two events, the burst at 0.3 s and the
 * board's reaction at 0.6 s. The colour change's burst in turn instantiates the circle registered
 * here, so the paths must match on both sides.
 */
#include "meta/shops/BoostTemplates.h"

#include <string>
#include <utility>

#include "meta/settings/ComfortSettings.h"
#include "meta/shops/BoostAnimation.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// The tool drops onto the piece, bursts half-way and the board reacts at the end.
constexpr float kToolSeconds = 0.6f;
constexpr float kBurstAt = 0.3f;
// BoostAnimation destroys the circle after the same 0.4 s; a longer clip here would be cut off
// before it has faded.
constexpr float kCircleSeconds = 0.4f;

// `name` names both the object and its clip, and BoostAnimation recognises the colour change by
// the object's name. `square` is still unset on return, so it has to be assigned before the burst
// event for the effect to reach a cell.
GameObject* MakeTapTool(World& world, const std::string& name, std::string picture, BoostType kind) {
    GameObject* effect = world.CreateGameObject(name);
    effect->AddComponent<SpriteRenderer>(std::move(picture));
    effect->AddComponent<BoostAnimation>();
    auto& animator = effect->AddComponent<Animator>();
    // Drops in from above the piece, lands at the burst and swells away.
    animator.AddClip(AnimationClip(name, kToolSeconds)
                         .AddOffsetKey(0.0f, {0.0f, 2.5f, 0.0f})
                         .AddOffsetKey(kBurstAt, {0.0f, 0.0f, 0.0f}, Ease::In)
                         .AddScaleKey(kBurstAt, 1.0f)
                         .AddScaleKey(kToolSeconds, 1.8f, Ease::Out)
                         .AddAlphaKey(kBurstAt, 1.0f)
                         .AddAlphaKey(kToolSeconds, 0.0f)
                         .AddEvent(kBurstAt, BoostAnimation::kShowEffect)
                         .AddEvent(kToolSeconds, BoostAnimation::FinishedOperation(kind)));
    animator.Play(name);
    return effect;
}

GameObject* MakeCircleExplosion(World& world) {
    GameObject* circle = world.CreateGameObject("CircleExpl");
    circle->AddComponent<SpriteRenderer>("effect/circle");
    auto& animator = circle->AddComponent<Animator>();
    // The ring grows from 0.2 to 2.2 times its size while it fades to nothing.
    animator.AddClip(AnimationClip("expand", kCircleSeconds)
                         .AddScaleKey(0.0f, 0.2f)
                         .AddScaleKey(kCircleSeconds, 2.2f, Ease::Out)
                         .AddAlphaKey(0.0f, 1.0f)
                         .AddAlphaKey(kCircleSeconds, 0.0f, Ease::In));
    animator.Play("expand");
    ComfortSettings::Soften(*circle);
    return circle;
}

}  // namespace

void RegisterBoostTemplates(World& world) {
    // The kind must be one for which BoostAnimation::Awake registers a finishing operation, or the
    // clip's last event has no operation to match.
    world.RegisterTemplate("Prefabs/Effects/bomb",
                           [](World& w) { return MakeTapTool(w, "bomb", "effect/bomb", BoostType::Bomb); });
    world.RegisterTemplate("Prefabs/Effects/random_color_item", [](World& w) {
        return MakeTapTool(w, "random_color_item", "effect/colour_change", BoostType::Random_color);
    });
    world.RegisterTemplate("Prefabs/Effects/CircleExpl", MakeCircleExplosion);
}

}  // namespace tessera
