/*
 * Builds the contents of the pop-up menus and of the level's own panels in code. Each builder gets
 * a MenuParts, a thin wrapper around one menu object, and uses it to hang pictures, labels and
 * buttons below that menu. Most buttons call a method of the AnimationManager on the same menu, so
 * that component has to be there before a button is made. Object names matter, because other code
 * finds prices, marks and text lines by their path.
 */
#include "meta/menus/MenuScene.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "meta/account/SaveNotice.h"
#include "meta/map/PurseScene.h"
#include "meta/menus/AnimationManager.h"
#include "meta/menus/GUIEvents.h"
#include "meta/menus/LevelErrorMenu.h"
#include "meta/menus/PreFailed.h"
#include "meta/menus/RewardIcon.h"
#include "meta/settings/ComfortSettings.h"
#include "meta/settings/LIFESAddCounter.h"
#include "meta/shops/LifeShop.h"
#include "platform/IApplication.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// Interface units on a 1080 x 1920 canvas.
constexpr Vector2 kPanelSize{900.0f, 1100.0f};
constexpr Vector2 kButtonSize{320.0f, 140.0f};
constexpr Vector2 kMarkSize{96.0f, 96.0f};
// Half the panel is 450 by 550, so the 96 unit mark reaches 448 and 548, just inside the top right
// corner.
constexpr Vector3 kCloseAt{400.0f, 500.0f, 0.0f};
constexpr float kMainButtonY = -380.0f;
// Two buttons 320 wide at -200 and 200 leave 80 units between them and end at 360, inside the
// panel's edge at 450.
constexpr float kSideButtonX = 200.0f;
constexpr float kMarkRowY = 100.0f;
constexpr Vector3 kComfortAt{0.0f, -120.0f, 0.0f};
constexpr float kStarSpacing = 160.0f;
constexpr float kStarRowY = 300.0f;
constexpr float kLevelErrorTopY = 260.0f;
constexpr float kLevelErrorLineGap = 90.0f;
constexpr float kNoticeLineGap = 110.0f;
constexpr Vector2 kToggleMarkSize{64.0f, 64.0f};
// Relative to the toggle button, whose corner is at 160, 70: the mark covers the corner and sticks
// out by 12 and 2 units.
constexpr Vector3 kToggleMarkAt{140.0f, 40.0f, 0.0f};
constexpr float kInfoRowY = -330.0f;
// Measured up from the centre of a button: its top edge is at 70, so the words stand 45 above it.
constexpr float kGivesDrop = 115.0f;
constexpr float kOfferMarkRowY = 190.0f;
// For buttons centred at height 0: the caption stands 60 above their top edge.
constexpr float kCaptionRowY = 130.0f;
constexpr float kTimerRowY = 300.0f;

// Builds the named parts of one menu.
class MenuParts {
public:
    // Holds plain references and owns nothing. The wrapper is often a temporary, so callbacks
    // capture the manager, a button or the world, never the MenuParts.
    MenuParts(World& world, GameObject& menu) : world_(world), menu_(menu) {}

    GameObject& menu() const { return menu_; }
    // The menu must carry an AnimationManager, as the result is not checked. Picture, Label and
    // Image do without one.
    AnimationManager& manager() const { return *menu_.GetComponent<AnimationManager>(); }

    // Makes a new object on each call, with the position taken relative to the parent.
    GameObject& Picture(GameObject& parent, std::string name, std::string sprite, Vector2 size,
                        Vector3 at) const {
        GameObject* object = world_.CreateGameObject(std::move(name), &parent);
        object->AddComponent<SpriteRenderer>(std::move(sprite)).sortingLayer = "UI";
        object->transform().sizeDelta = size;
        object->transform().localPosition = at;
        return *object;
    }

    // The panel "Image" most lookups start from; the one a scene part already made, if any.
    GameObject& Image() const {
        // Later calls find the panel made by the first, so builders can ask for it again for each
        // part. A panel that was already there keeps its size and picture.
        if (GameObject* image = menu_.Find("Image")) {
            if (!image->GetComponent<SpriteRenderer>())
                image->AddComponent<SpriteRenderer>("ui/panel").sortingLayer = "UI";
            return *image;
        }
        return Picture(menu_, "Image", "ui/panel", kPanelSize, Vector3::zero());
    }

    // Adds the text without setting a position; Place moves it where that matters.
    TextLabel& Label(GameObject& parent, std::string name, std::string text) const {
        return world_.CreateGameObject(std::move(name), &parent)->AddComponent<TextLabel>(std::move(text));
    }

