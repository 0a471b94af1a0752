/*
 * Runs the life of a pop-up menu, choosing its behaviour by the object's name. OnEnable fills in
 * the contents, lifts the menu above the others and starts the opening clip; OnFinished then does
 * what must wait until the menu is fully open, and CloseMenu applies the menu's effect on the
 * level before hiding it. The level's game status is shared with these steps, so their order
 * matters. The back key is shared too, through a frame stamp that lets one press act once.
 */
#include "meta/menus/AnimationManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "account/LoginHandler.h"
#include "level/GameScene.h"
#include "level/LevelManager.h"
#include "meta/adverts/RewardedVideo.h"
#include "meta/menus/MenuLookup.h"
#include "meta/settings/InitScript.h"
#include "meta/settings/SoundBase.h"
#include "meta/settings/StoredSettings.h"
#include "meta/shops/BoostIcon.h"
#include "platform/ISettingsStore.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr const char* kVideo = "Video";
constexpr const char* kImageVideo = "Image/Video";
// MenuPause, MenuComplete and PreFailed are absent, so the back key neither closes them here nor
// counts as taken while just they are open.
constexpr std::array<std::string_view, 9> kClosedByEscape = {
    "MenuPlay", "Settings",   "BoostInfo",
    "GemsShop", "LiveShop",   "BoostShop",
    "Reward",   "LoginPanel", AnimationManager::kQuitMenu};
constexpr int kStarPictures = 3;

void ShowChild(const GameObject& menu, const std::string& path, bool show) {
    if (GameObject* child = menu.Find(path)) child->SetActive(show);
}

// Stars of the level "OpenLevel" names; 0 when the record has no entry for it.
int StarsOfOpenLevel(const World& world) {
    // The stored level number becomes the text key under which the player record keeps its levels.
    const int number = StoredSettings::Read(*world.services().settings, StoredSettings::OpenLevel);
    if (!LoginHandler::Instance || !LoginHandler::Instance->user.level) return 0;
    const User::Level* entry = LoginHandler::Instance->user.level->Find(std::to_string(number));
    return entry ? entry->star : 0;
}

// The failed level's goal, as its menu marks it: a score goal counts as met at the first star.
bool GoalMet(const LevelManager& level) {
    return level.target == Target::SCORE ? LevelManager::Score >= level.star1 : level.IsGoalMet();
}

}  // namespace

// Ties the two animation event names to their handlers; OnEnable calls OnFinished directly for a
// menu that has no opening clip.
void AnimationManager::Awake() {
    RegisterOperation(kOpeningFinished, [this] { OnFinished(); });
    RegisterOperation(kBannerIn, [this] { WaitForGiveUp(); });
}

bool AnimationManager::Is(std::string_view menu) const { return gameObject().name() == menu; }

void AnimationManager::OnEnable() {
    if (PlayOnEnable) SoundBase::Play(&SoundBase::swish, 0);
    GameObject& menu = gameObject();
    if (Is("MenuPlay")) {
        // The start menu shows the stars already earned at once, while the complete menu below
        // starts with none so that ShowStars can bring them in one by one.
        ShowStarPictures(StarsOfOpenLevel(world()));
    } else if (Is("MenuComplete")) {
        ShowStarPictures(0);
    } else if (Is("PreFailed")) {
        SoundBase::Play(&SoundBase::gameOver, 0);
        // The video button stays hidden until WaitForGiveUp finds a video ready.
        ShowChild(menu, kVideo, false);
        if (GameObject* buy = menu.Find("Buy")) {
            // BuyFailed switches the button off after a payment, so a later offer has to switch it
            // on again.
            if (auto* button = buy->GetComponent<Button>()) button->interactable = true;
        }
    } else if (Is("Settings") || Is("MenuPause")) {
        ShowToggleMark("Image/Sound/SoundOff", StoredSettings::Sound.name);
        ShowToggleMark("Image/Music/MusicOff", StoredSettings::Music.name);
    } else if (Is("GemsShop")) {
        if (GameObject* pays = menu.Find("Image/VideoPays")) {
            if (auto* label = pays->GetComponent<TextLabel>())
                label->text = "Video: +" + std::to_string(InitScript::Instance().rewardedGems) + " gems";
        }
    }
    DrawOnTop();
    // Hides the button but never shows it here; OnDisable has already put it back, so each opening
    // decides afresh.
    if (!RewardedVideo::Network().IsReady()) ShowChild(menu, kImageVideo, false);
    Animator* animator = menu.GetComponent<Animator>();
    if (animator && animator->HasClip(kOpenClip)) {
        animator->Play(kOpenClip);
    } else if (!IsCaption()) {
        // Without an opening animation the menu is open at once. A caption's animation is
        // what keeps it on screen, so one without stays until hidden.
        OnFinished();
    }
}

