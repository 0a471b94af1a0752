#pragma once

#include <array>
#include <cstdint>

#include "model/BoostType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObjectHandle.h"

namespace tessera {

class GameObject;
class ISettingsStore;
class TextLabel;

// A boost button of the play screen or of the start menu. Its look is made of named
// children: "Indicator" (the stock badge) with "Indicator/Image/Count", "Indicator/Image/Check"
// and "Indicator/Plus" (buy more), and "Lock" (shown while another boost is armed). An
// in-game button arms its boost in the level controller's slot; a pre-game button selects
// its boost for the board the next level starts with.
class BoostIcon : public Behaviour {
public:
    TextLabel* boostCount = nullptr;
    BoostType type = BoostType::None;
    // A pre-game boost is selected on this button.
    bool check = false;

    // The button's tap action.
    void ActivateBoost();
    // Clears the selection of this start-menu button and every pre-game count.
    void InitBoost();
    void Check();
    void UnCheck();
    void LockBoost();
    void UnLockBoost();
    bool IsLocked() const;
    // Disarms the armed boost without spending it and unlocks the play screen's buttons.
    void UnCheckBoost();
    // The stored stock of the kind, which the badge shows.
    std::int32_t BoostCount() const;
    void OpenBoostShop(BoostType kind);
    void ShowPlus(bool show);

    // Pre-game boosts are placed on the fresh board; the others act during play.
    static bool IsPreGame(BoostType kind);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ShowChild(const char* path, bool show) const;
    void ShowCount(std::int32_t stock);
    void WriteCount(std::int32_t stock);
    std::int32_t FrameStock();
    void SetPlus(bool show);
    GameObject* PlusMark();
    GameObject* FindPlusMark();

    GameObjectHandle plus_;
    // The stock last read, with the store and the count of its changes it was read at: the
    // same store unchanged holds the same stock.
    struct StockSeen {
        const ISettingsStore* store = nullptr;
        std::uint64_t change = 0;
        BoostType type = BoostType::None;
        std::int32_t stock = 0;
    };
    StockSeen stockSeen_;
    // The digits of the stock last shown, kept so an unchanged stock is not written out
    // again every frame.
    std::int32_t countStock_ = 0;
    std::array<char, 12> countDigits_{'0'};
    std::uint8_t countLength_ = 1;
};

}  // namespace tessera
