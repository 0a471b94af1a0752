#pragma once

#include <cstdint>

#include "model/BoostType.h"
#include "platform/engine/Behaviour.h"

namespace tessera {

// The menu component: every pop-up carries one, and what it does depends on the menu's
// name. Opening plays the menu's "open" clip when it has one; the clip's end calls
// "OnFinished", the menu's "opening finished" step.
class AnimationManager : public Behaviour {
public:
    static constexpr const char* kOpenClip = "open";
    static constexpr const char* kOpeningFinished = "OnFinished";

    // Play the opening swish when the menu opens.
    bool PlayOnEnable = true;

    void OnFinished();
    void CloseMenu();
    // The boost shop's purchase of `count` boosts of a kind for `price` gems.
    void BuyBoost(BoostType kind, std::int32_t price, std::int32_t count);

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace tessera