// Works from the orders the menu was built with, not the current ones, so that repeated openings
// don't push it higher and higher. With built orders 10 and 12 and another open menu reaching 15,
// the lift is 6 and the pictures end at 16 and 18, keeping their order among themselves.
void AnimationManager::DrawOnTop() {
    if (builtOrders_.empty()) {
        for (SpriteRenderer* picture : gameObject().GetComponentsInChildren<SpriteRenderer>(true))
            builtOrders_.emplace_back(picture, picture->sortingOrder);
    }
    int lowest = 0;
    bool first = true;
    for (const auto& [picture, order] : builtOrders_) {
        lowest = first ? order : std::min(lowest, order);
        first = false;
    }
    // Starting one below the lowest picture makes the lift 0 when nothing else is open, which
    // returns the menu to its built orders.
    int highestBeneath = lowest - 1;
    if (const GameObject* canvas = gameObject().parent()) {
        for (const GameObject* other : canvas->children()) {
            // Siblings without this component are not menus, so their pictures don't count.
            if (other == &gameObject() || !other->activeSelf() || !other->GetComponent<AnimationManager>())
                continue;
            for (const SpriteRenderer* picture : other->GetComponentsInChildren<SpriteRenderer>())
                highestBeneath = std::max(highestBeneath, picture->sortingOrder);
        }
    }
    const int lift = std::max(0, highestBeneath + 1 - lowest);
    for (const auto& [picture, order] : builtOrders_) {
        // A picture may have been destroyed since the orders were taken.
        if (picture) picture->sortingOrder = order + lift;
    }
}

bool AnimationManager::IsCaption() const {
    return gameObject().name().find("gratzWord") != std::string::npos || Is("NoMoreMatches") ||
           Is("CompleteLabel");
}

// Offered again at the next opening, when the network may have a video by then.
void AnimationManager::OnDisable() { ShowChild(gameObject(), kImageVideo, true); }

bool AnimationManager::ClosedByBackKey() const {
    return std::any_of(kClosedByEscape.begin(), kClosedByEscape.end(),
                       [this](std::string_view name) { return Is(name); });
}

const AnimationManager* AnimationManager::TopClosedByBackKey(const World& world) {
    const AnimationManager* top = nullptr;
    // There is no early exit: each later match replaces the earlier one, so the last one found
    // wins.
    for (const AnimationManager* menu : world.FindObjectsOfType<AnimationManager>()) {
        if (menu->ClosedByBackKey()) top = menu;
    }
    return top;
}

bool AnimationManager::TakesBackKey(const World& world) {
    // The stamp covers a menu that closed earlier in this frame and so is no longer found open.
    // Together the two tests give the same answer whichever object updates first.
    return backKeyClosedFrame == Time::frameCount() || TopClosedByBackKey(world) != nullptr;
}

// The key was taken by the question's opening: it must not close it in the same frame.
void AnimationManager::AskBeforeQuitting(const World& world) {
    backKeyClosedFrame = Time::frameCount();
    MenuLookup::Open(world, kQuitMenu);
}

// One press closes one menu, the one on top.
void AnimationManager::Update() {
    // Without the stamp, closing the top menu would make the next one the top, and its own Update
    // could close it on the same press.
    if (!Input::GetKeyUp(Key::Escape) || backKeyClosedFrame == Time::frameCount()) return;
    if (TopClosedByBackKey(world()) != this) return;
    backKeyClosedFrame = Time::frameCount();
    CloseMenu();
}

// A count outside 1 to 3 hides all the pictures. For 2, the first two show and the third is
// hidden.
void AnimationManager::ShowStarPictures(int stars) const {
    for (int star = 1; star <= kStarPictures; ++star) {
        ShowChild(gameObject(), "Image/Star" + std::to_string(star),
                  stars >= 1 && stars <= kStarPictures && star <= stars);
    }
}

void AnimationManager::ShowToggleMark(std::string_view path, std::string_view setting) const {
    // The "off" mark shows when the stored value is 0.
    ShowChild(gameObject(), std::string(path), world().services().settings->GetInt(setting) == 0);
}

