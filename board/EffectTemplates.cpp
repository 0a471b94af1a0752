#include "board/EffectTemplates.h"

#include <string>
#include <utility>

#include "board/FloatingScore.h"
#include "board/ItemAnimEvents.h"
#include "board/TimedClip.h"
#include "meta/ComfortSettings.h"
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
    animator.AddClip(TimedClip("explode", kExplosionSeconds, "SetAnimationDestroyingFinished"));
    animator.AddClip(TimedClip("stop", 0.0f));
    animator.MapTrigger("stop", "stop");
    animator.SetInteger("color", kNoColor);
    explosion->AddComponent<ItemAnimEvents>();
    return explosion;
}

// A one-shot effect that plays its clip as soon as it is made.
GameObject* MakePlayingEffect(World& world, std::string name, std::string picture, std::string clip) {
    GameObject* effect = MakeEffect(world, std::move(name), std::move(picture));
    auto& animator = effect->AddComponent<Animator>();
    animator.AddClip(TimedClip(clip, kEffectSeconds));
    animator.Play(clip);
    ComfortSettings::Soften(*effect);
    return effect;
}

// The five-seconds marker rides on its piece until the piece goes; then it flies off.
GameObject* MakeFiveSecondsMarker(World& world) {
    GameObject* marker = MakeEffect(world, "5sec", "piece/5sec");
    marker->AddComponent<Animator>().AddClip(TimedClip("5secfly", kEffectSeconds));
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
        return MakePlayingEffect(w, "Firework", "effect/firework", "burst");
    });
    world.RegisterTemplate("Prefabs/Effects/Replace", [](World& w) {
        return MakePlayingEffect(w, "Replace", "effect/replace", "sparkle");
    });
    world.RegisterTemplate("Prefabs/Effects/StripesEffect", [](World& w) {
        return MakePlayingEffect(w, "StripesEffect", "effect/stripes", "sweep");
    });
    world.RegisterTemplate("Prefabs/5sec", MakeFiveSecondsMarker);
    world.RegisterTemplate("Prefabs/PopupScore", MakePopupScore);
}

}  // namespace tessera
