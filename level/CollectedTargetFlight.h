#pragma once

#include <string>

#include "level/FlightCurve.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"

namespace tessera {

class LevelManager;

// A copy of a collected piece or cleared block layer flying to its goal icon in the top
// bar. The goal count falls when the flight starts; the arrival asks for the win/lose
// decision, since the cascade leaves that to the copies still in the air.
class CollectedTargetFlight : public Behaviour {
public:
    // A copy showing the picture at the world position, at that scale, sent to the icon of
    // goal slot 0 or 1.
    static void Launch(LevelManager& level, std::string picture, Vector3 position, Vector3 scale, int slot);

protected:
    void OnDestroy() override;

private:
    Routine Fly(FlightCurve horizontal, FlightCurve vertical, float speed);
    void Arrive();
    // Counts this copy off the level's copies in flight, once.
    void Land();

    // The level that counts this copy in flight, until it lands.
    LevelManager* level_ = nullptr;
};

}  // namespace tessera
