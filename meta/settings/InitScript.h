#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/BoostType.h"
#include "model/GameState.h"
#include "platform/IClock.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/WorldLocal.h"
#include "platform/engine/WorldPointer.h"

namespace tessera {

class ISettingsStore;
struct User;

// The app-wide controller: the purse (gems and lives of the player record, the boost
// stock in the settings store), the life timer kept across restarts, the rating prompt and
// the advert schedule. One per run, reached through Instance() and kept across scene loads;
// the copy a reloaded scene builds hands that scene to the kept one and removes itself.
//
// Gems and lives are changed in place in LoginHandler's record, which every operation here
// writes to the store at once; the store commits it with the frame's other changes.
// Without a record (no LoginHandler) an operation on it
// logs a warning and changes nothing.
class InitScript : public Behaviour {
public:
    // The controller of the current world: the kept one, else one already in the scene,
    // else a new one on an object of its own.
    // Inline: the boost badges ask for it every frame.
    static InitScript& Instance() { return instance ? *instance : FindOrCreate(); }

    // Seconds left until the next life; advanced by every active LIFESAddCounter.
    static inline WorldLocal<float> RestLifeTimer{"InitScript::RestLifeTimer"};
    // When the life countdown was last left, as WallClockText ("" when never).
    static inline WorldLocal<std::string> DateOfExit{"InitScript::DateOfExit"};

    // The life interval in parts; with these defaults 0 h + 15 min + 60 s = 960 s.
    float TotalTimeForRestLifeHours = 0.0f;
    float TotalTimeForRestLifeMin = 15.0f;
    float TotalTimeForRestLifeSec = 60.0f;
    // When false, a won level gives back the life spent to play it.
    bool losingLifeEveryGame = false;
    // The frame in which a countdown label last advanced RestLifeTimer: the other labels
    // of that frame only show it. Empty while no label runs the countdown.
    std::optional<std::uint64_t> lifeTimerFrame;
    // Rating prompt cadence in levels started since launch; 0 never shows it.
    std::int32_t ShowRateEvery = 0;
    // Opened by the rating prompt's button.
    std::string RateURL;
    // Gems granted by a rewarded advert.
    std::int32_t rewardedGems = 5;

    // The whole life interval in seconds.
    float TotalTimeForRestLife() const;

    void AddGems(std::int32_t count);
    // Plays "cash". The balance is not checked: callers make sure the player can pay.
    void SpendGems(std::int32_t count);
    // Adds, then caps at capOfLife.
    void AddLife(std::int32_t count);
    // Nothing when no life is left.
    void SpendLife(std::int32_t count);
    void RestoreLifes();
    // The rewarded advert's life: one more even above the cap, and the record saved at once.
    void AdsRestoreLifes();

    // The stock of one boost kind; None has none.
    std::int32_t BoostStock(BoostType boostType) const;
    // Stores `count` as the new stock (not an increment). The caller has already spent the
    // `price` in gems; it is taken for the shop's sake and not used here.
    void BuyBoost(BoostType boostType, std::int32_t price, std::int32_t count);
    // Stock − 1, without a lower bound: callers only spend a boost they have.
    void SpendBoost(BoostType boostType);

    // Shows the hidden rating prompt "RateMenu" of the menu canvas, when the scene has one.
    void ShowRate();
    // The map's level selection: stores the level as "OpenLevel", loads it and opens the
    // start menu; ignored while a menu is open over the map.
    void OnLevelClicked(std::int32_t number);
    // Told every game state the level controller enters, before the state's own actions.
    void CheckAdsEvents(GameState state);

    // A wall-clock moment in the text form "DateOfExit" is kept in (WallClockText).
    static std::string DateTimeText(IClock::TimePoint moment);

    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

protected:
    void Awake() override;
    // Listens to the map's level selection while active.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static inline WorldPointer<InitScript> instance{"InitScript::instance"};

    static InitScript& FindOrCreate();

    // The live record, or nullptr with a warning naming what could not be done.
    User* Record(std::string_view operation) const;
    std::int32_t CapOfLife() const;
    static void KeepRecord();
    void ReadLifeTimer();
    // Volumes from the stored toggles and every menu closed, for each scene loaded.
    void SetUpScene();
    // Stores "RestLifeTimer" (a stopped timer only when `evenWhenStopped`) and the current
    // moment as "DateOfExit".
    void KeepLifeTimer(bool evenWhenStopped);

    // The stocks as last read from the store, good while it is the same store and its
    // change count has not moved: the boost badges ask for them every frame.
    struct StockCache {
        const ISettingsStore* store = nullptr;
        std::uint64_t change = 0;
        std::array<std::optional<std::int32_t>, kBoostTypeNames.size()> stock{};
    };
    mutable StockCache stocks_;
};

}  // namespace tessera
