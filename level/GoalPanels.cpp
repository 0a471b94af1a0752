/*
 * Creates the goal objects of the top bar and the captions for a completed level. The four goal
 * panels start hidden and share one position, so showing a goal means turning on the ones wanted
 * and leaving the others off. BuildTopBar stores handles to the panels and stars in the
 * controller, together with the icon list that goal slots are drawn from.
 */
#include "level/GoalPanels.h"

#include <array>
#include <string>
#include <utility>

#include "level/LevelManager.h"
#include "platform/engine/FillBar.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// Interface units on a 1080 x 1920 canvas, the top bar along its upper edge.
constexpr Vector3 kGoalPanelPosition{270.0f, 840.0f, 0.0f};
constexpr Vector3 kScoreBarPosition{-250.0f, 760.0f, 0.0f};
constexpr Vector2 kScoreBarSize{400.0f, 36.0f};
constexpr Vector2 kIconSize{96.0f, 96.0f};
constexpr Vector2 kStarSize{56.0f, 56.0f};
constexpr Vector2 kCaptionSize{900.0f, 300.0f};
constexpr int kPieceColours = 6;

// Sets the size but not the position, which callers set on the returned object where they need
// one.
GameObject* Picture(World& world, std::string name, GameObject& parent, std::string picture, Vector2 size) {
    GameObject* object = world.CreateGameObject(std::move(name), &parent);
    object->AddComponent<SpriteRenderer>(std::move(picture));
    object->transform().sizeDelta = size;
    return object;
}

// Hands back the same object, so a creation call can be wrapped and its result still used.
GameObject* Hidden(GameObject* object) {
    object->SetActive(false);
    return object;
}

// Icon k shows ingredient kind k; icon c + 2 the pieces of CollectItems value c.
std::vector<std::string> GoalIcons() {
    // One entry stands ahead of the ingredient pictures, so kinds 1 and 2 land on indices 1 and 2.
    // The six colours follow from index 3: CollectItems value 1 gives 1 + 2 = 3, which is
    // "piece/0". Changing this order breaks the offset used when slots are shown.
    std::vector<std::string> icons{"", "piece/ingredient1", "piece/ingredient2"};
    for (int color = 0; color < kPieceColours; ++color) icons.push_back("piece/" + std::to_string(color));
    return icons;
}

}  // namespace

void GoalPanels::BuildTopBar(World& world, GameObject& panel, LevelManager& controller) {
    GameObject* ingredients = Hidden(world.CreateGameObject("IngrTarget", &panel));
    ingredients->transform().localPosition = kGoalPanelPosition;
    // GoalPanelView looks these two up by name and swaps in the level's own pictures, so the names
    // must stay in step.
    Picture(world, "Ingr1", *ingredients, "piece/0", kIconSize);
    Picture(world, "Ingr2", *ingredients, "piece/1", kIconSize);
    GameObject* blocks = Hidden(Picture(world, "BlocksTarget", panel, "block/single", kIconSize));
    GameObject* score = Hidden(Picture(world, "ScoreTarget", panel, "ui/star", kIconSize));
    GameObject* bombs = Hidden(Picture(world, "BombsTarget", panel, "piece/0/bomb", kIconSize));
    for (GameObject* single : {blocks, score, bombs}) single->transform().localPosition = kGoalPanelPosition;
    controller.ingrObject = ingredients->handle();
    controller.blocksObject = blocks->handle();
    controller.scoreTargetObject = score->handle();
    controller.bombsTargetObject = bombs->handle();
    controller.ingrediendSprites = GoalIcons();

    GameObject* bar = Picture(world, "ProgressBar", panel, "ui/bar_fill", kScoreBarSize);
    bar->transform().localPosition = kScoreBarPosition;
    bar->AddComponent<FillBar>().SetFillAmount(0.0f);
    // Pointers to the controller's fields let the loop below store each star's handle in its own
    // field.
    const std::array<GameObjectHandle*, 3> indicators{&controller.star1Anim, &controller.star2Anim,
                                                      &controller.star3Anim};
    for (std::size_t i = 0; i < indicators.size(); ++i) {
        GameObject* star = Hidden(Picture(world, "Star" + std::to_string(i + 1), *bar, "ui/star", kStarSize));
        // Spreads the stars over thirds of the bar, measured from its middle. With a width of 400,
        // star 1 stands at 400 * (1/3 - 0.5), about -67, star 2 at about 67 and star 3 at 200, the
        // right end.
        star->transform().localPosition.x = kScoreBarSize.x * (static_cast<float>(i + 1) / 3.0f - 0.5f);
        *indicators[i] = star->handle();
    }
}

void GoalPanels::BuildCompletionCaptions(World& world, GameObject& canvas) {
    Hidden(world.CreateGameObject("CompleteLabel", &canvas))->AddComponent<TextLabel>("Level complete!");
    Hidden(Picture(world, "PreCompleteBanner", canvas, "ui/ribbon", kCaptionSize));
}

}  // namespace tessera
