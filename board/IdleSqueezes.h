#pragma once

#include <vector>

namespace tessera {

class Item;
class Transform;

// The pieces whose idle squeeze is running, stepped together once per physics step by the
// level controller. A piece at rest costs nothing between steps and a squeezing one costs
// no call of its own; the pieces' loops do not touch one another, so stepping them in one
// place gives the same scales as stepping each at its own place.
//
// The loop: narrower and taller down to the squeezed width, then back up to the rest width,
// at the speed the piece drew when its loop started; the scale is set every step.
class IdleSqueezes {
public:
    IdleSqueezes() = default;
    IdleSqueezes(const IdleSqueezes&) = delete;
    IdleSqueezes& operator=(const IdleSqueezes&) = delete;
    // The pieces outlive the controller only while a world is torn down; they are told so.
    ~IdleSqueezes();

    // Its loop has started: the first step is taken at once.
    void Join(Item& piece, float deltaTime);
    void Leave(Item& piece);
    void Step() const;

private:
    struct Member {
        Item* piece;
        Transform* transform;
        // Joined before it started or while not live: the engine would hold its steps back
        // until it is. A piece that joins live stays so as long as it is listed (it leaves
        // when disabled, deactivated or destroyed).
        bool mayBeHeldBack;
    };
    static void StepOne(Item& piece, Transform& transform, float deltaTime);

    std::vector<Member> members_;
};

}  // namespace tessera
