#pragma once

#include <cstdint>

namespace tessera {

// Where rewarded videos come from; only the primary network shows any.
enum class VideoRewardAdType : std::int32_t {
    PrimaryNetwork = 0,
    SecondaryNetwork = 1,
    TertiaryNetwork = 2,
};

struct VideoAdsService {
    VideoRewardAdType adType = VideoRewardAdType::PrimaryNetwork;
};

}  // namespace tessera
