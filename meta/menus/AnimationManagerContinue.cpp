/*
 * Handles the offer to continue a level that ran out, and the rewarded videos shared with the
 * shops. The banner stops and waits for an answer; paying or watching a video adds to the level's
 * limit, sends the banner on and returns the game to Playing. Giving up just sends the banner on,
 * and the limit then decides whether the game is over.
 */
#include <string>

#include "level/LevelManager.h"
#include "meta/adverts/RewardedVideo.h"
#include "meta/menus/AnimationManager.h"
#include "meta/menus/PreFailed.h"
#include "meta/menus/RewardIcon.h"
#include "meta/settings/InitScript.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

RewardedAdsType RewardOf(std::string_view menu) {
    if (menu == "GemsShop") return RewardedAdsType::GetGems;
    if (menu == "LiveShop") return RewardedAdsType::GetLifes;
    // Any menu other than the two shops counts as the continue offer.
    return RewardedAdsType::GetGoOn;
}

}  // namespace

PreFailed* AnimationManager::Offer() const { return gameObject().GetComponent<PreFailed>(); }

void AnimationManager::WaitForGiveUp() {
    if (!Is("PreFailed")) return;
    // The banner is held here until GiveUp or ContinuePlaying resumes it.
    if (PreFailed* offer = Offer()) offer->StopBanner();
    if (GameObject* video = gameObject().Find("Video"); video && RewardedVideo::Network().IsReady()) {
        video->SetActive(true);
    }
}

void AnimationManager::GiveUp() {
    if (PreFailed* offer = Offer()) offer->ResumeBanner();
}

void AnimationManager::BuyFailed(GameObject& button) {
    const PreFailed* offer = Offer();
    // Presses are ignored while the banner is moving, before any gems are spent.
    if (!offer || !offer->BannerStopped()) return;
    if (!Pay(PriceOn(button))) return;
    // Reached after a successful payment, so a second press while the banner leaves can't pay
    // twice. A refused payment leaves the button usable.
    if (auto* clickable = button.GetComponent<Button>()) clickable->interactable = false;
    BoughtFailed();
}

void AnimationManager::BoughtFailed() {
    if (const LevelManager* level = LevelManager::THIS)
        ExtendLimit(level->ExtraFailedMoves, level->ExtraFailedSecs);
    ContinuePlaying();
}

void AnimationManager::GoOnFailed() {
    ExtendLimit(kVideoExtraMoves, kVideoExtraSecs);
    ContinuePlaying();
}

void AnimationManager::ExtendLimit(std::int32_t moves, std::int32_t seconds) {
    LevelManager* level = LevelManager::THIS;
    // A level limited by moves takes the first number, any other the second: a video adds 3 moves
    // or 15 seconds to what is left.
    if (level) level->Limit += level->limitType == LIMIT::MOVES ? moves : seconds;
}

// The banner runs out and closes the offer; with moves or time left no game-over follows.
void AnimationManager::ContinuePlaying() {
    if (PreFailed* offer = Offer()) offer->ResumeBanner();
    if (LevelManager::THIS) LevelManager::THIS->gameStatus(GameState::Playing);
}

void AnimationManager::ShowAds() {
    const RewardedAdsType reward = RewardOf(gameObject().name());
    // Closed before the video starts; the callback brings the offer back if needed.
    CloseMenu();
    // The menu may be gone (a scene load) by the time a real network reports.
    const Ref<AnimationManager> self(this);
    RewardedVideo::Network().Show(reward, [self, reward](bool rewarded) {
        if (!self) return;
        InitScript& economy = InitScript::Instance();
        switch (reward) {
            case RewardedAdsType::GetGoOn:
                // The game still waits in PreFailed: the offer is the player's way on.
                if (rewarded) {
                    self->GoOnFailed();
                } else {
                    // Activating the menu runs OnEnable again, which replays its opening and hides
                    // the video button until the banner has stopped.
                    self->gameObject().SetActive(true);
                }
                break;
            case RewardedAdsType::GetGems:
                if (!rewarded) break;
                ShowReward(self->world(), RewardIcon::kGems, economy.rewardedGems);
                economy.AddGems(economy.rewardedGems);
                break;
            case RewardedAdsType::GetLifes:
                if (!rewarded) break;
                ShowReward(self->world(), RewardIcon::kLife, 1);
                economy.AdsRestoreLifes();
                break;
        }
    });
}

}  // namespace tessera
