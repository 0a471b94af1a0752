#pragma once

namespace tessera {

class World;

// The two teaching aids of the scene "game": the guided first move "TutorialManager" over
// the board (its dark layer "Dark" holding the hand "Hand"), and the picture book's page
// "Image/Page" with its "Image/Next" and "Image/Back" buttons in the menu "Tutorial".
class TutorialScene {
public:
    static void Build(World& world);
};

}  // namespace tessera