    static void Place(TextLabel& label, Vector2 at) {
        label.gameObject().transform().localPosition = {at.x, at.y, 0.0f};
    }

    GameObject& Action(GameObject& parent, std::string name, std::string sprite, Vector3 at,
                       std::function<void()> action) const {
        // The size is fixed here; a caller that wants another one sets sizeDelta on the returned
        // button, as Close does.
        GameObject& button = Picture(parent, std::move(name), std::move(sprite), kButtonSize, at);
        button.AddComponent<Button>().onClick.Subscribe(&manager(), std::move(action));
        return button;
    }

    // A button with its caption in a "Text" label.
    GameObject& Captioned(GameObject& parent, std::string name, std::string sprite, Vector3 at,
                          std::string caption, std::function<void()> action) const {
        GameObject& button = Action(parent, std::move(name), std::move(sprite), at, std::move(action));
        Label(button, "Text", std::move(caption));
        return button;
    }

    // The menu's two main buttons side by side on its panel: the first on the right.
    void MainButtons(std::string first, std::string firstCaption, std::function<void()> firstAction,
                     std::string second, std::string secondCaption,
                     std::function<void()> secondAction) const {
        Captioned(Image(), std::move(first), "ui/button_primary", {kSideButtonX, kMainButtonY, 0.0f},
                  std::move(firstCaption), std::move(firstAction));
        Captioned(Image(), std::move(second), "ui/button_secondary", {-kSideButtonX, kMainButtonY, 0.0f},
                  std::move(secondCaption), std::move(secondAction));
    }

    void Close() const {
        AnimationManager& menu = manager();
        // Action makes a button of 320 by 140, which is then cut down to the square mark.
        Action(Image(), "Close", "ui/close", kCloseAt, [&menu] { menu.CloseMenu(); }).transform().sizeDelta =
            kMarkSize;
    }

    void Stars() const {
        for (int star = 1; star <= 3; ++star) {
            // Stars 1, 2 and 3 stand at -160, 0 and 160. They start hidden, to be shown as they
            // are earned.
            const float x = static_cast<float>(star - 2) * kStarSpacing;
            Picture(Image(), "Star" + std::to_string(star), "ui/star", kMarkSize, {x, kStarRowY, 0.0f})
                .SetActive(false);
        }
    }

    // "Image/TargetCheck1" and "Image/TargetUnCheck1" (the goal), and the same with 2 (the score).
    void GoalMarks(float rowY = kMarkRowY) const {
        for (int mark = 1; mark <= 2; ++mark) {
            // Mark 1 comes out at -200 and mark 2 at 200. The filled and the empty star share the
            // spot and both start hidden, so whoever shows one must leave the other hidden.
            const Vector3 at{(static_cast<float>(mark) - 1.5f) * 2.0f * kSideButtonX, rowY, 0.0f};
            Picture(Image(), "TargetCheck" + std::to_string(mark), "ui/star", kMarkSize, at).SetActive(false);
            Picture(Image(), "TargetUnCheck" + std::to_string(mark), "ui/star_empty", kMarkSize, at)
                .SetActive(false);
        }
    }

    // "Image/Sound" and "Image/Music", each a button over its hidden off mark.
    void Toggles() const {
        AnimationManager& menu = manager();
        for (const bool sound : {true, false}) {
            const std::string name = sound ? "Sound" : "Music";
            const Vector3 at{sound ? -kSideButtonX : kSideButtonX, kMarkRowY, 0.0f};
            GameObject& toggle =
                Picture(Image(), name, sound ? "ui/button_primary" : "ui/button_secondary", kButtonSize, at);
            Label(toggle, "Text", name);
            // In the button's corner, clear of its word.
            GameObject& off = Picture(toggle, name + "Off", "ui/close", kToggleMarkSize, kToggleMarkAt);
            // SoundOff and MusicOff read a hidden mark as on, so a new toggle counts as on until
            // its mark is shown.
            off.SetActive(false);
            // The callback keeps a reference to the mark, which is a child of this toggle and must
            // not be destroyed before it.
            toggle.AddComponent<Button>().onClick.Subscribe(
                &menu, [&menu, &off, sound] { sound ? menu.SoundOff(off) : menu.MusicOff(off); });
        }
    }

    // The parent is free to choose because the continue offer wants the button on the menu itself,
    // not on its panel.
    void Video(GameObject& parent, Vector3 at) const {
        AnimationManager& menu = manager();
        Captioned(parent, "Video", "ui/button_secondary", at, "Video", [&menu] { menu.ShowAds(); });
    }

private:
    World& world_;
    GameObject& menu_;
};

