/*
 * Runs the check command with --curve over the inherited level folder and looks for the parts of
 * the report that say which level misses its target win rate. Curve puts the option and the folder
 * ahead of whatever a test adds.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/sim/commands/CheckCommand.h"
#include "tests/sim/PlayScript.h"

namespace tessera {
namespace {

class CurveCheckTest : public testing::PlayScript {
protected:
    int Curve(std::vector<std::string> args) {
        out_.str("");
        err_.str("");
        args.insert(args.begin(), {"--curve", folder_.string()});
        return CheckCommand(folder_).Run(args, out_, err_);
    }
};

TEST_F(CurveCheckTest, ALevelThatLeavesItsTargetsFailsWithWhatIsOut) {
    // The 5 x 5 score level is won every time, with all three stars; 60 games put the whole
    // interval of each rate above its target (20 would not: 84-100 % still reaches 90 %).
    ASSERT_EQ(Curve({"--runs", "60", "--jobs", "2"}), 1) << err_.str();
    // The level fails because even the low end of the interval, 94 %, lies above the upper target
    // of 90 %.
    EXPECT_NE(out_.str().find("level 1 (normal): win 100 % (94-100) is outside 60-90 %"), std::string::npos)
        << out_.str();
    EXPECT_NE(out_.str().find("3 stars of wins 100 %"), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find("0 of 1 levels on their curve"), std::string::npos) << out_.str();

    // Naming level 1 as hard moves its target from 60-90 % to 30-50 %; the line starting with # is
    // skipped.
    std::ofstream(folder_ / "curve.txt") << "# kinds\n1 hard\n";
    ASSERT_EQ(Curve({"--runs", "60", "--jobs", "2"}), 1);
    EXPECT_NE(out_.str().find("level 1 (hard): win 100 % (94-100) is outside 30-50 %"), std::string::npos)
        << out_.str();
}

TEST_F(CurveCheckTest, AKindFileLineThatCannotBeReadIsNamed) {
    std::ofstream(folder_ / "curve.txt") << "1 hard\n2 brutal\n";
    EXPECT_EQ(Curve({}), 1);
    EXPECT_NE(
        err_.str().find(
            "curve.txt:2: needs a level number and \"normal\", \"hard\" or \"tutorial\", not \"2 brutal\""),
        std::string::npos)
        << err_.str();
}

}  // namespace
}  // namespace tessera
