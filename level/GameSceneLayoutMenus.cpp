/*
 * Turns the bare menus under two canvases into finished panels: a menu listed in kLooks gets a
 * sorting layer, a dimming, a sized panel and a ribbon with its title, and then its buttons,
 * stars, goals and prices are styled. DressMenus finds the menus, DressMenu builds the frame, and
 * DressMenuParts tries the same part steps on each, passing over parts it doesn't find. Order
 * matters: the tree is sorted before decorations with absolute orders are added, the panel is
 * sized before its height is read, and general button looks come before the special ones that
 * replace them.
 */
#include <string>
#include <string_view>

#include "level/GameSceneLayout.h"
#include "level/GameSceneLayoutKit.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

using Kit = GameSceneLayoutKit;

// Menus cover the in-level bars: their pictures sort above everything else on the
// canvases, the dimming between the two.
constexpr const char* kMenuLayer = "UI";
constexpr int kMenuOrder = 10;
// The menu's own pictures are raised by 10, so one that started at -4 or above ends at 6 or more
// and covers the dimming at 5.
constexpr int kDimmingOrder = 5;
constexpr int kOverThePanel = 1;

constexpr Vector2 kScreen{1200.0f, 2100.0f};
constexpr float kPanelWidth = 920.0f;
constexpr Vector2 kRibbonSize{820.0f, 230.0f};
constexpr Vector2 kTitleOffset{0.0f, 18.0f};
constexpr int kTitleSize = 66;
constexpr Vector2 kCloseAt{420.0f, 470.0f};
constexpr float kCloseDrop = 50.0f;
constexpr int kNameSize = 60;
// Words on a panel, in the panel's ink.
constexpr const char* kPanelWords[] = {"Line1",
                                       "Line2",
                                       "Line3",
                                       "Line4",
                                       "Line5",
                                       "Copy",
                                       "NextLife",
                                       "LifeTimer",
                                       "RefillCaption",
                                       "VideoCaption",
                                       "VideoPays",
                                       "Amount",
                                       "Caption",
                                       "Description",
                                       "SpinCd",
                                       "StarNote",
                                       "TargetDescription1"};
// The boost shop's three packs, side by side: the count over the price.
constexpr Vector2 kPackSize{270.0f, 260.0f};
constexpr float kPackSpacing = 290.0f;
constexpr float kPackY = -200.0f;
constexpr Vector2 kPackCountAt{0.0f, 55.0f};
constexpr int kPackCountSize = 72;
constexpr Vector2 kPackPriceIconAt{-50.0f, -60.0f};
constexpr Vector2 kPackPriceAt{35.0f, -60.0f};
constexpr Vector2 kShopIconAt{0.0f, 290.0f};
constexpr Vector2 kShopIconSize{170.0f, 170.0f};
constexpr Vector2 kShopNameAt{0.0f, 150.0f};
constexpr Vector2 kShopDescriptionAt{0.0f, 60.0f};
constexpr Vector2 kCloseSize{110.0f, 110.0f};
constexpr Vector2 kButtonSize{360.0f, 150.0f};
constexpr int kButtonTextSize = 56;
constexpr float kStarRowY = 250.0f;
constexpr float kStartStarRowY = 170.0f;
constexpr Vector2 kStartBestScoreAt{0.0f, 45.0f};
constexpr float kStartMenuBoostY = -70.0f;
constexpr float kStarSpacing = 210.0f;
constexpr float kMiddleStarLift = 40.0f;
constexpr Vector2 kStarSize{180.0f, 180.0f};
constexpr Vector2 kMarkSize{130.0f, 130.0f};
constexpr float kMarkCaptionDrop = 100.0f;
constexpr int kCaptionSize = 44;
constexpr int kScoreSize = 96;
constexpr float kStartBoostY = -40.0f;
constexpr float kStartBoostSpacing = 230.0f;
constexpr float kStartBoostSize = 170.0f;
constexpr Vector2 kPriceIconAt{-105.0f, 0.0f};
constexpr Vector2 kPriceIconSize{72.0f, 72.0f};
constexpr Vector2 kPriceAt{35.0f, 0.0f};
constexpr Vector2 kGoalIconSize{118.0f, 118.0f};
constexpr Vector2 kGoalCountOffset{0.0f, -100.0f};
constexpr int kGoalCountSize = 56;
constexpr Vector2 kGoalDescriptionAt{0.0f, -190.0f};
constexpr float kSideButtonX = 200.0f;
constexpr float kOfferRowY = -200.0f;
constexpr float kButtonRowGap = 190.0f;

