#pragma once

#include <vector>

#include "meta/shops/BoostProduct.h"
#include "model/BoostType.h"
#include "platform/engine/Behaviour.h"

namespace tessera {

class GameObject;
class SpriteRenderer;
class TextLabel;

// The boost shop menu: the offer of one kind, with a buy button per pack under
// "Image/BuyBoost1" .. "Image/BuyBoost3", each holding the labels "Count" ("x3") and "Price".
class BoostShop : public Behaviour {
public:
    // Indexed by the BoostType value.
    std::vector<BoostProduct> boostProducts;
    SpriteRenderer* icon = nullptr;
    // Shows the offer's name.
    TextLabel* title = nullptr;
    TextLabel* description = nullptr;
    BoostType boostType = BoostType::None;

    // Opens the shop on the offer for this kind.
    void SetBoost(BoostType kind);
    // A pack's buy button: the pack is read back from the button's own labels.
    void BuyBoost(const GameObject& button);
};

}  // namespace tessera
