/*
 * Hangs labels and pictures onto scene objects that already exist. Anchors are looked up by name,
 * and an anchor that is not found is skipped along with what would hang under it. Build runs the
 * top bar first, then the pre-play panel and start menu found through their canvases, and the map
 * counters last. The small helpers each return the object they made or changed, so calls can be
 * nested with one object as the parent of the next. Handles of goal groups and star markers are
 * stored in the PrePlay and ProgressBarScript components.
 */
#include "level/HudScene.h"

#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "level/Counter_.h"
#include "level/LevelManager.h"
#include "level/MovesLabel.h"
#include "level/PrePlay.h"
#include "level/ProgressBarScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// Interface units on the 1080 x 1920 canvas.
constexpr Vector3 kLimitAt{-340.0f, 765.0f, 0.0f};
constexpr Vector3 kLimitIconAt{-340.0f, 880.0f, 0.0f};
constexpr Vector3 kScoreAt{0.0f, 820.0f, 0.0f};
// Counted from the goal's icon, because the label is the icon's child.
constexpr Vector3 kGoalCountOffset{0.0f, -78.0f, 0.0f};
// The size Picture gives to what it makes; panels and star markers overwrite it afterwards.
constexpr Vector2 kIconSize{96.0f, 96.0f};
constexpr Vector2 kBarStarSize{56.0f, 56.0f};
constexpr Vector2 kPanelSize{900.0f, 700.0f};
// The ingredient group and the three single goals share this one spot, and each is built hidden.
constexpr Vector3 kPrePlayGoalAt{0.0f, 60.0f, 0.0f};
constexpr Vector3 kDescriptionAt{0.0f, -180.0f, 0.0f};
constexpr Vector3 kBestScoreAt{0.0f, 120.0f, 0.0f};
constexpr Vector3 kLifesAt{-380.0f, 880.0f, 0.0f};
constexpr Vector3 kGemsAt{380.0f, 880.0f, 0.0f};
// Counted from the icon: "Lifes" lands at x = -380 + 70 = -310 in the map's canvas.
constexpr Vector3 kPurseCountOffset{70.0f, 0.0f, 0.0f};

// The position is local, so it is measured from the parent's origin.
GameObject& Child(World& world, std::string name, GameObject& parent, Vector3 at) {
    GameObject* child = world.CreateGameObject(std::move(name), &parent);
    child->transform().localPosition = at;
    return *child;
}

// A caller that wants another size must set sizeDelta after this call, since the icon size is
// written here.
GameObject& Picture(World& world, std::string name, GameObject& parent, std::string picture, Vector3 at) {
    GameObject& child = Child(world, std::move(name), parent, at);
    child.AddComponent<SpriteRenderer>(std::move(picture)).sortingLayer = "UI";
    child.transform().sizeDelta = kIconSize;
    return child;
}

// A label named after what it counts.
GameObject& Counter(World& world, std::string name, GameObject& parent, Vector3 at) {
    GameObject& label = Child(world, std::move(name), parent, at);
    label.AddComponent<TextLabel>();
    label.AddComponent<Counter_>();
    return label;
}

// Returns the same object so it can wrap a creating call; children can still be added once it is
// inactive.
GameObject& Hidden(GameObject& object) {
    object.SetActive(false);
    return object;
}

}  // namespace

void HudScene::Build(World& world, LevelManager& controller, GameObject& panel, GameObject& map) {
    BuildTopBar(world, panel);
    if (GameObject* canvas = world.Find("Canvas")) {
        if (GameObject* prePlay = canvas->Find("PrePlay")) BuildPrePlay(world, *prePlay, controller);
    }
    if (GameObject* menus = world.Find("CanvasGlobal")) {
        // The label hangs under the menu's Image, so its offset is measured from that picture.
        if (GameObject* startMenu = menus->Find("MenuPlay/Image"))
            Counter(world, "BestScore", *startMenu, kBestScoreAt);
    }
    BuildMapCounters(world, map);
}

