#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObjectHandle.h"
#include "platform/engine/Routine.h"

namespace tessera {

// Fits the main camera's half-height to the screen whenever the map is shown or a level
// is entered: the map fills the screen's width, and the board fits a screen of any shape
// with room above and below it for the level's bars.
class AspectCamera : public Behaviour {
public:
    // The board's extent from the last fit: x the leftmost piece centre, y the topmost.
    struct Rect {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };

    // The map's background picture and the level's top panel; kept for the scene, the fit
    // does not read them.
    std::string map;
    GameObjectHandle topPanel;

    Rect fieldRect;
    // Distances between the outermost piece centres, in scene units.
    float fieldHeight = 0.0f;
    float fielgWidth = 0.0f;
    float fraq = 0.0f;

    void UpdateAspect();

    // The half-height that fits the map, and a board of the given extent, to the screen.
    static float MapSize(float screenWidth, float screenHeight);
    static float BoardSize(float extentWidth, float extentHeight, float screenWidth, float screenHeight);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Wait();
    // Measures the pieces on the board; false when none of its cells holds one.
    bool MeasureField();
};

}  // namespace tessera