GameObject& NewMenu(World& world, std::string_view name, GameObject& canvas) {
    GameObject* menu = world.CreateGameObject(std::string(name), &canvas);
    menu->AddComponent<AnimationManager>();
    // Starts hidden; MenuLookup::Open shows it by its active flag.
    menu->SetActive(false);
    return *menu;
}

void BuildStartMenu(const MenuParts& parts) {
    AnimationManager& menu = parts.manager();
    parts.Stars();
    // AnimationManager::Play also serves Resume on the pause menu, Map on the failed menu and the
    // button of the second offer, so a change to it reaches all four.
    parts.Captioned(parts.Image(), "Play", "ui/button_primary", {0.0f, kMainButtonY, 0.0f}, "Play",
                    [&menu] { menu.Play(); });
    parts.Close();
}

void BuildPauseMenu(const MenuParts& parts) {
    AnimationManager& menu = parts.manager();
    parts.Toggles();
    ComfortSettings::AddToggle(parts.Image(), kComfortAt);
    // Resume comes first and so stands on the right, Map on the left.
    parts.MainButtons(
        "Play", "Resume", [&menu] { menu.Play(); }, "Map", "Map", [&menu] { menu.BackToMap(); });
    parts.Close();
}

// Has no close mark: the player leaves by Next or Retry.
void BuildCompleteMenu(const MenuParts& parts) {
    AnimationManager& menu = parts.manager();
    parts.Stars();
    parts.Label(parts.Image(), "Score", "0");
    parts.MainButtons(
        "Next", "Next", [&menu] { menu.Next(); }, "Again", "Retry", [&menu] { menu.Again(); });
}

// Both pairs of goal marks start hidden here, so the menu shows neither result until one mark of
// each pair is switched on.
void BuildFailedMenu(const MenuParts& parts) {
    AnimationManager& menu = parts.manager();
    parts.GoalMarks();
    parts.MainButtons(
        "Again", "Retry", [&menu] { menu.Again(); }, "Map", "Map", [&menu] { menu.Play(); });
}

void BuildContinueOffer(const MenuParts& parts) {
    AnimationManager& menu = parts.manager();
    GameObject& offerMenu = parts.menu();
    auto& offer = offerMenu.AddComponent<PreFailed>();
    // The menu drops from kDropHeight to its place in the first 60 percent of the entry time, with
    // OutBack carrying it slightly past the end and back. It is fully opaque at 30 percent, before
    // it lands. The first event marks the end of the entry, the second the end of the whole clip.
    offerMenu.AddComponent<Animator>().AddClip(
        AnimationClip(AnimationManager::kOpenClip, MenuScene::kBannerSeconds)
            .AddOffsetKey(0.0f, {0.0f, MenuScene::kDropHeight, 0.0f})
            .AddOffsetKey(MenuScene::kBannerInSeconds * 0.6f, {0.0f, 0.0f, 0.0f}, Ease::OutBack)
            .AddAlphaKey(0.0f, 0.0f)
            .AddAlphaKey(MenuScene::kBannerInSeconds * 0.3f, 1.0f)
            .AddEvent(MenuScene::kBannerInSeconds, AnimationManager::kBannerIn)
            .AddEvent(MenuScene::kBannerSeconds, AnimationManager::kOpeningFinished));
    // Higher than on the failed menu: what each way on gives is written over its button.
    parts.GoalMarks(kOfferMarkRowY);
    // Buy and Video hang directly on the menu, beside the panel, so their paths have no "Image/"
    // in front.
    GameObject& buy =
        parts.Picture(offerMenu, "Buy", "ui/button_primary", kButtonSize, {kSideButtonX, kMainButtonY, 0.0f});
    parts.Label(buy, "Price", "0");
    // What each way on gives, over its button; PreFailed writes it for the level's limit.
    parts.Place(parts.Label(buy, PreFailed::kBuyGives, ""), {0.0f, kGivesDrop});
    // The button is passed along with the click, so the handler can work with the one that was
    // pressed.
    buy.AddComponent<Button>().onClick.Subscribe(&menu, [&menu, &buy] { menu.BuyFailed(buy); });
    offer.buyButton = buy.GetComponent<SpriteRenderer>();
    offer.buyButtons = {"ui/button_primary", "ui/button_secondary"};
    parts.Video(offerMenu, {-kSideButtonX, kMainButtonY, 0.0f});
    // Find relies on the line before, which made "Video" a direct child of this menu; the result
    // is not checked.
    parts.Place(parts.Label(*offerMenu.Find("Video"), PreFailed::kVideoGives, ""), {0.0f, kGivesDrop});
    // At -560, 180 below the main row: with buttons 140 high that leaves a gap of 40.
    parts.Captioned(parts.Image(), "GiveUp", "ui/button_secondary", {0.0f, kMainButtonY - 180.0f, 0.0f},
                    "Give up", [&menu] { menu.GiveUp(); });
}

