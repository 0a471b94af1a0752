#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/FindSeparating.h"
#include "model/SquareTypes.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObjectHandle.h"
#include "platform/engine/Ref.h"

namespace tessera {

class Item;
class SpriteRenderer;
class TextLabel;

// One cell of the board. A cell and the piece on it point at each other; the cell owns
// the obstacle objects stacked on it (bottom first, the last one takes the next hit).
// An obstacle object that counts hits (a wire cage) carries a Square of its own, of type
// NONE, whose stack holds the hits left (its CageBadge shows them).
class Square : public Behaviour {
public:
    Ref<Item> item;
    std::int32_t row = 0;
    std::int32_t col = 0;
    std::int32_t stack = 1;
    TextLabel* stackUI = nullptr;
    SquareTypes type = SquareTypes::NONE;
    SpriteRenderer* spriteRenderer = nullptr;
    std::string defaultSprite;
    std::string specialSprite;
    std::vector<GameObjectHandle> block;
    std::int32_t ccc = 0;

    Square* GetNeighborLeft(bool safe = false) const;
    Square* GetNeighborRight(bool safe = false) const;
    Square* GetNeighborTop(bool safe = false) const;
    Square* GetNeighborBottom(bool safe = false) const;
    // The existing neighbours in the order bottom, top, left, right.
    std::vector<Square*> GetAllNeghbors() const;
    // The same four places, a missing neighbour as null: without a list to allocate.
    std::array<Square*, 4> Neighbours() const;

    // Inline: the cascade and the refill ask these of every cell many times a move.
    bool IsNone() const { return type == SquareTypes::NONE; }
    bool CanGoInto() const { return type != SquareTypes::NONE && !IsBlocking(type); }
    bool CanGoOut() const { return type != SquareTypes::WIREBLOCK; }
    bool IsHaveDestroybleObstacle() const;
    bool IsHaveSolidAbove() const;

    Item* GenItem(bool falling = true);
    // Moves the piece down to the next receptive cell below when that one is free; true when it moved.
    bool FallOut();
    void DestroyBlock();

    // The line through this cell: its vertical line when long enough, else its horizontal one.
    std::vector<Item*> FindMatchesAround(FindSeparating separating = FindSeparating::NONE, int matches = 3);
    // The same into a buffer the caller keeps, so a board scan allocates nothing.
    void FindMatchesAround(FindSeparating separating, int matches, std::vector<Item*>& line);
    void FindMoreMatches(int spr_COLOR, std::vector<Item*>& countedSquares, FindSeparating separating);

protected:
    void Start() override;

private:
    // Blocks that fill the cell: no piece enters it, and none falls past it.
    static bool IsBlocking(SquareTypes kind) {
        return kind == SquareTypes::SOLIDBLOCK || kind == SquareTypes::UNDESTROYABLE ||
               kind == SquareTypes::THRIVING;
    }
    // One hit on the top layer; true when the layer breaks.
    bool HitTopLayer(GameObject& layer);
    void FlyOff(GameObject& layer) const;
    void RemoveTopLayer(GameObject& layer);
};

}  // namespace tessera
