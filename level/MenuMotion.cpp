/*
 * Gives the pop-up menus their opening motion through animators and clips built in code. Apply
 * walks the direct children of two canvases, takes those with an AnimationManager as menus, and
 * has AddDrop and AddStarPops attach the clips. Objects that already have an Animator are passed
 * over, so a second Apply adds nothing to the ones done before.
 */
#include "level/MenuMotion.h"

#include <string>
#include <utility>

#include "meta/menus/AnimationManager.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr const char* kDropClip = "drop";
constexpr float kDropSeconds = 0.32f;
constexpr float kDropHeight = 260.0f;
constexpr float kFadeSeconds = 0.12f;
constexpr const char* kPopClip = "pop";
constexpr float kPopSeconds = 0.35f;
constexpr float kPopGrowth = 2.2f;
constexpr float kPopTurn = -120.0f;

Animator& ShownAnimator(GameObject& object, AnimationClip clip) {
    auto& animator = object.AddComponent<Animator>();
    // The name is copied before the clip is moved from on the next line; after that it could no
    // longer be relied on.
    animator.playOnEnable = clip.name;
    animator.AddClip(std::move(clip));
    return animator;
}

}  // namespace

void MenuMotion::Apply(World& world) {
    for (const char* canvasName : {"CanvasGlobal", "Canvas"}) {
        GameObject* canvas = world.Find(canvasName);
        if (canvas == nullptr) continue;
        for (GameObject* menu : canvas->children()) {
            if (menu->GetComponent<AnimationManager>() == nullptr) continue;
            // A menu's own animator rules out the drop only; its stars still get their pops.
            if (menu->GetComponent<Animator>() == nullptr) AddDrop(*menu);
            AddStarPops(*menu);
        }
    }
}

void MenuMotion::AddDrop(GameObject& menu) {
    GameObject* panel = menu.Find("Image");
    if (panel == nullptr || panel->GetComponent<Animator>() != nullptr) return;
    // The panel starts 260 above its place and invisible, is opaque after 0.12 s and lands at 0.32
    // s, so the fade is over well before the movement.
    ShownAnimator(*panel, AnimationClip(kDropClip, kDropSeconds)
                              .AddOffsetKey(0.0f, {0.0f, kDropHeight, 0.0f})
                              .AddOffsetKey(kDropSeconds, {0.0f, 0.0f, 0.0f}, Ease::OutBack)
                              .AddAlphaKey(0.0f, 0.0f)
                              .AddAlphaKey(kFadeSeconds, 1.0f));
}

void MenuMotion::AddStarPops(GameObject& menu) {
    for (int star = 1; star <= 3; ++star) {
        GameObject* picture = menu.Find("Image/Star" + std::to_string(star));
        if (picture == nullptr || picture->GetComponent<Animator>() != nullptr) continue;
        // A star starts at 2.2 times its size, turned and invisible. It is opaque at 0.35 * 0.4 =
        // 0.14 s and reaches its resting size and angle together at 0.35 s.
        ShownAnimator(*picture, AnimationClip(kPopClip, kPopSeconds)
                                    .AddScaleKey(0.0f, kPopGrowth)
                                    .AddScaleKey(kPopSeconds, 1.0f, Ease::OutBack)
                                    .AddRotationKey(0.0f, kPopTurn)
                                    .AddRotationKey(kPopSeconds, 0.0f, Ease::Out)
                                    .AddAlphaKey(0.0f, 0.0f)
                                    .AddAlphaKey(kPopSeconds * 0.4f, 1.0f));
    }
}

}  // namespace tessera
