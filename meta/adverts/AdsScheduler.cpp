/*
 * Counts entries into game states against the interstitial rules; a rule that comes due shows the
 * loaded advert and requests the next. The network has to be set before Awake, which requests the
 * first.
 */
#include "meta/adverts/AdsScheduler.h"

#include <string>

#include "level/LevelManager.h"
#include "platform/IAdvertNetwork.h"
#include "platform/engine/Log.h"

namespace tessera {

void AdsScheduler::Awake() {
    Instance = this;
    enablePrimaryAds = true;
    enableSecondaryAds = false;
    enableTertiaryAds = false;
    if (!network) {
        Log::Warning("AdsScheduler: no advert network, no interstitial will show");
        return;
    }
    network->Initialize(adAppUnitId);
    network->LoadInterstitial(adAppUnitId);
}

void AdsScheduler::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void AdsScheduler::CheckAdsEvents(GameState state) {
    for (AdEvents& rule : adsEvents) {
        if (rule.gameEvent != state) continue;
        ++rule.calls;
        // With everyLevel at 3, calls 3, 6 and 9 show an advert. The lower bound is tested first
        // because a modulo by zero is undefined.
        if (rule.everyLevel >= 1 && rule.calls % rule.everyLevel == 0) ShowAdByType(rule.adType);
    }
}

void AdsScheduler::ShowAdByType(AdType adType) {
    if (adType == AdType::PrimaryInterstitial && enablePrimaryAds) ShowAds(false);
}

void AdsScheduler::ShowAds(bool /*secondary*/) {
    const LevelManager* level = LevelManager::THIS;
    Log::Info("Interstitial in state " + std::string(ToString(level ? level->gameStatus() : GameState::Map)));
    if (!network || !network->IsInterstitialLoaded()) return;
    network->ShowInterstitial();
    network->LoadInterstitial(adAppUnitId);
}

}  // namespace tessera
