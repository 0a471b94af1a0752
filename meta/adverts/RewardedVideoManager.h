#pragma once

#include <string>

#include "meta/adverts/RewardedVideo.h"
#include "meta/adverts/VideoAdsService.h"
#include "platform/engine/Behaviour.h"

namespace tessera {

class IAdvertNetwork;

// Keeps a rewarded video of the advert network loaded and offers it to the menus: one per
// run, on the kept advert object, installed as the menus' rewarded video while it lives.
// Every video that ends, however it ends, is followed by loading the next.
class RewardedVideoManager : public Behaviour, public RewardedVideo {
public:
    std::string rewardedAdUnitId;
    VideoAdsService CurrentVideoRewardAd;
    // Set by the scene before the manager wakes; kept alive by its owner.
    IAdvertNetwork* network = nullptr;

    // Only the primary source shows videos, and only a loaded one.
    bool IsReady() const override;
    void Show(RewardedAdsType reward, Finished finished) override;
    void RequestRewardedVideo();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace tessera
