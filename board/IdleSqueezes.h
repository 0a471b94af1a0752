#pragma once

#include <cstddef>
#include <vector>

#include "board/IdleSqueezeBlock.h"
#include "platform/engine/Vector3.h"

namespace tessera {

class Item;

// The pieces whose idle squeeze is running, stepped together once per physics step by the
// level controller. A piece at rest costs nothing between steps and a squeezing one costs
// no call of its own; the pieces' loops do not touch one another, so stepping them in one
// place, in any order, gives the same scales as stepping each at its own place.
//
// The loop: narrower and taller down to the squeezed width, then back up to the rest width,
// at the speed the piece drew when its loop started; the scale is set every step. The
// loops' state is kept here, and the piece's own width and height are brought up to date
// when it leaves.
class IdleSqueezes {
public:
    IdleSqueezes() = default;
    IdleSqueezes(const IdleSqueezes&) = delete;
    IdleSqueezes& operator=(const IdleSqueezes&) = delete;
    // The pieces outlive the controller only while a world is torn down; they are told so.
    ~IdleSqueezes();

    // Its loop has started from its width and height now: the first step is taken at once.
    void Join(Item& piece, float squeezedWidth, float speed, float deltaTime);
    void Leave(Item& piece);
    void Step();

private:
    struct Loop {
        float width;
        float height;
        float squeezedWidth;
        float restWidth;
        // The speed, negative while narrowing (the speed drawn is never zero).
        float velocity;
    };
    // The loops of live pieces, a few side by side, stepped for all lanes at once.
    static constexpr std::size_t kLanes = IdleSqueezeBlock::kLanes;
    // A piece that joined before it started or while not live: the engine would hold its
    // steps back until it is. A piece stays live as long as it is listed (it leaves when
    // disabled, deactivated or destroyed), so once live it joins the blocks for good.
    struct HeldBack {
        Item* piece;
        Loop loop;
    };
    // The lane a held-back piece is said to be in.
    static constexpr std::size_t kHeldBackLane = static_cast<std::size_t>(-1);

    void Place(Item& piece, const Loop& loop);
    static void LeaveWith(Item& piece, float width, float height);

    std::vector<IdleSqueezeBlock> blocks_;
    // The piece in each lane, lane i being lane i % kLanes of block i / kLanes.
    std::vector<Item*> pieces_;
    std::vector<HeldBack> heldBack_;
    // Where the steps of the lanes no piece is in are written.
    Vector3 unusedScale_;
};

}  // namespace tessera
