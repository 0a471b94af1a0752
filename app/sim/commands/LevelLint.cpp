/*
 * Runs the checks on a loaded level and gathers their warnings, each a line number with a message,
 * into one list. Check first builds two helpers that the checks share: the line numbers found in
 * the text, and the cells that pieces can reach. The goal decides which of the goal checks run;
 * cells, reach and possible lines are looked at whatever the goal is. A check adds to the list and
 * does not stop the ones after it.
 */
#include "app/sim/commands/LevelLint.h"

#include <string>

#include "app/sim/commands/LevelLintCells.h"
#include "app/sim/commands/LevelLintLocations.h"
#include "app/sim/commands/LevelLintMoves.h"
#include "app/sim/commands/LevelLintReach.h"

namespace tessera {

namespace {

void CheckStars(const LevelDefinition& level, const LevelLintLocations& lines,
                std::vector<LevelLintWarning>& warnings) {
    // The thresholds must rise strictly, so 100/100/200 is warned about as well.
    if (level.star1 < level.star2 && level.star2 < level.star3) return;
    warnings.push_back({lines.Of({"STARS"}), "star thresholds " + std::to_string(level.star1) + "/" +
                                                 std::to_string(level.star2) + "/" +
                                                 std::to_string(level.star3) + " are not increasing"});
}

void CheckCollect(const LevelDefinition& level, const LevelLintLocations& lines,
                  std::vector<LevelLintWarning>& warnings) {
    for (std::size_t slot = 0; slot < level.collectItems.size(); ++slot) {
        // A slot with a count of 0 or less asks for nothing, so whatever item it names does not
        // matter.
        if (level.ingrCountTarget[slot] <= 0) continue;
        // The item value is one above the colour number, and 0 means no colour. With a colour
        // limit of 4, item 4 is colour 3 and passes, while item 5 is colour 4 and is warned about.
        const int color = static_cast<int>(level.collectItems[slot]) - 1;
        if (color >= 0 && color < level.colorLimit) continue;
        const std::string asked = color < 0 ? "no colour" : "colour " + std::to_string(color);
        warnings.push_back({lines.Of({"COLLECT ITEMS ", "COLLECT COUNT "}),
                            "collect goal " + std::to_string(slot + 1) + " asks for " + asked +
                                ", but the board deals only colours 0 to " +
                                std::to_string(level.colorLimit - 1)});
    }
}

void CheckIngredients(const LevelDefinition& level, const LevelLintReach& reach,
                      const LevelLintLocations& lines, std::vector<LevelLintWarning>& warnings) {
    bool wanted = false;
    for (std::size_t slot = 0; slot < level.ingrTarget.size(); ++slot) {
        if (level.ingrCountTarget[slot] <= 0) continue;
        // Set before the kind is tested, so a goal that names the wrong kind still has its exits
        // checked below.
        wanted = true;
        // Slot 1 deals only the first kind and slot 2 only the second.
        if (static_cast<std::size_t>(level.ingrTarget[slot]) == slot + 1) continue;
        warnings.push_back({lines.Of({"COLLECT ITEMS ", "COLLECT COUNT "}),
                            "ingredient goal " + std::to_string(slot + 1) + " names " +
                                std::string(ToString(level.ingrTarget[slot])) +
                                ", which never comes in that slot"});
    }
    if (!wanted) return;
    // An ingredient leaves from the lowest cell of a column; one a piece never reaches is no exit.
    for (int col = 0; col < level.maxCols; ++col) {
        // Walking up from the bottom, the first cell that is not a hole is the column's lowest.
        // The loop stops there whether pieces reach it or not, since a reachable cell higher up is
        // no exit.
        for (int row = level.maxRows - 1; row >= 0; --row) {
            if (level.levelSquaresFile[static_cast<std::size_t>(level.CellIndex(col, row))].block ==
                SquareTypes::NONE)
                continue;
            if (reach.Reached(col, row)) {
                // Looks at the whole board at once, so it runs for the first good column and the
                // method returns. The warning after the loops is therefore given only when no
                // column has an exit.
                LevelLintMoves::CheckIngredientExits(level, reach, lines, warnings);
                return;
            }
            break;
        }
    }
    warnings.push_back(
        {lines.Of({"MODE"}), "ingredients have no exit: no column's lowest cell is one pieces reach"});
}

void CheckBombs(const LevelDefinition& level, const LevelLintLocations& lines,
                std::vector<LevelLintWarning>& warnings) {
    // Without the line the counts are not looked at, so a level gets one of these two warnings at
    // most.
    if (!lines.Has("BOMB MODE ")) {
        warnings.push_back({lines.Of({"MODE"}), "a bomb goal without BOMB MODE: no timed bomb ever comes"});
    } else if (level.bombsToWinGame <= 0 || level.bombsActiveAtOnce <= 0) {
        warnings.push_back(
            {lines.Of({"BOMB MODE "}), "BOMB MODE asks for no bombs (total and at-once must be above 0)"});
    }
}

void CheckReach(const LevelDefinition& level, const LevelLintReach& reach, const LevelLintLocations& lines,
                std::vector<LevelLintWarning>& warnings) {
    for (int row = 0; row < level.maxRows; ++row) {
        // Gathers a row's cells into one warning: columns 0 and 3 of row 2 read "row 2, columns 0,
        // 3". The comma in the list is what selects the plural.
        std::string columns;
        for (int col = 0; col < level.maxCols; ++col) {
            if (reach.Playable(col, row) && !reach.Reached(col, row)) {
                columns += (columns.empty() ? "" : ", ") + std::to_string(col);
            }
        }
        if (columns.empty()) continue;
        const int line = lines.Row(row);
        warnings.push_back({line, "no piece can ever reach row " + std::to_string(row) + ", column" +
                                      (columns.find(',') != std::string::npos ? "s " : " ") + columns});
    }
}

}  // namespace

std::vector<LevelLintWarning> LevelLint::Check(std::string_view text, const LevelDefinition& level) {
    const LevelLintLocations lines(text);
    const LevelLintReach reach(level);
    std::vector<LevelLintWarning> warnings;
    CheckStars(level, lines, warnings);
    if (level.target == Target::COLLECT) CheckCollect(level, lines, warnings);
    // A board made only of holes has no exit either. The AnyCell test leaves that case to the
    // single SIZE warning below, which also stands in for the reach and line checks.
    if (level.target == Target::INGREDIENT && reach.AnyCell())
        CheckIngredients(level, reach, lines, warnings);
    if (level.target == Target::BOMB) CheckBombs(level, lines, warnings);
    LevelLintCells::Check(level, reach, lines, warnings);
    if (!reach.AnyCell()) {
        warnings.push_back({lines.Of({"SIZE "}), "the board has no cell: every cell is a hole"});
    } else {
        CheckReach(level, reach, lines, warnings);
        LevelLintMoves::CheckLines(level, reach, lines, warnings);
    }
    return warnings;
}

}  // namespace tessera
