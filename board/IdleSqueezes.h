#pragma once

#include <vector>

namespace tessera {

class Item;

// The pieces whose idle squeeze is running, stepped together once per physics step by the
// level controller. A piece at rest costs nothing between steps and a squeezing one costs
// no call of its own; the pieces' loops do not touch one another, so stepping them in one
// place gives the same scales as stepping each at its own place.
class IdleSqueezes {
public:
    IdleSqueezes() = default;
    IdleSqueezes(const IdleSqueezes&) = delete;
    IdleSqueezes& operator=(const IdleSqueezes&) = delete;
    // The pieces outlive the controller only while a world is torn down; they are told so.
    ~IdleSqueezes();

    void Join(Item& piece);
    void Leave(Item& piece);
    void Step() const;

private:
    std::vector<Item*> pieces_;
};

}  // namespace tessera
