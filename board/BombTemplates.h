#pragma once

namespace tessera {

class World;

// The glow that swells round a timed bomb when it goes off.
inline constexpr const char* kBombSelectionPrefab = "Prefabs/BombSelection";
// A timed bomb's countdown: a panel holding a text label.
inline constexpr const char* kBombCountdownPrefab = "Prefabs/BombCountdown";

// Registers the timed bomb's highlight and countdown templates.
void RegisterBombTemplates(World& world);

}  // namespace tessera
