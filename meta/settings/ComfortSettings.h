#pragma once

#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"

namespace tessera {

class GameObject;
class ISettingsStore;

// "Reduced flashing": the menus' toggle (this behaviour, beside its button) and the query
// the effects read. It changes looks only: a toned-down effect keeps its timing and takes
// the same draws from the random source, so a game plays out the same either way.
class ComfortSettings : public Behaviour {
public:
    static constexpr std::string_view kRowName = "Comfort";
    static constexpr std::string_view kToggleName = "ReducedFlashing";
    static constexpr std::string_view kOnMark = "On";
    // Shares of the full effect that are left when the setting is on.
    static constexpr float kReducedShake = 0.25f;
    static constexpr float kReducedFlash = 0.08f;
    static constexpr float kReducedBurst = 0.6f;

    // The setting of the current world's store; off without a world.
    static bool ReducedFlashing();
    static bool ReducedFlashing(const ISettingsStore& settings);
    static void ReducedFlashing(ISettingsStore& settings, bool on);

    // How far shakes move, how fast flashes grow, how large bursts are: 1 with the setting off.
    static float ShakeScale();
    static float FlashScale();
    // Shrinks a burst of sparks or light that was just made, when the setting is on.
    static void Soften(GameObject& effect);

    // The toggle button on a menu's panel ("<panel>/Comfort/ReducedFlashing"), its caption
    // and its "on" mark.
    static GameObject& AddToggle(GameObject& panel, Vector3 at);

    void Toggle();

protected:
    void OnEnable() override;

private:
    void ShowMark() const;
};

}  // namespace tessera
