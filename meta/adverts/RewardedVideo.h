#pragma once

#include <cstdint>
#include <functional>

#include "platform/engine/WorldPointer.h"

namespace tessera {

// What a rewarded video grants; each menu that offers one names its own.
enum class RewardedAdsType : std::int32_t {
    GetLifes = 0,
    GetGems = 1,
    GetGoOn = 2,
};

// Where the menus get their rewarded videos from. The advert network implements it; until
// one is installed the menus use NoRewardedVideo, which never has a video to show.
class RewardedVideo {
public:
    using Finished = std::function<void(bool rewarded)>;

    virtual ~RewardedVideo() = default;

    // A video is loaded and can be shown at once.
    virtual bool IsReady() const = 0;
    // Plays a video; `finished` runs once, on the main thread, telling whether the player
    // watched it to the end and earned the reward.
    virtual void Show(RewardedAdsType reward, Finished finished) = 0;

    // The installed network, else the stand-in.
    static RewardedVideo& Network();
    // nullptr goes back to the stand-in. The caller keeps the network alive while installed.
    static void Install(RewardedVideo* network) { installed = network; }

private:
    static inline WorldPointer<RewardedVideo> installed{"RewardedVideo::installed"};
};

}  // namespace tessera
