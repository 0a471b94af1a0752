#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObjectHandle.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

namespace tessera {

class Item;

// The guided first move of level 1: once the hint finder has found a move, the board is
// darkened, the move's pieces are lifted above the dark layer and a hand slides along the
// swap (HandTutorial). The first press on the board takes it away for as long as this scene
// lives, so a level 1 loaded afresh (a retry) shows it again.
class TutorialManager : public Behaviour {
public:
    // Above the dark overlay: cells at this order, their pieces two above.
    static constexpr int kLiftedOrder = 4;

    // The pieces of the move shown, nearest the moving piece first.
    std::vector<Ref<Item>> items;
    // The dark overlay with the hand inside it.
    GameObjectHandle tutorial;
    // Scene content the code leaves alone.
    GameObjectHandle text;
    GameObjectHandle canvas;
    // The guided move has been dismissed in this scene.
    bool showed = false;

    void CheckNewTarget();
    void DisableTutorial();
    void ShowStarsTutorial();
    // Cells of the pieces still there drawn at `num`, the pieces at `num` + 2.
    void ChangeLayerNum(int num);
    // Where the pieces stand, moved by (1, -1).
    std::vector<Vector3> GetItemsPositions() const;
    // Orders by distance from the first piece of `items`, nearest first.
    int SortByDistance(const Item& item1, const Item& item2) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine WaitForFirstMove();
    static bool OnFirstLevel();
};

}  // namespace tessera
