#pragma once

#include <cstdint>
#include <string>

#include "model/GameState.h"
#include "platform/IClock.h"
#include "platform/engine/Behaviour.h"

namespace tessera {

// The app-wide controller: economy, stored settings, the life timer, the rating prompt
// and the advert schedule. Reached through Instance(), which makes one on first use.
class InitScript : public Behaviour {
public:
    // The controller of the current world: the one already in the scene, else a new one.
    static InitScript& Instance();

    // When the life countdown was last left, as text (see DateTimeText).
    static inline thread_local std::string DateOfExit;

    // Rating prompt cadence in levels started since launch; 0 never shows it.
    std::int32_t ShowRateEvery = 0;
    // When false, a won level gives back the life spent to play it.
    bool losingLifeEveryGame = false;

    void AddGems(std::int32_t count);
    void AddLife(std::int32_t count);
    // Shows the hidden rating prompt "RateMenu" of the menu canvas, when the scene has one.
    void ShowRate();
    // Told every game state the level controller enters, before the state's own actions.
    void CheckAdsEvents(GameState state);

    // A wall-clock moment as ISO 8601 UTC text, "2026-12-23T12:04:05Z": the same moment reads
    // the same wherever and whenever it is read back.
    static std::string DateTimeText(IClock::TimePoint moment);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline thread_local InitScript* instance = nullptr;
};

}  // namespace tessera