// The views point at string literals, so they stay valid for the whole run. An entry that names no
// height gets 1040; the wheel takes 1400, the level goal 760 and the quit menu 640.
struct MenuLook {
    std::string_view menu;
    std::string_view title;
    float panelHeight = 1040.0f;
};

constexpr MenuLook kLooks[] = {
    {"MenuPlay", "Ready?"},
    {"MenuPause", "Paused"},
    {"MenuComplete", "Level complete!"},
    {"MenuFailed", "Level failed"},
    {"PreFailed", "Keep going?"},
    {"RateMenu", "Enjoying Tessera?"},
    {"LiveShop", "More lives"},
    {"GemsShop", "Gems"},
    {"BoostShop", "Boosts"},
    {"Settings", "Settings"},
    {"BoostInfo", "About boosts"},
    {"Tutorial", "How to play"},
    {"Reward", "Reward!"},
    {"MenuPreGameOver", "Last chance"},
    {"MenuGameOver", "Game over"},
    {"SaveNotice", "Save not read"},
    {"GemWheel", "Prize wheel", 1400.0f},
    {"PrePlay", "Level goal", 760.0f},
    {"LevelError", "Level unavailable"},
    {"QuitMenu", "Leave Tessera?", 640.0f},
};

// The match is exact and case-sensitive. A name without an entry gives nullptr, and DressMenus
// then leaves that object as it is, so a new menu needs a line in kLooks before any of the
// dressing reaches it.
const MenuLook* LookOf(std::string_view menu) {
    for (const MenuLook& look : kLooks) {
        if (look.menu == menu) return &look;
    }
    return nullptr;
}

// The picture decides, not the button's name. A button without a SpriteRenderer counts as primary,
// and so gets the primary outline in DressButton.
bool IsSecondary(const GameObject& button) {
    const auto* picture = button.GetComponent<SpriteRenderer>();
    return picture != nullptr && picture->sprite == "ui/button_secondary";
}

// The stars stand 210 units apart around the middle, at x -210, 0 and 210. With rowY at 250 the
// outer two are at 250 and the middle one at 290. A star that is missing gets no empty slot
// either.
void DressStars(GameObject& panel, float rowY) {
    for (int star = 1; star <= 3; ++star) {
        GameObject* picture = panel.Find("Star" + std::to_string(star));
        if (picture == nullptr) continue;
        const float x = static_cast<float>(star - 2) * kStarSpacing;
        const Vector2 at{x, rowY + (star == 2 ? kMiddleStarLift : 0.0f)};
        // The empty slot takes order 10 and the star 11 at the same place, so the slot is what
        // shows wherever its star is hidden.
        Kit::Decoration(panel, "StarSlot" + std::to_string(star), "ui/star_empty", at, kStarSize, kMenuOrder);
        Kit::Place(picture, at, kStarSize);
        Kit::SetOrder(picture, kMenuOrder + kOverThePanel);
    }
}

