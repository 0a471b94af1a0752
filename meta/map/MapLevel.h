#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "meta/map/StarsType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObjectHandle.h"
#include "platform/engine/Vector3.h"

namespace tessera {

// One level's marker on the map: its lock, its stars in one of two styles, the point the
// character stands on, and the tap that selects the level. It shows what the map tells it;
// the progress itself lives in the player record.
class MapLevel : public Behaviour {
public:
    std::int32_t Number = 0;
    // What the marker last showed.
    bool IsLocked = false;
    std::int32_t StarsCount = -1;
    // Scale factors while the pointer is over the marker and while it is pressed.
    float OverScale = 1.05f;
    float ClickScale = 0.95f;

    GameObjectHandle Lock;
    GameObjectHandle PathPivot;
    GameObjectHandle StarsHoster;
    GameObjectHandle Star1;
    GameObjectHandle Star2;
    GameObjectHandle Star3;
    GameObjectHandle SolidStarsHoster;
    // SolidStars[k] is the picture of k stars.
    std::array<GameObjectHandle, 4> SolidStars{};
    // Loaded when the character reaches this level; empty loads nothing.
    std::string SceneName;

    void UpdateState(std::int32_t starsCount, bool isLocked);
    void UpdateStars(std::int32_t starsCount);
    void UpdateStarsType(StarsType type);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    bool PointerIsOver() const;
    void ScaleBy(float factor);
    void RestoreScale();

    Vector3 initialScale_ = Vector3::one();
    bool scaled_ = false;
    bool pressed_ = false;
};

}  // namespace tessera