void HudScene::BuildTopBar(World& world, GameObject& panel) {
    Counter(world, "Limit", panel, kLimitAt);
    // The icon starts with the same picture as the first entry of the sprites list, so the two
    // names must be changed together.
    Picture(world, "LimitIcon", panel, "ui/hand", kLimitIconAt).AddComponent<MovesLabel>().sprites = {
        "ui/hand", "piece/5sec"};
    Counter(world, "Score", panel, kScoreAt);
    // Held as std::string because adding two plain literals would not compile. Slot "1" puts
    // "TargetIngr1" under "IngrTarget/Ingr1".
    for (const std::string slot : {"1", "2"}) {
        if (GameObject* icon = panel.Find("IngrTarget/Ingr" + slot))
            Counter(world, "TargetIngr" + slot, *icon, kGoalCountOffset);
    }
    // In each pair the first name is the goal object to look up and the second is the label to
    // create under it.
    for (const auto& [goal, counter] :
         {std::pair{"BlocksTarget", "TargetBlocks"}, std::pair{"BombsTarget", "TargetBombs"},
          std::pair{"ScoreTarget", "TargetScore"}}) {
        if (GameObject* object = panel.Find(goal)) Counter(world, counter, *object, kGoalCountOffset);
    }
    if (GameObject* bar = panel.Find("ProgressBar")) BuildScoreBar(world, *bar);
}

// Each star indicator of the bar moves into a marker of its own, which the bar places at
// its threshold; the indicator lights up inside it.
void HudScene::BuildScoreBar(World& world, GameObject& bar) {
    auto& script = bar.AddComponent<ProgressBarScript>();
    for (std::size_t i = 0; i < script.stars.size(); ++i) {
        GameObject* lit = bar.Find("Star" + std::to_string(i + 1));
        // A missing star leaves its entry in stars as it was, and the remaining stars are still
        // handled.
        if (!lit) continue;
        // The marker takes the star's place in the bar, so the star's position must be read before
        // it is reset below.
        GameObject& marker = Picture(world, "StarMarker" + std::to_string(i + 1), bar, "ui/star_empty",
                                     lit->transform().localPosition);
        marker.transform().sizeDelta = kBarStarSize;
        lit->SetParent(&marker);
        // The position now counts from the marker, so zero centres the star on it whatever its
        // offset in the bar was.
        lit->transform().localPosition = Vector3::zero();
        // The handle is the marker's, not the star's, so moving it carries the lit star along.
        script.stars[i] = marker.handle();
    }
}

void HudScene::BuildPrePlay(World& world, GameObject& prePlay, const LevelManager& controller) {
    GameObject& image = Picture(world, "Image", prePlay, "ui/panel", Vector3::zero());
    image.transform().sizeDelta = kPanelSize;
    auto& goals = prePlay.AddComponent<PrePlay>();
    GameObject& ingredients = Hidden(Child(world, "IngrTarget", image, kPrePlayGoalAt));
    for (int slot = 1; slot <= 2; ++slot) {
        // Slot numbers index the sprites directly: slot 1 takes entry 1, and entry 0 is not used.
        // With only two entries, slot 2 fails the bounds check instead of reading past the end.
        const std::size_t first = static_cast<std::size_t>(slot);
        GameObject& icon =
            Picture(world, "Ingr" + std::to_string(slot), ingredients,
                    first < controller.ingrediendSprites.size() ? controller.ingrediendSprites[first] : "",
                    Vector3::zero());
        // The top bar uses the same label names, so a search by name must start from the right
        // parent.
        Counter(world, "TargetIngr" + std::to_string(slot), icon, kGoalCountOffset);
    }
    goals.ingrObject = ingredients.handle();
    // Each row gives the goal's name, picture and label name, and the PrePlay field that receives
    // its handle.
    const std::array<std::tuple<const char*, const char*, const char*, GameObjectHandle*>, 3> singles{
        std::tuple{"BlocksTarget", "block/single", "TargetBlocks", &goals.blocksObject},
        std::tuple{"ScoreTarget", "ui/star", "TargetScore", &goals.scoreTargetObject},
        std::tuple{"BombsTarget", "piece/0/bomb", "TargetBombs", &goals.bombTargetObject}};
    for (const auto& [name, picture, counter, handle] : singles) {
        GameObject& goal = Hidden(Picture(world, name, image, picture, kPrePlayGoalAt));
        Counter(world, counter, goal, kGoalCountOffset);
        *handle = goal.handle();
    }
    // Unlike the goals above, the text is not hidden.
    Counter(world, "TargetDescription1", image, kDescriptionAt);
}

// Over the map, in a canvas of its own, so they scroll with nothing and leave with the map.
void HudScene::BuildMapCounters(World& world, GameObject& map) {
    GameObject& canvas = Child(world, "CanvasMap", map, Vector3::zero());
    // The inner call makes the icon first and its result becomes the label's parent.
    Counter(world, "Lifes", Picture(world, "Life", canvas, "ui/heart", kLifesAt), kPurseCountOffset);
    Counter(world, "Gems", Picture(world, "Gem", canvas, "ui/gem", kGemsAt), kPurseCountOffset);
}

}  // namespace tessera
