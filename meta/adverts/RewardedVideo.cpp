/*
 * Resolves the menus' video source, falling back to one NoRewardedVideo per thread, made on first
 * use.
 */
#include "meta/adverts/RewardedVideo.h"

#include "meta/adverts/NoRewardedVideo.h"

namespace tessera {

RewardedVideo& RewardedVideo::Network() {
    static thread_local NoRewardedVideo standIn;
    return installed != nullptr ? *installed : standIn;
}

}  // namespace tessera
