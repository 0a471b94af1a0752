#pragma once

namespace tessera {

class World;

// The kept advert object "Adverts", a canvas of its own over every other: the house
// network with its two overlays, the interstitial rules and the rewarded-video keeper.
// A scene loaded again finds it in place and builds nothing.
class AdvertsScene {
public:
    static constexpr const char* kName = "Adverts";
    static constexpr const char* kAppUnitId = "tessera-house";
    static constexpr const char* kRewardedUnitId = "tessera-house-rewarded";
    // The interstitial comes after every third won level.
    static constexpr int kWinsPerInterstitial = 3;

    static void Build(World& world);
};

}  // namespace tessera
