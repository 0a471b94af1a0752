#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "model/BoostType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/WorldLocal.h"

namespace tessera {
class World;
}

namespace tessera {

class GameObject;
class PreFailed;

// The menu component: every pop-up carries one, and what it does depends on the menu's
// name. Opening plays the menu's "open" clip when it has one, whose end calls "OnFinished",
// the menu's "opening finished" step; a menu without one has finished opening at once. The
// continue offer's banner also calls "WaitForGiveUp" when it has come in.
//
// Refused actions open a menu instead: too few gems opens "GemsShop", no life "LiveShop".
class AnimationManager : public Behaviour {
public:
    static constexpr const char* kOpenClip = "open";
    static constexpr const char* kOpeningFinished = "OnFinished";
    static constexpr const char* kBannerIn = "WaitForGiveUp";
    // The second continue offer "MenuPreGameOver" has a fixed price.
    static constexpr std::int32_t kPreGameOverCost = 12;
    // What the rating button gives.
    static constexpr std::int32_t kRatingGems = 10;
    // The advert continue's fixed extra moves and seconds.
    static constexpr std::int32_t kVideoExtraMoves = 3;
    static constexpr std::int32_t kVideoExtraSecs = 15;
    // The label of the reward pop-up's panel that says how much was granted.
    static constexpr const char* kRewardAmount = "Amount";
    // The complete menu's score counts up in steps of this many points.
    static constexpr std::int32_t kScoreCountStep = 500;

    // Play the opening swish when the menu opens.
    bool PlayOnEnable = true;

    void OnFinished();
    void CloseMenu();
    // Whether the back key belongs to a menu this frame: one that it closes is open, or
    // one just closed on it. The level controller then leaves the key alone, so closing
    // the start menu on the map does not also quit the game.
    static bool TakesBackKey(const World& world);
    // The map's question before the game quits on the back key; it takes the key itself.
    static constexpr const char* kQuitMenu = "QuitMenu";
    static void AskBeforeQuitting(const World& world);

    // The main button of the start, pause, failed and second-continue menus.
    void Play();
    // The complete menu's way on to the next level.
    void Next();
    // Plays the level again after reloading the scene (see RestartLevel).
    void Again();
    // The pause menu's way out of the level.
    void BackToMap();

    // The continue offer: give up, pay gems, or (after a video) go on.
    void GiveUp();
    void BuyFailed(GameObject& button);
    void WaitForGiveUp();
    void BoughtFailed();
    void GoOnFailed();
    // The "Video" button of the continue offer and the shops: closes the menu and plays a
    // rewarded video. A continue video that ends without its reward opens the offer again.
    void ShowAds();

    // The life shop's refill button; `button` carries the price in its "Price" label.
    void BuyLife(GameObject& button);
    void BuyLifeShop();
    void BuyGems();
    // The boost shop's purchase of `count` boosts of a kind for `price` gems.
    void BuyBoost(BoostType kind, std::int32_t price, std::int32_t count);

    // The toggles: `Off` is the mark shown while the sound (music) is off.
    void SoundOff(GameObject& Off);
    void MusicOff(GameObject& Off);
    void GoRate();

    void Info();
    void ShowInfo();
    void PlayTutorial();
    void PlaySoundButton();
    void SwishSound();
    // Shows "Image/TargetCheck<n>" and hides "Image/TargetUnCheck<n>" when `check`; the
    // reverse otherwise. Mark 1 is the level's goal, mark 2 its score.
    void TargetCheck(bool check, int n);
    // The goal and score marks of the level that just failed.
    void ShowGoalMarks();
    void ShowGameOver();

    // The click, then "LiveShop" unless every life is already there.
    static void OfferLifeShop(const World& world);
    // The player record's purse; 0 without a record.
    static std::int32_t PlayerGems();
    static std::int32_t PlayerLives();
    // Opens "Reward" showing what was granted: a RewardIcon picture and the amount ("+5").
    static void ShowReward(const World& world, int picture, std::int32_t amount);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The drawing orders the menu was built with, taken at its first opening.
    std::vector<std::pair<Ref<SpriteRenderer>, int>> builtOrders_;
    // The frame in which the back key last closed a menu.
    static inline WorldLocal<std::uint64_t> backKeyClosedFrame{"AnimationManager::backKeyClosedFrame",
                                                               ~std::uint64_t{0}};
    bool Is(std::string_view menu) const;
    bool ClosedByBackKey() const;
    // Of the open menus the back key closes, the one drawn on top: the last in scene order.
    static const AnimationManager* TopClosedByBackKey(const World& world);
    // The short captions over the board that hide themselves when their animation ends.
    bool IsCaption() const;
    PreFailed* Offer() const;
    void ShowStarPictures(int stars) const;
    void ShowToggleMark(std::string_view path, std::string_view setting) const;
    // Lifts the menu's drawing above every other open menu, so it hides what lies beneath.
    void DrawOnTop();
    // Moves or seconds more for the level that ran out, by its limit type.
    static void ExtendLimit(std::int32_t moves, std::int32_t seconds);
    void ContinuePlaying();
    // The integer a button shows in its "Price" label; 0 when it shows none.
    static std::int32_t PriceOn(const GameObject& button);
    // Pays `price` gems, or opens the gem shop and refuses when the player has fewer.
    bool Pay(std::int32_t price) const;
    void LeaveForNextLevel();
    // A closed pause goes on to play: nothing else would leave WaitAfterClose.
    void ResumeAfterClose();
    Routine ShowStars();
    Routine CountScore();
};

}  // namespace tessera
