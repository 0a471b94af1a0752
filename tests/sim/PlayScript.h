#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/commands/PlayCommand.h"

namespace tessera::testing {

inline constexpr const char* kPlayLevel =
    "MODE 0\n"
    "SIZE 5/5\n"
    "LIMIT 0/20\n"
    "COLOR LIMIT 5\n"
    "STARS 100/200/300\n"
    "10 10 10 10 10\n"
    "10 10 10 10 10\n"
    "10 10 10 10 10\n"
    "10 10 10 10 10\n"
    "10 10 10 10 10\n";

// No line; colour 0 lines up on row 2 when (2, 2) trades places with (2, 1) or (3, 2).
inline constexpr const char* kPlayBoard =
    "0 2 4 1 3\n"
    "1 3 0 2 4\n"
    "0 0 1 0 0\n"
    "3 0 2 4 1\n"
    "4 1 3 0 2\n";

// Runs of "tessera-sim play" on a folder of its own holding the 5 x 5 level "1" and the
// board dump "board.txt" above.
class PlayScript : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("tessera-play-script-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / "1") << kPlayLevel;
        std::ofstream(folder_ / "board.txt") << kPlayBoard;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Plays the options in order, on the board dump unless `onTheBoard` is false.
    int Run(std::vector<std::string> args, bool onTheBoard = true) {
        if (onTheBoard) args.insert(args.begin(), {"--board", (folder_ / "board.txt").string()});
        out_.str("");
        err_.str("");
        return PlayCommand(folder_).Run(args, out_, err_);
    }
    nlohmann::ordered_json State() const { return nlohmann::ordered_json::parse(out_.str()); }

    std::filesystem::path folder_;
    std::ostringstream out_;
    std::ostringstream err_;
};

}  // namespace tessera::testing
