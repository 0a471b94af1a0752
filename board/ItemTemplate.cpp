#include "board/ItemTemplate.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/BombTemplates.h"
#include "board/Item.h"
#include "board/TimedClip.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorClips.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {
constexpr int kColorCount = 6;
// Pieces are made at 0.6 of their template size; the touch box still covers a whole cell.
constexpr float kCellSize = 1.2f;
constexpr float kPieceScale = 0.6f;
constexpr int kPieceSortingOrder = 2;
constexpr float kAppearSeconds = 0.3f;
constexpr float kDestroySeconds = 0.3f;
constexpr float kDisappearSeconds = 0.3f;
constexpr float kStopSeconds = 0.2f;
constexpr float kTipSeconds = 1.0f;
// How far a hinted piece leans towards its partner, in the board's units (a cell is 1.2).
constexpr float kTipNudge = 0.3f;

// Picture names the front ends draw: "piece/<colour>" with "/h", "/v", "/package" and
// "/bomb" for the specials of that colour. Every piece has the same lists: they are
// built once and shared by every piece.
struct PieceLooks {
    std::vector<std::string> items;
    std::vector<StripedItem> stripedItems;
    std::vector<std::string> packageItems;
    std::vector<std::string> bombItems;
    std::vector<std::string> megaBombItems{"piece/colorbomb"};
    std::vector<std::string> ingredientItems{"piece/ingredient1", "piece/ingredient2"};
};

PieceLooks BuildLooks() {
    PieceLooks looks;
    for (int color = 0; color < kColorCount; ++color) {
        const std::string base = "piece/" + std::to_string(color);
        looks.items.push_back(base);
        looks.stripedItems.push_back({base + "/h", base + "/v"});
        looks.packageItems.push_back(base + "/package");
        looks.bombItems.push_back(base + "/bomb");
    }
    return looks;
}

void FillPictures(Item& piece) {
    static const PieceLooks looks = BuildLooks();
    piece.items = ItemPictureList(looks.items);
    piece.stripedItems = ItemPictureList(looks.stripedItems);
    piece.packageItems = ItemPictureList(looks.packageItems);
    piece.bombItems = ItemPictureList(looks.bombItems);
    piece.megaBombItems = ItemPictureList(looks.megaBombItems);
    piece.ingredientItems = ItemPictureList(looks.ingredientItems);
}

// The appear clip plays when the piece is made and after every change of kind; its end
// tells the piece it has appeared. The destroy clip's end signals every destroyed plain
// piece, whether or not an explosion of the pool was free for it. Their keys are the look
// alone: a pop with a small overshoot, a swell that fades, a landing squash, and the hint's
// wiggle that pulses twice and leans the way the hint aims it (Animator::offsetScale).
std::shared_ptr<const AnimatorClips> BuildPieceClips() {
    auto clips = std::make_shared<AnimatorClips>();
    clips->Add(TimedClip("appear", kAppearSeconds, "SetAppeared")
                   .AddScaleKey(0.0f, 0.0f)
                   .AddScaleKey(kAppearSeconds * 0.65f, 1.15f, Ease::Out)
                   .AddScaleKey(kAppearSeconds, 1.0f, Ease::InOut));
    clips->Add(TimedClip("destroy", kDestroySeconds, "SetAnimationDestroyingFinished")
                   .AddScaleKey(0.0f, 1.0f)
                   .AddScaleKey(kDestroySeconds, 1.3f, Ease::Out)
                   .AddAlphaKey(kDestroySeconds * 0.3f, 1.0f)
                   .AddAlphaKey(kDestroySeconds, 0.0f));
    clips->Add(TimedClip("disAppear", kDisappearSeconds)
                   .AddScaleKey(0.0f, 1.0f)
                   .AddScaleKey(kDisappearSeconds, 0.5f, Ease::In)
                   .AddAlphaKey(0.0f, 1.0f)
                   .AddAlphaKey(kDisappearSeconds, 0.0f, Ease::In));
    clips->Add(TimedClip("stop", kStopSeconds)
                   .AddScaleKey(0.0f, {1.0f, 1.0f, 1.0f})
                   .AddScaleKey(kStopSeconds * 0.35f, {1.12f, 0.86f, 1.0f}, Ease::Out)
                   .AddScaleKey(kStopSeconds, {1.0f, 1.0f, 1.0f}, Ease::OutBack));
    AnimationClip tip = TimedClip("tip", kTipSeconds);
    for (int pulse = 0; pulse < 2; ++pulse) {
        const float start = kTipSeconds * 0.5f * static_cast<float>(pulse);
        const float quarter = kTipSeconds * 0.125f;
        // Towards the other piece of the move and back: the hint aims each piece's offsets.
        tip.AddOffsetKey(start, Vector3::zero())
            .AddOffsetKey(start + quarter * 1.5f, {kTipNudge, kTipNudge, 0.0f}, Ease::Out)
            .AddOffsetKey(start + quarter * 4.0f, Vector3::zero(), Ease::InOut);
        tip.AddScaleKey(start, 1.0f)
            .AddScaleKey(start + quarter * 1.5f, 1.25f, Ease::Out)
            .AddScaleKey(start + quarter * 4.0f, 1.0f, Ease::InOut)
            .AddRotationKey(start, 0.0f)
            .AddRotationKey(start + quarter, 14.0f, Ease::Out)
            .AddRotationKey(start + quarter * 2.0f, -14.0f, Ease::InOut)
            .AddRotationKey(start + quarter * 3.0f, 8.0f, Ease::InOut)
            .AddRotationKey(start + quarter * 4.0f, 0.0f, Ease::Out);
    }
    clips->Add(std::move(tip));
    for (const char* trigger : {"appear", "destroy", "disAppear", "stop", "tip"})
        clips->MapTrigger(trigger, trigger);
    return clips;
}

// Every piece plays the same clips: they are built once and shared.
Animator& AddAnimator(GameObject& object) {
    static const std::shared_ptr<const AnimatorClips> clips = BuildPieceClips();
    auto& animator = object.AddComponent<Animator>();
    animator.UseClips(clips);
    animator.Play("appear");
    return animator;
}

GameObject* MakeItem(World& world) {
    GameObject* object = world.CreateGameObject("Item");
    object->SetTag("Item");
    auto& renderer = object->AddComponent<SpriteRenderer>("piece/0");
    renderer.sortingOrder = kPieceSortingOrder;
    const float touchSize = kCellSize / kPieceScale;
    object->AddComponent<Collider2D>(Vector2{touchSize, touchSize});
    Animator& animator = AddAnimator(*object);
    auto& piece = object->AddComponent<Item>();
    piece.sprRenderer = &renderer;
    piece.anim = &animator;
    FillPictures(piece);
    piece.bombSelectionPrefab = kBombSelectionPrefab;
    return object;
}
}  // namespace

void RegisterItemTemplate(World& world) {
    world.RegisterTemplate("Prefabs/Item", MakeItem);
    RegisterBombTemplates(world);
}

}  // namespace tessera
