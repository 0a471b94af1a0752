#pragma once

#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObjectHandle.h"
#include "platform/engine/Ref.h"

namespace tessera {

class Item;
class LevelManager;
class Square;

// Play without a pointer, on the level controller's object: while the level is Playing
// the arrow keys move a cursor over the board's cells, Enter or Space picks the piece
// under it, and the next arrow swaps that piece with its neighbour through the piece's
// own SwitchDirection, the path a drag takes, so every rule of a swap applies unchanged.
// The cursor is a picture in the world; it hides when the pointer is pressed, when play
// stops and while a pop-up menu has the keys.
class BoardCursor : public Behaviour {
public:
    static constexpr std::string_view kMarkerName = "BoardCursor";
    static constexpr std::string_view kPicture = "ui/cursor";
    // Above the pieces and the tap boosts' effects, below a timed bomb going off.
    static constexpr int kSortingOrder = 5;

    int col() const { return col_; }
    int row() const { return row_; }
    // The piece the next arrow swaps; nullptr when none is picked.
    Item* Picked() const;
    // The cursor's picture; it is active only while the cursor is shown.
    GameObject* Marker() const { return marker_.get(); }

protected:
    void Start() override;
    void Update() override;

private:
    void Hide();
    void Show();
    // Steps over holes to the next cell that way; at the board's edge it stays.
    void Move(int dCol, int dRow);
    void Pick();
    void SwapTowards(int dCol, int dRow);
    // The cell under the cursor, moved to the cell nearest the board's middle when the
    // board it stood on is gone or a hole took its place.
    Square* Cell();
    // Moves the shown marker onto the cell under the cursor.
    void PlaceMarker();
    void Place(GameObject& marker);

    LevelManager* level_ = nullptr;
    int col_ = -1;
    int row_ = -1;
    Ref<Item> picked_;
    GameObjectHandle marker_;
    // A menu had the keys at the last frame: the key that closed it is not the board's.
    bool menuHadKeys_ = false;
    // The pop-up canvas, kept for the ask whether a menu has the keys.
    GameObjectHandle menuCanvas_;
};

}  // namespace tessera
