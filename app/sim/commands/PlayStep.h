#pragma once

#include <variant>

#include "app/sim/commands/BoostStep.h"
#include "app/sim/commands/SwapStep.h"
#include "app/sim/commands/TapStep.h"

namespace tessera {

// One step of a play script, run in the order the options give them.
using PlayStep = std::variant<SwapStep, TapStep, BoostStep>;

}  // namespace tessera