void BuildLifeShop(const MenuParts& parts) {
    AnimationManager& menu = parts.manager();
    parts.menu().AddComponent<LifeShop>();
    GameObject& refill =
        parts.Picture(parts.Image(), "BuyLife", "ui/heart", kButtonSize, {kSideButtonX, 0.0f, 0.0f});
    // BuyLife charges what this label says at the moment of the click, read through PriceOn, so
    // both the name "Price" and a number in the text are needed by then.
    parts.Label(refill, "Price", "");
    refill.AddComponent<Button>().onClick.Subscribe(&menu, [&menu, &refill] { menu.BuyLife(refill); });
    parts.Video(parts.Image(), {-kSideButtonX, 0.0f, 0.0f});
    // What each button buys, over it; the countdown over both.
    parts.Place(parts.Label(parts.Image(), "RefillCaption", "Refill all lives"),
                {kSideButtonX, kCaptionRowY});
    parts.Place(parts.Label(parts.Image(), "VideoCaption", "Video: +1 life"), {-kSideButtonX, kCaptionRowY});
    // The heading stands at 380, 80 above the countdown.
    parts.Place(parts.Label(parts.Image(), "NextLife", "Next life in"), {0.0f, kTimerRowY + 80.0f});
    TextLabel& timer = parts.Label(parts.Image(), PurseScene::kTimerName, "");
    parts.Place(timer, {0.0f, kTimerRowY});
    // The counter sits on the same object as the label for the countdown.
    timer.gameObject().AddComponent<LIFESAddCounter>();
    parts.Close();
}

// The toggles, then the two books: how to play, and what the boosts do.
void BuildSettings(const MenuParts& parts) {
    AnimationManager& menu = parts.manager();
    parts.Toggles();
    ComfortSettings::AddToggle(parts.Image(), kComfortAt);
    // The two handlers have similar names: Info belongs to how to play, ShowInfo to the boosts.
    parts.Captioned(parts.Image(), "HowToPlay", "ui/button_secondary", {-kSideButtonX, kInfoRowY, 0.0f},
                    "How to play", [&menu] { menu.Info(); });
    parts.Captioned(parts.Image(), "AboutBoosts", "ui/button_secondary", {kSideButtonX, kInfoRowY, 0.0f},
                    "Boosts", [&menu] { menu.ShowInfo(); });
    parts.Close();
}

void BuildRatingPrompt(const MenuParts& parts) {
    AnimationManager& menu = parts.manager();
    // GoRate hides this menu itself and then shows the reward, so no closing call is needed here.
    parts.Captioned(parts.Image(), "Rate", "ui/button_primary", {0.0f, kMainButtonY, 0.0f}, "Rate",
                    [&menu] { menu.GoRate(); });
    parts.Close();
}

void BuildSecondOffer(const MenuParts& parts) {
    AnimationManager& menu = parts.manager();
    GameObject& play = parts.Action(parts.Image(), "Play", "ui/button_primary", {0.0f, kMainButtonY, 0.0f},
                                    [&menu] { menu.Play(); });
    // Written from the constant, so the price on the button follows a change of kPreGameOverCost.
    parts.Label(play, "Price", std::to_string(AnimationManager::kPreGameOverCost));
    parts.Close();
}

void BuildLevelError(const MenuParts& parts) {
    AnimationManager& menu = parts.manager();
    // LevelErrorMenu::Show looks the labels up as "Image/Line1" onwards and counts to the same
    // kLines, so names and count have to agree. The lines run from 260 down to -100, clear of the
    // button below.
    for (int line = 1; line <= LevelErrorMenu::kLines; ++line) {
        parts.Label(parts.Image(), "Line" + std::to_string(line), "").gameObject().transform().localPosition =
            {0.0f, kLevelErrorTopY - static_cast<float>(line - 1) * kLevelErrorLineGap, 0.0f};
    }
    parts.Captioned(parts.Image(), "Map", "ui/button_primary", {0.0f, kMainButtonY, 0.0f}, "Map",
                    [&menu] { menu.CloseMenu(); });
    parts.Close();
}

