/*
 * Chooses the video source per thread: the installed network or a lasting fallback.
 */
#include "meta/RewardedVideo.h"

#include "meta/NoRewardedVideo.h"

namespace tessera {

RewardedVideo& RewardedVideo::Network() {
    static thread_local NoRewardedVideo standIn;
    return installed != nullptr ? *installed : standIn;
}

}  // namespace tessera
