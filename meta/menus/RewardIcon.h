#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace tessera {

// The picture of the "Reward" pop-up: what the player was just given.
class RewardIcon : public Behaviour {
public:
    static constexpr int kGems = 0;
    static constexpr int kLife = 1;

    // One picture per kind of reward, by the numbers above.
    std::vector<std::string> sprites{"ui/gem", "ui/heart"};

    // Shows picture `index` on this object's sprite; an index outside the list changes nothing.
    void SetIconSprite(int index);
};

}  // namespace tessera
