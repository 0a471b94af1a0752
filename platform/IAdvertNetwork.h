#pragma once

#include <functional>
#include <string_view>

namespace tessera {

// How a rewarded video ended.
enum class AdvertOutcome {
    // Watched to the end: the player earned the reward.
    RewardGranted,
    // The player closed it before the end.
    ClosedEarly,
    // It could not be shown (nothing loaded, the network failed).
    Failed,
};

// An advert network: full-screen interstitials and rewarded videos. Every notification and
// completion reaches the caller on the main thread; a network that works on threads of its
// own hands them over first.
class IAdvertNetwork {
public:
    using Completion = std::function<void(AdvertOutcome)>;

    virtual ~IAdvertNetwork() = default;

    virtual void Initialize(std::string_view applicationId) = 0;

    // An interstitial for a unit; shown once, then loaded again for the next showing.
    virtual void LoadInterstitial(std::string_view unitId) = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    // Ignored when none is loaded.
    virtual void ShowInterstitial() = 0;

    // The one rewarded video, loaded for a unit.
    virtual void LoadRewardedVideo(std::string_view unitId) = 0;
    virtual bool IsRewardedVideoLoaded() const = 0;
    // `finished` runs exactly once, also when nothing was loaded (Failed).
    virtual void ShowRewardedVideo(Completion finished) = 0;
};

}  // namespace tessera
