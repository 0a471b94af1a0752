#include <string>

#include "level/GameSceneLayout.h"
#include "level/GameSceneLayoutKit.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

using Kit = GameSceneLayoutKit;

// The bars keep clear of the tallest board the camera fit allows: it reaches 563 units
// above and below the canvas centre.
constexpr Vector2 kTopBarAt{0.0f, 790.0f};
// Centred at 790 and 320 high, the bar runs from 630 to 950. That leaves 67 units above the
// board's reach of 563 and 10 below the canvas edge at 960.
constexpr Vector2 kTopBarSize{1040.0f, 320.0f};
constexpr Vector2 kBottomBarAt{0.0f, -800.0f};
// Centred at -800 and 280 high, it runs from -660 to -940: 97 units clear of the board and 20 from
// the canvas edge.
constexpr Vector2 kBottomBarSize{1040.0f, 280.0f};
// The plates take -2 and the score track -1, so on a shared layer the track lies over its plate
// and still under parts of order 0.
constexpr int kUnderEverything = -2;
constexpr int kUnderTheBar = -1;

// Three columns in the top bar: the limit, the score, the goal.
constexpr float kLimitX = -340.0f;
constexpr float kGoalX = 340.0f;
constexpr float kCaptionY = 900.0f;
constexpr float kValueY = 775.0f;
constexpr int kCaptionSize = 40;
constexpr int kLimitSize = 120;
constexpr int kScoreSize = 64;
constexpr int kGoalCountSize = 48;
constexpr Vector2 kLimitIconSize{72.0f, 72.0f};
constexpr Vector2 kScoreAt{0.0f, 820.0f};
// The bar ends short of the goal column: the first of two goal icons lies 105 units left of
// it, and the last star mark at the bar's end must stay in view.
constexpr Vector2 kScoreBarAt{-25.0f, 730.0f};
constexpr Vector2 kScoreBarSize{330.0f, 46.0f};
constexpr Vector2 kBarStarSize{70.0f, 70.0f};
constexpr Vector2 kGoalIconSize{120.0f, 120.0f};
constexpr Vector2 kIngredientIconSize{104.0f, 104.0f};
constexpr Vector2 kGoalCountOffset{0.0f, -78.0f};
// With a width of 84 the left edge falls at -478 - 42 = -520, the same as the left edge of the
// 1040 wide top bar. The upper edge is at 940, just inside the bar's 950.
constexpr Vector2 kPauseAt{-478.0f, 898.0f};
constexpr Vector2 kPauseSize{84.0f, 84.0f};

constexpr int kPauseMarkSize = 44;
constexpr Vector2 kBannerSize{1000.0f, 300.0f};
constexpr int kCompleteSize = 96;

constexpr float kBoostSize = 170.0f;
// The stock badge sits on the button's lower right corner.
constexpr float kBadgeCorner = 0.36f;
constexpr Vector2 kBadgeSize{68.0f, 68.0f};
constexpr int kBadgeCountSize = 40;
// Must exceed the button size: 220 - 170 leaves a gap of 50 between neighbours.
constexpr float kBoostSpacing = 220.0f;

// The offset is measured from the icon's centre. Under a 120 unit icon, whose lower edge is at
// -60, the count's centre lies 18 units below the edge; under a 104 unit ingredient it is 26.
void DressGoalCount(GameObject* counter) {
    Kit::Place(counter, kGoalCountOffset);
    Kit::Style(counter, kGoalCountSize, Color::white(), Kit::kCounterOutline);
}

}  // namespace