// "TargetCheck1"/"TargetUnCheck1" mark the goal, the ones with 2 the score.
void DressGoalMarks(GameObject& panel) {
    for (int mark = 1; mark <= 2; ++mark) {
        const std::string number = std::to_string(mark);
        GameObject* met = panel.Find("TargetCheck" + number);
        if (met == nullptr) continue;
        // The position comes from the met mark and is given to the unmet one too, so both stand on
        // the same spot whichever is shown. Without the met mark the whole pair is skipped,
        // caption included.
        const Vector2 at = met->transform().anchoredPosition();
        Kit::Place(met, at, kMarkSize);
        Kit::Place(panel.Find("TargetUnCheck" + number), at, kMarkSize);
        Kit::Caption(panel, "MarkCaption" + number, mark == 1 ? "Goal" : "Score",
                     {at.x, at.y - kMarkCaptionDrop}, kCaptionSize, Kit::kPanelText);
    }
}

// The pre-play panel's goal: the goal's icon, its count under it, the goal in words below.
void DressGoalSummary(GameObject& panel) {
    const struct {
        const char* goal;
        const char* counter;
    } goals[] = {{"IngrTarget/Ingr1", "TargetIngr1"},
                 {"IngrTarget/Ingr2", "TargetIngr2"},
                 {"BlocksTarget", "TargetBlocks"},
                 {"ScoreTarget", "TargetScore"},
                 {"BombsTarget", "TargetBombs"}};
    for (const auto& entry : goals) {
        GameObject* icon = panel.Find(entry.goal);
        if (icon == nullptr) continue;
        // Only the size is set: the icons keep their positions, and GoalPanelView::Show moves the
        // two ingredient slots sideways. The counter is the icon's child, so its offset is from
        // the icon and it moves along with it.
        icon->transform().sizeDelta = kGoalIconSize;
        GameObject* counter = icon->Find(entry.counter);
        Kit::Place(counter, kGoalCountOffset);
        Kit::Style(counter, kGoalCountSize, Kit::kPanelText);
    }
    GameObject* description = panel.Find("TargetDescription1");
    Kit::Place(description, kGoalDescriptionAt);
    Kit::Style(description, kCaptionSize, Kit::kPanelText);
}

// The cross in a panel's corner: "Close", or the wheel's "Back" (a book's "Back" arrow has
// a caption).
bool IsCloseButton(const GameObject& button) {
    // An object that is merely named "Close" doesn't count without a Button. DressMenuParts asks
    // this twice: to place the cross in its corner, and to keep DressButton from stretching it to
    // 360 by 150.
    if (button.GetComponent<Button>() == nullptr) return false;
    return button.name() == "Close" || (button.name() == "Back" && button.Find("Text") == nullptr);
}

void DressBoostPacks(GameObject& panel) {
    // The first pack tells a boost shop from other panels. Without this check the steps below
    // would also move an "Icon", "Name" or "Description" that belongs to some other menu.
    GameObject* firstPack = panel.Find("BuyBoost1");
    if (firstPack == nullptr) return;
    Kit::Place(panel.Find("Icon"), kShopIconAt, kShopIconSize);
    Kit::Place(panel.Find("Name"), kShopNameAt);
    Kit::Place(panel.Find("Description"), kShopDescriptionAt);
    for (int pack = 1; pack <= 3; ++pack) {
        GameObject* button = panel.Find("BuyBoost" + std::to_string(pack));
        if (button == nullptr) continue;
        // The packs stand at x -290, 0 and 290. Each is 270 wide, which leaves 20 units between
        // neighbours and makes the row 850 wide, inside the panel's 920.
        Kit::Place(button, {static_cast<float>(pack - 2) * kPackSpacing, kPackY}, kPackSize);
        Kit::Place(button->Find("Count"), kPackCountAt);
        Kit::Style(button->Find("Count"), kPackCountSize, Color::white(), Kit::kPrimaryOutline);
        // The order is given as the final value, 11, because SortTree has already run on this menu
        // and won't raise it again.
        Kit::Decoration(*button, "PriceIcon", "ui/gem", kPackPriceIconAt, kPriceIconSize,
                        kMenuOrder + kOverThePanel);
        Kit::Place(button->Find("Price"), kPackPriceAt);
        Kit::Style(button->Find("Price"), kButtonTextSize, Color::white(), Kit::kPrimaryOutline);
    }
}

