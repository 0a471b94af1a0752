#pragma once

#include <string>
#include <vector>

#include "meta/adverts/AdEvents.h"
#include "model/GameState.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/WorldPointer.h"

namespace tessera {

class IAdvertNetwork;

// When interstitials are shown: every game state the level controller enters is counted
// against the rules of `adsEvents`, and a rule whose count reaches a multiple of its
// `everyLevel` shows the network's interstitial, when one has finished loading. One per run,
// on the kept advert object; the counts restart with every run.
class AdsScheduler : public Behaviour {
public:
    static inline WorldPointer<AdsScheduler> Instance{"AdsScheduler::Instance"};

    std::vector<AdEvents> adsEvents;
    // The network's application identifier, also the interstitial's unit.
    std::string adAppUnitId;
    // Set to on, off, off when the scheduler wakes, whatever the scene says.
    bool enablePrimaryAds = true;
    bool enableSecondaryAds = false;
    bool enableTertiaryAds = false;
    // Set by the scene before the scheduler wakes; kept alive by its owner.
    IAdvertNetwork* network = nullptr;

    void CheckAdsEvents(GameState state);
    void ShowAdByType(AdType adType);
    // The primary interstitial; an advert still loading is skipped and tried at the next
    // matching event. `secondary` is kept for scenes that name it and changes nothing.
    void ShowAds(bool secondary);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace tessera
