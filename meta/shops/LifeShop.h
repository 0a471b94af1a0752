#pragma once

#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace tessera {

// The life shop's panel on the "LiveShop" menu: the price of refilling every life.
class LifeShop : public Behaviour {
public:
    std::int32_t CostIfRefill = 12;

protected:
    void OnEnable() override;
};

}  // namespace tessera
