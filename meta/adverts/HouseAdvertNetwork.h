#pragma once

#include <string>

#include "platform/IAdvertNetwork.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObjectHandle.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/TextLabel.h"

namespace tessera {

// The game's own adverts, for when no outside network is wired or the device is offline:
// its overlays are scene objects over everything else. Its adverts are part of the game, so
// a load finishes at once. An interstitial can be closed once it has been up a few seconds;
// a rewarded video counts down and grants its reward when the count ends, or is closed
// early without it. Times are real seconds, so a paused game does not hold an advert up.
class HouseAdvertNetwork : public Behaviour, public IAdvertNetwork {
public:
    static constexpr float kInterstitialCloseAfterSeconds = 3.0f;
    static constexpr int kVideoSeconds = 5;

    // "Interstitial" with its "Close" button, and "RewardedVideo" with its "Countdown" label
    // and "Close" button; both start hidden.
    GameObjectHandle interstitial;
    GameObjectHandle interstitialClose;
    GameObjectHandle rewardedVideo;
    Ref<TextLabel> countdown;

    void Initialize(std::string_view applicationId) override;
    void LoadInterstitial(std::string_view unitId) override;
    bool IsInterstitialLoaded() const override { return interstitialLoaded_; }
    void ShowInterstitial() override;
    void LoadRewardedVideo(std::string_view unitId) override;
    bool IsRewardedVideoLoaded() const override { return videoLoaded_; }
    void ShowRewardedVideo(Completion finished) override;

    // The overlays' close buttons.
    void CloseInterstitial();
    void CloseRewardedVideo();

private:
    Routine OfferInterstitialClose();
    Routine CountDownVideo();
    void EndVideo(AdvertOutcome outcome);

    bool interstitialLoaded_ = false;
    bool videoLoaded_ = false;
    Completion videoFinished_;
    RoutineHandle videoCountdown_;
};

}  // namespace tessera