// Adds a currency icon left of a button's price and moves the price right to make room. The icon's
// middle is at -105 and it is 72 wide, so it ends at -69. A button without a "Price" label gets no
// icon.
void DressPrice(GameObject& button, std::string_view icon) {
    GameObject* price = button.Find("Price");
    if (price == nullptr) return;
    Kit::Decoration(button, "PriceIcon", std::string(icon), kPriceIconAt, kPriceIconSize,
                    kMenuOrder + kOverThePanel);
    Kit::Place(price, kPriceAt);
    Kit::Style(price, kButtonTextSize, Color::white(), Kit::kPrimaryOutline);
}

}  // namespace

void GameSceneLayout::DressMenus(World& world) {
    for (const char* canvasName : {"CanvasGlobal", "Canvas"}) {
        GameObject* canvas = world.Find(canvasName);
        if (canvas == nullptr) continue;
        // DressMenu hangs its new objects under the menu or deeper, so the canvas's own list of
        // children isn't added to while it is walked.
        for (GameObject* menu : canvas->children()) {
            if (const MenuLook* look = LookOf(menu->name())) DressMenu(*menu, look->title, look->panelHeight);
        }
    }
}

void GameSceneLayout::DressMenu(GameObject& menu, std::string_view title, float panelHeight) {
    // A menu without this panel is left wholly alone: it is neither sorted nor dimmed.
    GameObject* panel = menu.Find("Image");
    if (panel == nullptr) return;
    // This comes before any decoration is added. Run later, it would raise those as well, taking
    // the dimming from 5 to 15 and over the panel.
    Kit::SortTree(menu, kMenuLayer, kMenuOrder);
    GameObject* dimming =
        Kit::Decoration(menu, "Dimming", "", Vector2::zero(), kScreen, kDimmingOrder, Kit::kDimming);
    // The offset of 0 moves the dimming to the menu layer but keeps it at order 5.
    Kit::SortTree(*dimming, kMenuLayer, 0);
    // DressMenuParts reads this height back to place the close button, so the size has to be set
    // before that call.
    Kit::Place(panel, Vector2::zero(), {kPanelWidth, panelHeight});
    // A caption sorts with its pictured parent: the title is the ribbon's, to lie over it.
    GameObject* ribbon = Kit::Decoration(*panel, "Ribbon", "ui/ribbon", {0.0f, panelHeight * 0.5f},
                                         kRibbonSize, kMenuOrder + kOverThePanel);
    TextLabel& caption =
        Kit::Caption(*ribbon, "Title", std::string(title), kTitleOffset, kTitleSize, Color::white());
    caption.outline = true;
    caption.outlineColor = Kit::kPrimaryOutline;
    DressMenuParts(menu, *panel);
}

