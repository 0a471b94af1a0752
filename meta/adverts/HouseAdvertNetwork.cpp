/*
 * Plays the game's own adverts by switching overlays on and off. Loading just sets a flag, which
 * showing uses up, so another load is needed before the next advert. A rewarded video ends through
 * EndVideo, reached from the finished countdown or from the close button, and reports its outcome
 * there.
 */
#include "meta/adverts/HouseAdvertNetwork.h"

#include <string>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace tessera {

void HouseAdvertNetwork::Initialize(std::string_view applicationId) {
    Log::Info("House adverts for " + std::string(applicationId));
}

void HouseAdvertNetwork::LoadInterstitial(std::string_view /*unitId*/) { interstitialLoaded_ = true; }

void HouseAdvertNetwork::ShowInterstitial() {
    if (!interstitialLoaded_ || !interstitial) return;
    interstitialLoaded_ = false;
    interstitial->SetActive(true);
    if (interstitialClose) interstitialClose->SetActive(false);
    StartCoroutine(OfferInterstitialClose());
}

Routine HouseAdvertNetwork::OfferInterstitialClose() {
    co_await WaitForSecondsRealtime{kInterstitialCloseAfterSeconds};
    if (interstitialClose) interstitialClose->SetActive(true);
}

void HouseAdvertNetwork::CloseInterstitial() {
    if (interstitial) interstitial->SetActive(false);
}

void HouseAdvertNetwork::LoadRewardedVideo(std::string_view /*unitId*/) { videoLoaded_ = true; }

void HouseAdvertNetwork::ShowRewardedVideo(Completion finished) {
    // A held completion means a video is still running; a second request then fails at once and
    // leaves the first one's callback in place.
    if (!videoLoaded_ || !rewardedVideo || videoFinished_) {
        if (finished) finished(AdvertOutcome::Failed);
        return;
    }
    videoLoaded_ = false;
    videoFinished_ = std::move(finished);
    rewardedVideo->SetActive(true);
    videoCountdown_ = StartCoroutine(CountDownVideo());
}

Routine HouseAdvertNetwork::CountDownVideo() {
    // Counts 5, 4, 3, 2, 1 with one real second after each, so the reward comes after about five
    // seconds.
    for (int left = kVideoSeconds; left > 0; --left) {
        if (countdown) countdown->text = "Reward in " + std::to_string(left);
        co_await WaitForSecondsRealtime{1.0f};
    }
    EndVideo(AdvertOutcome::RewardGranted);
}

void HouseAdvertNetwork::CloseRewardedVideo() {
    // The countdown is stopped first; left running, it would reach EndVideo again with a reward.
    StopCoroutine(videoCountdown_);
    EndVideo(AdvertOutcome::ClosedEarly);
}

void HouseAdvertNetwork::EndVideo(AdvertOutcome outcome) {
    if (rewardedVideo) rewardedVideo->SetActive(false);
    // Taken first: what the completion does may start the next video.
    Completion finished = std::exchange(videoFinished_, nullptr);
    if (finished) finished(outcome);
}

}  // namespace tessera