// Three lines of words and the copy's name, then the button that closes it.
void BuildSaveNotice(const MenuParts& parts) {
    AnimationManager& menu = parts.manager();
    const char* lines[] = {"Your saved game could not be read,", "so the game started afresh.",
                           "A copy was kept as:"};
    float y = kStarRowY;
    // The gap is taken off after each line, giving 300, 190 and 80, and y ends at -30, where the
    // name of the copy goes.
    for (std::size_t line = 0; line < std::size(lines); ++line, y -= kNoticeLineGap) {
        parts.Label(parts.Image(), "Line" + std::to_string(line + 1), lines[line])
            .gameObject()
            .transform()
            .localPosition = {0.0f, y, 0.0f};
    }
    parts.Place(parts.Label(parts.Image(), "Copy", ""), {0.0f, y});
    parts.Captioned(parts.Image(), "Ok", "ui/button_primary", {0.0f, kMainButtonY, 0.0f}, "OK",
                    [&menu] { menu.CloseMenu(); });
}

void BuildReward(const MenuParts& parts) {
    // ShowReward finds the icon by its component and the amount by its path below "Image", so the
    // label has to stay a direct child of the panel.
    parts.Picture(parts.Image(), "RewardIcon", "ui/gem", {200.0f, 200.0f}, Vector3::zero())
        .AddComponent<RewardIcon>();
    parts.Place(parts.Label(parts.Image(), AnimationManager::kRewardAmount, ""), {0.0f, -200.0f});
    parts.Close();
}

// Asked on the map before the back key quits the game.
void BuildQuitQuestion(const MenuParts& parts, World& world) {
    AnimationManager& menu = parts.manager();
    // Quit goes straight to the application; Stay just closes the question.
    parts.MainButtons(
        "Quit", "Quit", [&world] { world.services().application->Quit(); }, "Stay", "Stay",
        [&menu] { menu.CloseMenu(); });
}

}  // namespace

void MenuScene::BuildMenus(World& world, GameObject& menuCanvas) {
    // These menus must already be children of the canvas and carry their AnimationManager: the
    // result of Find is used unchecked.
    const auto existing = [&](std::string_view name) { return MenuParts(world, *menuCanvas.Find(name)); };
    const auto added = [&](std::string_view name) {
        return MenuParts(world, NewMenu(world, name, menuCanvas));
    };

    BuildStartMenu(existing("MenuPlay"));
    BuildPauseMenu(existing("MenuPause"));
    BuildCompleteMenu(existing("MenuComplete"));
    BuildFailedMenu(existing("MenuFailed"));
    BuildContinueOffer(existing("PreFailed"));
    BuildRatingPrompt(existing("RateMenu"));
    BuildLifeShop(added("LiveShop"));
    // Kept in a variable because this menu is put together here from several parts, without a
    // builder of its own.
    const MenuParts gems = added("GemsShop");
    gems.Video(gems.Image(), {0.0f, 0.0f, 0.0f});
    // Filled in as the shop opens, from the economy's reward.
    gems.Place(gems.Label(gems.Image(), "VideoPays", ""), {0.0f, kCaptionRowY});
    gems.Close();
    BuildSettings(added("Settings"));
    // These two get just an empty panel and the close mark here.
    for (std::string_view info : {"BoostInfo", "Tutorial"}) added(info).Close();
    BuildReward(added("Reward"));
    BuildLevelError(added(LevelErrorMenu::kName));
    BuildSecondOffer(added("MenuPreGameOver"));
    BuildSaveNotice(added(SaveNotice::kMenu));
    // On the canvas, not on the notice: the canvas stays active while its menus are hidden.
    menuCanvas.AddComponent<SaveNotice>();
    BuildQuitQuestion(added(AnimationManager::kQuitMenu), world);
}

void MenuScene::BuildLevelPanels(World& world, GameObject& levelCanvas) {
    const MenuParts gameOver(world, NewMenu(world, "MenuGameOver", levelCanvas));
    // Called for its effect: it creates the panel, and the returned reference is not needed.
    gameOver.Image();
    GameObject* buttons = world.CreateGameObject("GUIEvents", &levelCanvas);
    auto& events = buttons->AddComponent<GUIEvents>();
    // This object has no AnimationManager, so Action and Close must not be used on it; the pause
    // button is therefore put together from Picture and its own Button.
    const MenuParts hud(world, *buttons);
    // In the top right corner of the 1080 by 1920 canvas: the button reaches 520 and 920, 20 and
    // 40 units short of the edges.
    GameObject& pause =
        hud.Picture(*buttons, "Pause", "ui/button_secondary", {120.0f, 120.0f}, {460.0f, 860.0f, 0.0f});
    pause.AddComponent<Button>().onClick.Subscribe(&events, [&events] { events.Pause(); });
}

}  // namespace tessera
