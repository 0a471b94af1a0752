/*
 * Feeds a table of small levels to the check command and compares the whole output, so a missing,
 * extra or misplaced warning fails the test. For each entry, Check writes the level to a file and
 * runs the command, and Expected builds the text that must come out from the same entry. Each
 * level is checked twice, with and without --strict, and only the exit code may differ. A last
 * test holds the level files in the source tree to the strict standard.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "app/sim/commands/CheckCommand.h"

namespace tessera {
namespace {

// One row of the table. The level must load without a fault, because the expected summary says "no
// faults" for every row; a level the loader refuses belongs in the tests of faults instead.
struct LintCase {
    // Shown in the trace of a failure, which is the only way to tell the rows apart, since they
    // all use the same file name.
    const char* name;
    const char* level;
    // The warnings after "FILE:", one a line; empty for a clean level.
    const char* warnings;
};

// Each level loads; all but the first have one fault the linter must name, on its line.
const LintCase kCases[] = {
    {"clean", "MODE 0\nSIZE 3/3\nLIMIT 0/10\nSTARS 100/200/300\n10 10 10\n10 40 10\n10 10 10\n", ""},
    {"stars equal", "MODE 0\nSIZE 3/1\nSTARS 100/100/300\n10 10 10\nLIMIT 0/20\n",
     "3: warning: star thresholds 100/100/300 are not increasing\n"},
    {"stars missing", "MODE 0\nSIZE 3/1\n10 10 10\nLIMIT 0/20\n",
     "1: warning: star thresholds 0/0/0 are not increasing\n"},
    {"collect colour at the colour limit",
     "MODE 1\nSIZE 3/1\nCOLOR LIMIT 4\nSTARS 1/2/3\nCOLLECT COUNT 5/5\nCOLLECT ITEMS 4/5\n10 10 10\nLIMIT "
     "0/20\n",
     "6: warning: collect goal 2 asks for colour 4, but the board deals only colours 0 to 3\n"},
    {"collect of no colour", "MODE 1\nSIZE 3/1\nSTARS 1/2/3\nCOLLECT COUNT 5\n10 10 10\nLIMIT 0/20\n",
     "4: warning: collect goal 1 asks for no colour, but the board deals only colours 0 to 5\n"},
    {"ingredients with no exit",
     "MODE 2\nSIZE 3/3\nSTARS 1/2/3\nCOLLECT COUNT 2\nCOLLECT ITEMS 1\n10 10 10\n10 10 10\n60 60 60\nLIMIT "
     "0/20\n",
     "1: warning: ingredients have no exit: no column's lowest cell is one pieces reach\n"},
    {"ingredient in the wrong slot",
     "MODE 2\nSIZE 3/1\nSTARS 1/2/3\nCOLLECT COUNT 2\nCOLLECT ITEMS 2\n10 10 10\nLIMIT 0/20\n",
     "5: warning: ingredient goal 1 names Ingredient2, which never comes in that slot\n"},
    {"bomb goal without bombs", "MODE 4\nSIZE 3/1\nSTARS 1/2/3\n10 10 10\nLIMIT 0/20\n",
     "1: warning: a bomb goal without BOMB MODE: no timed bomb ever comes\n"},
    {"bomb mode with none at once",
     "MODE 4\nSIZE 3/1\nSTARS 1/2/3\nBOMB MODE 4/0/5/8\n10 10 10\nLIMIT 0/20\n",
     "4: warning: BOMB MODE asks for no bombs (total and at-once must be above 0)\n"},
    // Nothing is dealt below the undestroyable wall, and the right column's pieces fall past
    // its holes straight to the bottom row, from where no slide goes back up.
    {"cells no piece reaches",
     "MODE 0\nSIZE 3/4\nSTARS 1/2/3\n10 10 10\n60 60 00\n10 10 00\n10 10 10\nLIMIT 0/20\n",
     "6: warning: no piece can ever reach row 2, columns 0, 1\n"
     "7: warning: no piece can ever reach row 3, columns 0, 1\n"},
    {"a slide past a block", "MODE 0\nSIZE 3/3\nSTARS 1/2/3\n10 60 10\n10 10 10\n10 10 10\nLIMIT 0/20\n", ""},
    {"no cell", "MODE 0\nSIZE 3/1\nSTARS 1/2/3\n00 00 00\nLIMIT 0/20\n",
     "2: warning: the board has no cell: every cell is a hole\n"},
    {"a bomb cell without a countdown", "MODE 0\nSIZE 3/1\nLIMIT 0/9\nSTARS 1/2/3\n10 18 18[2]\n",
     "5: warning: the timed bomb at row 0, column 1 has no countdown (\"[n]\" above 0): it goes off on the "
     "first move\n"},
    {"layers on a hole and under an undestroyable block",
     "MODE 3\nSIZE 4/2\nLIMIT 0/9\nSTARS 1/2/3\n10 10 10 10\n02 65 12 10\n",
     "6: warning: a block layer on the hole at row 1, column 0 is never cleared\n"
     "6: warning: a block layer under the undestroyable block at row 1, column 1 is never cleared\n"},
    {"a blocks goal without layers", "MODE 3\nSIZE 3/1\nLIMIT 0/9\nSTARS 1/2/3\n10 10 10\n",
     "1: warning: a blocks goal on a board without block layers: it is met at once\n"},
    {"layers on a score level", "MODE 0\nSIZE 3/1\nLIMIT 0/9\nSTARS 1/2/3\n15 10 10\n",
     "1: warning: 2 block layers on a level whose goal is SCORE: they count for nothing\n"},
    {"more bombs at once than cells",
     "MODE 4\nSIZE 4/1\nLIMIT 0/9\nSTARS 1/2/3\nBOMB MODE 9/4/3/6\n10 10 10 40\n",
     "5: warning: BOMB MODE asks for 4 bombs at once, but the board has 3 cells for them\n"},
    // The middle pocket lies between undestroyable blocks; only the right column leads down.
    {"ingredients stuck above undestroyable blocks",
     "MODE 2\nSIZE 4/3\nLIMIT 0/9\nSTARS 1/2/3\nCOLLECT COUNT 2\nCOLLECT ITEMS 1\n"
     "10 10 10 10\n60 10 60 10\n60 60 60 10\n",
     "7: warning: an ingredient in row 0, columns 0, 1 can never come down to an exit\n"
     "8: warning: an ingredient in row 1, column 1 can never come down to an exit\n"},
    {"one cell", "MODE 0\nSIZE 1/1\nLIMIT 0/9\nSTARS 1/2/3\n10\n",
     "2: warning: no line can ever form: no three cells in a row or a column hold pieces\n"},
    {"a two by two board", "MODE 0\nSIZE 2/2\nLIMIT 0/9\nSTARS 1/2/3\n10 10\n10 10\n",
     "2: warning: no line can ever form: no three cells in a row or a column hold pieces\n"},
    {"all cages", "MODE 0\nSIZE 3/2\nLIMIT 0/9\nSTARS 1/2/3\n30 30 30\n30 30 30\n",
     "2: warning: no line can ever form: no two neighbouring cells hold pieces that can be swapped\n"},
};

class LintWarnings : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the process alone, so both tests of this fixture use the same
        // path; each makes it anew and removes it at the end.
        folder_ = std::filesystem::temp_directory_path() / ("tessera-lint-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Writes the level over the one before and runs the command on that single file. The options
    // are taken by value because the path is appended to them. The output stays in out_ for the
    // caller to compare, while the error text is dropped.
    int Check(const LintCase& test, std::vector<std::string> options) {
        std::ofstream(folder_ / "1") << test.level;
        options.push_back((folder_ / "1").string());
        out_.str("");
        std::ostringstream err;
        return CheckCommand(folder_).Run(options, out_, err);
    }
    // The expected lines with the file's path in front of each.
    std::string Expected(const LintCase& test) const {
        // Reading line by line strips each newline, so it is put back after the path is added. An
        // empty text gives no line at all, which leaves the count at 0 and only the summary to
        // expect.
        std::istringstream lines(test.warnings);
        std::string expected;
        int warnings = 0;
        for (std::string line; std::getline(lines, line); ++warnings)
            expected += (folder_ / "1").string() + ":" + line + "\n";
        // The wording follows the number: the entry with unreachable cells in rows 2 and 3 has two
        // lines and ends in "2 warnings", an entry with one line ends in "1 warning".
        const std::string counted = warnings == 0   ? "no warnings"
                                    : warnings == 1 ? "1 warning"
                                                    : std::to_string(warnings) + " warnings";
        return expected + "checked 1 level file: no faults, " + counted + "\n";
    }

    std::filesystem::path folder_;
    std::ostringstream out_;
};

TEST_F(LintWarnings, EachWarningIsNamedOnItsLineAndFailsTheCheckOnlyWhenStrict) {
    for (const LintCase& test : kCases) {
        SCOPED_TRACE(test.name);
        // An entry with an empty text expects exit code 0 even under --strict, so the linter must
        // not warn about a level that is in order.
        const bool warned = *test.warnings != '\0';
        EXPECT_EQ(Check(test, {}), 0);
        EXPECT_EQ(out_.str(), Expected(test));
        EXPECT_EQ(Check(test, {"--strict"}), warned ? 1 : 0);
        // Under --strict the text must be the same as before: a warning stays a warning in the
        // summary and is not turned into a fault.
        EXPECT_EQ(out_.str(), Expected(test));
    }
}

TEST_F(LintWarnings, TheShippedLevelsHaveNoWarning) {
    std::ostringstream out;
    std::ostringstream err;
    const std::filesystem::path levels = std::filesystem::path(TESSERA_SOURCE_DIR) / "data" / "levels";
    // Under --strict one warning in any file is enough to fail, and the output printed with the
    // failure names the file and the line.
    EXPECT_EQ(CheckCommand(levels).Run({{"--strict", levels.string()}}, out, err), 0) << out.str();
}

}  // namespace
}  // namespace tessera