void AnimationManager::OnFinished() {
    LevelManager* level = LevelManager::THIS;
    if (Is("MenuComplete")) {
        StartCoroutine(ShowStars());
        StartCoroutine(CountScore());
    } else if (Is("MenuPlay")) {
        for (const char* path : {"Image/Boost1", "Image/Boost2", "Image/Boost3"}) {
            const GameObject* button = gameObject().Find(path);
            if (auto* boost = button ? button->GetComponent<BoostIcon>() : nullptr) boost->InitBoost();
        }
    } else if (Is("MenuPause")) {
        // Pauses once the menu has finished opening, and from Playing alone, so another status
        // such as Map is not overwritten.
        if (level && level->gameStatus() == GameState::Playing) level->gameStatus(GameState::Pause);
    } else if (Is("MenuFailed")) {
        ShowGoalMarks();
    } else if (Is("PrePlay")) {
        CloseMenu();
        if (level) level->gameStatus(GameState::WaitForPopup);
    } else if (Is("PreFailed")) {
        // A limit still at zero means the offer was not taken. After a continue has added moves or
        // seconds, the menu just closes and play goes on.
        if (level && level->Limit <= 0) level->gameStatus(GameState::GameOver);
        ShowChild(gameObject(), kVideo, false);
        CloseMenu();
    } else if (IsCaption()) {
        gameObject().SetActive(false);
    }
}

// The menu's own effect comes first, because it may change the status that the pause test below
// reads. Hiding the object comes last.
void AnimationManager::CloseMenu() {
    SoundBase::Play(&SoundBase::click);
    LevelManager* level = LevelManager::THIS;
    if (Is("MenuPreGameOver")) {
        ShowGameOver();
    } else if (Is("MenuComplete")) {
        LeaveForNextLevel();
    } else if (Is("MenuFailed")) {
        if (level) level->gameStatus(GameState::Map);
    }
    // A menu closed over the pause menu leaves the game paused behind it.
    const bool pauseStaysOpen = !Is("MenuPause") && MenuLookup::IsOpen(world(), "MenuPause");
    // The pause menu is itself still active at this point, hence the name test above: closing it
    // must resume play. Closing Settings on top of it leaves the status at Pause.
    if (level && world().sceneName() == GameScene::kName && level->gameStatus() == GameState::Pause &&
        !pauseStaysOpen) {
        // ResumeAfterClose acts on WaitAfterClose alone, so this status has to be set first.
        level->gameStatus(GameState::WaitAfterClose);
        ResumeAfterClose();
    }
    SoundBase::Play(&SoundBase::swish, 1);
    gameObject().SetActive(false);
}

void AnimationManager::ResumeAfterClose() {
    LevelManager* level = LevelManager::THIS;
    if (level && level->gameStatus() == GameState::WaitAfterClose) level->gameStatus(GameState::Playing);
}

void AnimationManager::TargetCheck(bool check, int n) {
    const std::string number = std::to_string(n);
    ShowChild(gameObject(), "Image/TargetCheck" + number, check);
    ShowChild(gameObject(), "Image/TargetUnCheck" + number, !check);
}

void AnimationManager::ShowGoalMarks() {
    const LevelManager* level = LevelManager::THIS;
    if (!level) return;
    // For a score goal this is the same comparison as the one for mark 2, so both marks then
    // agree.
    TargetCheck(GoalMet(*level), 1);
    TargetCheck(LevelManager::Score >= level->star1, 2);
}

void AnimationManager::ShowGameOver() {
    SoundBase::Play(&SoundBase::gameOver, 1);
    MenuLookup::Open(world(), "MenuGameOver", MenuLookup::kLevelCanvas);
    gameObject().SetActive(false);
}

void AnimationManager::Info() {
    MenuLookup::Open(world(), "Tutorial");
    CloseMenu();
}

void AnimationManager::ShowInfo() { MenuLookup::Open(world(), "BoostInfo"); }

void AnimationManager::PlayTutorial() {
    PlaySoundButton();
    if (LevelManager::THIS) LevelManager::THIS->gameStatus(GameState::Playing);
}

void AnimationManager::PlaySoundButton() { SoundBase::Play(&SoundBase::click); }

void AnimationManager::SwishSound() { SoundBase::Play(&SoundBase::swish, 1); }

}  // namespace tessera
