#pragma once

#include <cstdint>

namespace tessera {

// What an interstitial rule shows. Only the network's own interstitial shows anything; the
// other two are kept for scenes written for more networks and do nothing.
enum class AdType : std::int32_t {
    PrimaryInterstitial = 0,
    SecondaryInterstitial = 1,
    TertiaryVideo = 2,
};

}  // namespace tessera
