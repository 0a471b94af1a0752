// Whether the board favours a side or a colour, over bot games of the shipped levels.
//
// Colours: the share of each colour among the plain pieces of the opening board, over the
// games' seeds. Sides: each level with a wall of undestroyable blocks put in on its left
// (column 1, rows 2 to 4, and column 2 of row 4; the shipped levels are left-right
// symmetric, so mirror images of them are the same level), and the same level mirrored; the
// bot's win rate on both, the same seeds.
//
//     ./build/bench/bias_bench [--runs N] [--levels DIR] [LEVEL...]

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/commands/BotGame.h"
#include "app/sim/commands/HeadlessGame.h"
#include "bench/BotBench.h"
#include "board/Item.h"
#include "level/LevelManager.h"
#include "model/ItemsTypes.h"
#include "platform/engine/MemoryResources.h"
#include "platform/engine/NullLog.h"
#include "platform/services/CachedResources.h"
#include "platform/services/DirectoryResources.h"

namespace tessera {
namespace {

constexpr int kMostColors = 8;
using ColorCounts = std::array<int, kMostColors>;

bool IsGridLine(const std::string& line) {
    return !line.empty() && line[0] >= '0' && line[0] <= '9' && line.find(' ') != std::string::npos;
}

// The level text with the wall put in, its grid mirrored left to right when asked.
std::string WalledLevel(const std::string& text, bool mirrored) {
    std::istringstream lines(text);
    std::string out;
    int gridRow = 0;
    for (std::string line; std::getline(lines, line);) {
        if (IsGridLine(line)) {
            std::vector<std::string> cells;
            std::istringstream tokens(line);
            for (std::string cell; tokens >> cell;) cells.push_back(cell);
            if (gridRow >= 2 && gridRow <= 4 && cells.size() > 3) cells[1] = "60";
            if (gridRow == 4 && cells.size() > 3) cells[2] = "60";
            if (mirrored) std::reverse(cells.begin(), cells.end());
            line.clear();
            for (const std::string& cell : cells) line += (line.empty() ? "" : " ") + cell;
            ++gridRow;
        }
        out += line + "\n";
    }
    return out;
}

MemoryResources WalledLevels(const bench::BotBenchOptions& options, bool mirrored) {
    MemoryResources levels;
    for (const auto& entry : std::filesystem::directory_iterator(options.folder)) {
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        levels.Add("Levels/" + entry.path().filename().string(), WalledLevel(text.str(), mirrored));
    }
    return levels;
}

double WinRate(IResources& levels, int level, int runs) {
    const std::vector<int> won = bench::PlaySeeds<int>(
        runs, [&](std::uint64_t seed) { return BotGame::Play(levels, level, seed).won ? 1 : 0; });
    int wins = 0;
    for (const int one : won) wins += one;
    return static_cast<double>(wins) / runs;
}

ColorCounts OpeningColors(IResources& levels, int level, std::uint64_t seed) {
    ColorCounts counts{};
    HeadlessGame game(levels, seed);
    if (!game.StartLevel(level) || !game.RunUntilStill()) return counts;
    for (const Item* piece : game.controller().GetItems()) {
        if (piece && piece->currentType == ItemsTypes::NONE && piece->color() >= 0 &&
            piece->color() < kMostColors)
            ++counts[static_cast<std::size_t>(piece->color())];
    }
    return counts;
}

}  // namespace
}  // namespace tessera

int main(int argc, char** argv) {
    using namespace tessera;
    const bench::BotBenchOptions options = bench::BotBenchOptions::Parse(argc, argv);
    NullLog quiet;
    DirectoryResources files({{"Levels/", options.folder}}, quiet);
    CachedResources shipped(files);
    MemoryResources walledLeft = WalledLevels(options, false);
    MemoryResources walledRight = WalledLevels(options, true);
    std::printf("level colour_shares_%% won_wall_left won_wall_right\n");
    for (const int level : options.levels) {
        const std::vector<ColorCounts> boards = bench::PlaySeeds<ColorCounts>(
            options.runs, [&](std::uint64_t seed) { return OpeningColors(shipped, level, seed); });
        ColorCounts total{};
        int pieces = 0;
        for (const ColorCounts& board : boards) {
            for (std::size_t color = 0; color < total.size(); ++color) {
                total[color] += board[color];
                pieces += board[color];
            }
        }
        std::string shares;
        for (std::size_t color = 0; color < total.size() && pieces > 0; ++color) {
            if (total[color] == 0) continue;
            char share[24];
            std::snprintf(share, sizeof share, "%s%zu:%.1f", shares.empty() ? "" : ",", color,
                          100.0 * total[color] / pieces);
            shares += share;
        }
        std::printf("%d %s %.3f %.3f\n", level, shares.c_str(), WinRate(walledLeft, level, options.runs),
                    WinRate(walledRight, level, options.runs));
    }
    return 0;
}