void GameSceneLayout::DressMenuParts(GameObject& menu, GameObject& panel) {
    // The start menu's stars make room for the level's number over them.
    const bool startMenu = menu.name() == "MenuPlay";
    DressStars(panel, startMenu ? kStartStarRowY : kStarRowY);
    if (startMenu) {
        Kit::Place(panel.Find("BestScore"), kStartBestScoreAt);
        for (int boost = 1; boost <= 3; ++boost) {
            if (GameObject* button = panel.Find("Boost" + std::to_string(boost)))
                button->transform().localPosition.y = kStartMenuBoostY;
        }
    }
    Kit::Style(panel.Find("LevelTitle"), kNameSize, Kit::kPanelText);
    DressGoalMarks(panel);
    DressGoalSummary(panel);
    // The close button in the panel's top corner, however tall the panel.
    const Vector2 closeAt{kCloseAt.x, panel.transform().sizeDelta.y * 0.5f - kCloseDrop};
    // A panel 1040 tall puts the cross at y 520 - 50 = 470; the wheel's 1400 puts it at 650.
    for (GameObject* child : panel.children()) {
        if (IsCloseButton(*child)) Kit::Place(child, closeAt, kCloseSize);
    }
    Kit::Style(panel.Find("BestScore"), kCaptionSize, Kit::kPanelText);
    if (GameObject* score = panel.Find("Score")) {
        Kit::Caption(panel, "ScoreCaption", "Score", {0.0f, 90.0f}, kCaptionSize, Kit::kPanelText);
        Kit::Place(score, {0.0f, 10.0f});
        Kit::Style(score, kScoreSize, Kit::kPanelText);
    }
    for (int boost = 1; boost <= 3; ++boost) {
        GameObject* button = panel.Find("Boost" + std::to_string(boost));
        if (button == nullptr) continue;
        Kit::Place(button, {static_cast<float>(boost - 2) * kStartBoostSpacing, kStartBoostY});
        DressBoostButton(*button, kStartBoostSize);
    }
    // A menu's buttons may hang beside its panel as well as on it, as "Buy" and "Video" do, so
    // both sets of children are walked.
    for (GameObject* owner : {&menu, &panel}) {
        for (GameObject* child : owner->children()) {
            // rfind with position 0 tests for a prefix. Boost and pack buttons are left out
            // because they have sizes of their own, and "BuyBoost" needs its own test since it
            // doesn't begin with "Boost".
            if (child->GetComponent<Button>() != nullptr && !IsCloseButton(*child) &&
                child->name().rfind("Boost", 0) != 0 && child->name().rfind("BuyBoost", 0) != 0) {
                DressButton(*child);
            }
        }
    }
    DressBoostPacks(panel);
    // Longer captions than a button's one word.
    for (const char* button : {"HowToPlay/Text", "AboutBoosts/Text"})
        Kit::Style(panel.Find(button), kCaptionSize, Color::white(), Kit::kSecondaryOutline);
    // One list serves all the menus: a word this panel lacks comes back as nullptr, which Style
    // accepts.
    for (const char* words : kPanelWords) Kit::Style(panel.Find(words), kCaptionSize, Kit::kPanelText);
    Kit::Style(panel.Find("Name"), kNameSize, Kit::kPanelText);
    Kit::Style(panel.Find("Heading"), kNameSize, Kit::kPanelText);
    // The continue offer's three buttons stay on its panel.
    Kit::Place(menu.Find("Buy"), {kSideButtonX, kOfferRowY});
    // At x 200 and -200, two buttons 360 wide leave 40 units between them. "GiveUp" goes 190
    // lower, at y -390, which leaves 40 units below the row for buttons 150 tall.
    Kit::Place(menu.Find("Video"), {-kSideButtonX, kOfferRowY});
    Kit::Place(panel.Find("GiveUp"), {0.0f, kOfferRowY - kButtonRowGap});
    if (GameObject* buy = menu.Find("Buy")) DressPrice(*buy, "ui/gem");
    for (const char* gives : {"Buy/Gives", "Video/Gives"})
        Kit::Style(menu.Find(gives), kCaptionSize, Kit::kPanelText);
    if (GameObject* refill = panel.Find("BuyLife")) {
        // DressPrice outlines the price in the primary colour, which belongs with this picture.
        if (auto* picture = refill->GetComponent<SpriteRenderer>()) picture->sprite = "ui/button_primary";
        // The refill is paid in gems.
        DressPrice(*refill, "ui/gem");
    }
}

// Gives the common size and text look. Callers that want something else for a button must set it
// afterwards, as DressMenuParts does for the longer captions.
void GameSceneLayout::DressButton(GameObject& button) {
    button.transform().sizeDelta = kButtonSize;
    const Color outline = IsSecondary(button) ? Kit::kSecondaryOutline : Kit::kPrimaryOutline;
    Kit::Style(button.Find("Text"), kButtonTextSize, Color::white(), outline);
}

}  // namespace tessera
