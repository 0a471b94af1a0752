#include <gtest/gtest.h>

#include <sstream>

#include "app/sim/commands/CheckCommand.h"

namespace tessera {
namespace {

// The shipped set on its curve: a rules change that shifts a level's balance past what its
// interval allows fails here, naming the level and the rate (about 10 s on two cores).
TEST(ShippedCurveTest, EveryShippedLevelStaysOnItsTargets) {
    const std::string levels = std::string(TESSERA_SOURCE_DIR) + "/data/levels";
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(CheckCommand(levels).Run(std::vector<std::string>{"--curve", levels}, out, err), 0)
        << out.str() << err.str();
}

}  // namespace
}  // namespace tessera
