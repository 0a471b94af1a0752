#pragma once

#include "meta/adverts/RewardedVideo.h"

namespace tessera {

// The stand-in until an advert network is wired: never ready, and a video asked for anyway
// ends at once without a reward.
class NoRewardedVideo : public RewardedVideo {
public:
    bool IsReady() const override { return false; }
    void Show(RewardedAdsType /*reward*/, Finished finished) override {
        if (finished) finished(false);
    }
};

}  // namespace tessera
