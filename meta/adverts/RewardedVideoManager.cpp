/*
 * Connects the menus' rewarded-video interface to the advert network. Awake installs the manager,
 * Start requests the first video, and Show passes the request on, turning the network's outcome
 * into a yes or no for the menu.
 */
#include "meta/adverts/RewardedVideoManager.h"

#include <string>
#include <utility>

#include "meta/adverts/NoRewardedVideo.h"
#include "platform/IAdvertNetwork.h"
#include "platform/engine/Log.h"

namespace tessera {

namespace {

const char* Described(AdvertOutcome outcome) {
    switch (outcome) {
        case AdvertOutcome::RewardGranted:
            return "rewarded";
        case AdvertOutcome::ClosedEarly:
            return "closed early";
        case AdvertOutcome::Failed:
            return "failed to show";
    }
    return "ended";
}

}  // namespace

// A network the host installed before the scene was built keeps its place.
void RewardedVideoManager::Awake() {
    if (dynamic_cast<NoRewardedVideo*>(&Network())) Install(this);
}

void RewardedVideoManager::Start() { RequestRewardedVideo(); }

void RewardedVideoManager::OnDestroy() {
    // Another network may be the installed one, and it must not be removed along with this
    // manager.
    if (&Network() == this) Install(nullptr);
}

void RewardedVideoManager::RequestRewardedVideo() {
    if (network) network->LoadRewardedVideo(rewardedAdUnitId);
}

bool RewardedVideoManager::IsReady() const {
    return CurrentVideoRewardAd.adType == VideoRewardAdType::PrimaryNetwork && network &&
           network->IsRewardedVideoLoaded();
}

void RewardedVideoManager::Show(RewardedAdsType reward, Finished finished) {
    // IsReady also checks that `network` is set, which the call below relies on.
    if (!IsReady()) {
        Log::Info("Rewarded video not ready");
        if (finished) finished(false);
        return;
    }
    network->ShowRewardedVideo([this, reward, finished = std::move(finished)](AdvertOutcome outcome) {
        Log::Info("Rewarded video " + std::to_string(static_cast<int>(reward)) + " " + Described(outcome));
        // Requested before the menu is told, so a callback that offers another video finds the
        // load already under way.
        RequestRewardedVideo();
        if (finished) finished(outcome == AdvertOutcome::RewardGranted);
    });
}

}  // namespace tessera