void GameSceneLayout::DressTopBar(GameObject& panel) {
    GameObject* canvas = panel.parent();
    if (canvas == nullptr) return;
    Kit::Decoration(*canvas, "TopBar", "ui/panel", kTopBarAt, kTopBarSize, kUnderEverything, Kit::kBarTint);
    Kit::Caption(panel, "GoalCaption", "Goal", {kGoalX, kCaptionY}, kCaptionSize, Color::white());
    Kit::Caption(panel, "ScoreCaption", "Score", {0.0f, kCaptionY}, kCaptionSize, Color::white());

    if (GameObject* limit = panel.Find("Limit")) {
        Kit::Place(limit, {kLimitX, kValueY - 10.0f});
        Kit::Style(limit, kLimitSize, Color::white(), Kit::kCounterOutline);
    }
    if (GameObject* icon = panel.Find("LimitIcon")) Kit::Place(icon, {kLimitX, kCaptionY}, kLimitIconSize);
    if (GameObject* score = panel.Find("Score")) {
        Kit::Place(score, kScoreAt);
        Kit::Style(score, kScoreSize, Color::white(), Kit::kCounterOutline);
    }
    if (GameObject* bar = panel.Find("ProgressBar")) {
        Kit::Place(bar, kScoreBarAt, kScoreBarSize);
        Kit::Decoration(panel, "ProgressTrack", "ui/bar_track", kScoreBarAt, kScoreBarSize, kUnderTheBar);
        // A star may sit in a marker of its own that the bar places at its threshold.
        for (int star = 1; star <= 3; ++star) {
            const std::string number = std::to_string(star);
            GameObject* marker = bar->Find("StarMarker" + number);
            if (marker != nullptr) marker->transform().sizeDelta = kBarStarSize;
            // The last star stands at the bar's end; the others the bar places at their thresholds.
            if (marker != nullptr && star == 3) marker->transform().localPosition.x = kScoreBarSize.x * 0.5f;
            GameObject* lit = (marker != nullptr ? marker : bar)->Find("Star" + number);
            if (lit != nullptr) lit->transform().sizeDelta = kBarStarSize;
        }
    }

    const Vector2 goalAt{kGoalX, kValueY};
    if (GameObject* ingredients = panel.Find("IngrTarget")) {
        Kit::Place(ingredients, goalAt);
        for (const char* icon : {"Ingr1", "Ingr2"}) {
            if (GameObject* picture = ingredients->Find(icon))
                picture->transform().sizeDelta = kIngredientIconSize;
        }
    }
    for (const char* goal : {"BlocksTarget", "ScoreTarget", "BombsTarget"})
        Kit::Place(panel.Find(goal), goalAt, kGoalIconSize);
    // Each goal's counter lies under its icon.
    for (const char* counter :
         {"IngrTarget/Ingr1/TargetIngr1", "IngrTarget/Ingr2/TargetIngr2", "BlocksTarget/TargetBlocks",
          "BombsTarget/TargetBombs", "ScoreTarget/TargetScore"}) {
        DressGoalCount(panel.Find(counter));
    }
}

void GameSceneLayout::DressBottomBar(GameObject& levelCanvas) {
    GameObject* boosts = levelCanvas.Find("Boosts");
    if (boosts == nullptr) return;
    Kit::Decoration(levelCanvas, "BottomBar", "ui/panel", kBottomBarAt, kBottomBarSize, kUnderEverything,
                    Kit::kBarTint);
    // The two limit boosts share the first place: a level shows one of them.
    const struct {
        const char* name;
        float slot;
    } places[] = {
        {"ExtraMoves", -1.5f}, {"ExtraTime", -1.5f}, {"Bomb", -0.5f}, {"Random_color", 0.5f}, {"Hand", 1.5f}};
    for (const auto& place : places) {
        GameObject* button = boosts->Find(place.name);
        if (button == nullptr) continue;
        Kit::Place(button, {place.slot * kBoostSpacing, kBottomBarAt.y});
        DressBoostButton(*button, kBoostSize);
    }
}

// The pause button belongs to the level: on the map it would pause nothing.
void GameSceneLayout::DressPauseButton(World& world, GameObject& levelCanvas) {
    GameObject* buttons = world.Find("GUIEvents");
    GameObject* pause = buttons != nullptr ? buttons->Find("Pause") : nullptr;
    if (pause == nullptr) return;
    // The whole holder moves under the level's canvas, and the button comes along as its child.
    buttons->SetParent(&levelCanvas);
    Kit::Place(pause, kPauseAt, kPauseSize);
    TextLabel& mark = Kit::Caption(*pause, "Text", "II", Vector2::zero(), kPauseMarkSize, Color::white());
    // Caption leaves the outline alone, so it is set here by hand.
    mark.outline = true;
    mark.outlineColor = Kit::kSecondaryOutline;
}

void GameSceneLayout::DressCompletionCaptions(GameObject& canvas) {
    Kit::Place(canvas.Find("PreCompleteBanner"), Vector2::zero(), kBannerSize);
    Kit::Style(canvas.Find("CompleteLabel"), kCompleteSize, Color::white(), Kit::kPrimaryOutline);
}

void GameSceneLayout::DressBoostButton(GameObject& button, float size) {
    button.transform().sizeDelta = {size, size};
    GameObject* indicator = button.Find("Indicator");
    if (indicator == nullptr) return;
    // For a size of 170 the corner is 61.2 units right and down from the centre. The 68 unit badge
    // then reaches 95.2, about 10 past the button's edge at 85. The offset grows with the button,
    // but the badge keeps its size.
    const float corner = size * kBadgeCorner;
    Kit::Place(indicator, {corner, -corner});
    if (GameObject* badge = indicator->Find("Image")) {
        if (auto* picture = badge->GetComponent<SpriteRenderer>()) picture->sprite = "ui/button_primary";
        badge->transform().sizeDelta = kBadgeSize;
        Kit::Style(badge->Find("Count"), kBadgeCountSize, Color::white(), Kit::kPrimaryOutline);
    }
    if (GameObject* plus = indicator->Find("Plus")) plus->transform().sizeDelta = kBadgeSize;
}

}  // namespace tessera
