#include "board/EffectTemplates.h"

#include <string>
#include <utility>

#include "board/FloatingScore.h"
#include "board/ItemAnimEvents.h"
#include "board/TimedClip.h"
#include "meta/settings/ComfortSettings.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {
constexpr float kExplosionSeconds = 0.3f;
constexpr float kEffectSeconds = 1.0f;
// The explosion's colour parameter when it shows no piece's colour.
constexpr int kNoColor = 10;
constexpr int kEffectSortingOrder = 3;

GameObject* MakeEffect(World& world, std::string name, std::string picture) {
    GameObject* effect = world.CreateGameObject(std::move(name));
    effect->AddComponent<SpriteRenderer>(std::move(picture)).sortingOrder = kEffectSortingOrder;
    return effect;
}

// A pooled explosion: hidden until the pool hands it out; the end of its clip tells the
// piece it was given to that the destroy animation is over.
GameObject* MakeItemExplosion(World& world) {
    GameObject* explosion = MakeEffect(world, "ItemExpl", "effect/explosion");
    explosion->GetComponent<SpriteRenderer>()->enabled(false);
    auto& animator = explosion->AddComponent<Animator>();
    animator.AddClip(TimedClip("explode", kExplosionSeconds, "SetAnimationDestroyingFinished")
                         .AddScaleKey(0.0f, 0.4f)
                         .AddScaleKey(kExplosionSeconds, 1.1f, Ease::Out)
                         .AddAlphaKey(kExplosionSeconds * 0.4f, 1.0f)
                         .AddAlphaKey(kExplosionSeconds, 0.0f));
    animator.AddClip(TimedClip("stop", 0.0f));
    animator.MapTrigger("stop", "stop");
    animator.SetInteger("color", kNoColor);
    explosion->AddComponent<ItemAnimEvents>();
    return explosion;
}

// A one-shot effect that plays its clip as soon as it is made.
GameObject* MakePlayingEffect(World& world, std::string name, std::string picture, AnimationClip clip) {
    GameObject* effect = MakeEffect(world, std::move(name), std::move(picture));
    auto& animator = effect->AddComponent<Animator>();
    const std::string playing = clip.name;
    animator.AddClip(std::move(clip));
    animator.Play(playing);
    ComfortSettings::Soften(*effect);
    return effect;
}

// Sparks and light grow out of their cell and fade well before the effect object goes.
AnimationClip Burst(std::string name, float from, float to) {
    return TimedClip(std::move(name), kEffectSeconds)
        .AddScaleKey(0.0f, from)
        .AddScaleKey(kEffectSeconds * 0.45f, to, Ease::Out)
        .AddAlphaKey(kEffectSeconds * 0.15f, 1.0f)
        .AddAlphaKey(kEffectSeconds * 0.5f, 0.0f, Ease::In);
}

// A stripe's beam shoots out along its line, then thins away.
AnimationClip Sweep() {
    return TimedClip("sweep", kEffectSeconds)
        .AddScaleKey(0.0f, {0.2f, 1.0f, 1.0f})
        .AddScaleKey(kEffectSeconds * 0.25f, {2.2f, 1.0f, 1.0f}, Ease::Out)
        .AddScaleKey(kEffectSeconds * 0.5f, {2.4f, 0.2f, 1.0f}, Ease::In)
        .AddAlphaKey(kEffectSeconds * 0.3f, 1.0f)
        .AddAlphaKey(kEffectSeconds * 0.5f, 0.0f);
}

// The five-seconds marker rides on its piece until the piece goes; then it flies off.
GameObject* MakeFiveSecondsMarker(World& world) {
    GameObject* marker = MakeEffect(world, "5sec", "piece/5sec");
    marker->AddComponent<Animator>().AddClip(
        TimedClip("5secfly", kEffectSeconds)
            .AddOffsetKey(0.0f, {0.0f, 0.0f, 0.0f})
            .AddOffsetKey(kEffectSeconds * 0.6f, {0.0f, 1.5f, 0.0f}, Ease::Out)
            .AddScaleKey(0.0f, 1.0f)
            .AddScaleKey(kEffectSeconds * 0.3f, 1.6f, Ease::Out)
            .AddAlphaKey(kEffectSeconds * 0.3f, 1.0f)
            .AddAlphaKey(kEffectSeconds * 0.6f, 0.0f));
    return marker;
}

GameObject* MakePopupScore(World& world) {
    GameObject* popup = world.CreateGameObject("PopupScore");
    auto& label = popup->AddComponent<TextLabel>("0");
    label.outline = true;
    popup->AddComponent<FloatingScore>();
    return popup;
}
}  // namespace

void RegisterEffectTemplates(World& world) {
    world.RegisterTemplate("Prefabs/Effects/ItemExpl", MakeItemExplosion);
    world.RegisterTemplate("Prefabs/Effects/Firework", [](World& w) {
        return MakePlayingEffect(w, "Firework", "effect/firework", Burst("burst", 0.3f, 1.4f));
    });
    world.RegisterTemplate("Prefabs/Effects/Replace", [](World& w) {
        return MakePlayingEffect(w, "Replace", "effect/replace", Burst("sparkle", 0.5f, 1.3f));
    });
    world.RegisterTemplate("Prefabs/Effects/StripesEffect", [](World& w) {
        return MakePlayingEffect(w, "StripesEffect", "effect/stripes", Sweep());
    });
    world.RegisterTemplate("Prefabs/5sec", MakeFiveSecondsMarker);
    world.RegisterTemplate("Prefabs/PopupScore", MakePopupScore);
}

}  // namespace tessera
