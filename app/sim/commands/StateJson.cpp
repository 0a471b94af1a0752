/*
 * Describes a running level as JSON whose keys keep the order in which they are added. Build fills
 * in the plain values and calls the other methods for the nested parts; LifeTimer and Board can
 * also be used alone. The score, the player and the boost stock come from shared state, not from
 * the arguments, so the result is right only for the game now running.
 */
#include "app/sim/commands/StateJson.h"

#include <string>

#include "account/LoginHandler.h"
#include "board/Item.h"
#include "board/Square.h"
#include "level/LevelManager.h"
#include "meta/settings/InitScript.h"
#include "meta/settings/LIFESAddCounter.h"
#include "meta/shops/BoostIcon.h"
#include "platform/engine/MemoryLog.h"
#include "platform/services/LogLevelName.h"

namespace tessera {

namespace {

// Works for the enumerations here that have a ToString overload, and makes an owned string of its
// result.
std::string Name(auto value) { return std::string(ToString(value)); }

nlohmann::ordered_json PieceJson(const Item* piece) {
    // An empty cell gets a JSON null, so the "item" key is there for every cell listed.
    if (piece == nullptr) return nullptr;
    return {{"type", Name(piece->currentType)}, {"color", piece->color()}, {"stack", piece->stack}};
}

}  // namespace

nlohmann::ordered_json StateJson::Build(const LevelManager& level, const MemoryLog& log) {
    nlohmann::ordered_json state;
    state["state"] = Name(level.gameStatus());
    state["score"] = LevelManager::Score.get();
    state["stars"] = level.stars;
    state["limit"] = level.Limit;
    state["limitType"] = Name(level.limitType);
    state["moveID"] = level.moveID;
    state["target"] = Name(level.target);
    state["targetBlocks"] = level.TargetBlocks();
    state["ingrCountTarget"] = {level.ingrCountTarget[0], level.ingrCountTarget[1]};
    // A flat pair of strings becomes an array of two. The bombs below become an object because
    // there each inner list is a pair that starts with a string, which the JSON library takes as a
    // key.
    state["collectItems"] = {Name(level.collectItems[0]), Name(level.collectItems[1])};
    state["bombs"] = {{"toWin", level.bombsToWinGame},
                      {"cleared", level.currentBombsToWinGame},
                      {"active", level.currentBombsActive}};
    // Without a login handler the gems and lives are given as 0, so the keys are still present.
    const User* player = LoginHandler::Instance ? &LoginHandler::Instance->user : nullptr;
    state["gems"] = player ? player->gem : 0;
    state["lives"] = player ? player->life : 0;
    state["lifeTimer"] = LifeTimer(level.world());
    state["boosts"] = Boosts(level);
    state["board"] = Board(level);
    state["log"] = Log(log);
    return state;
}

nlohmann::ordered_json StateJson::LifeTimer(const World& world) {
    const std::optional<float> seconds = LIFESAddCounter::SecondsToNextLife(world);
    // Null keeps "no life is due" apart from a timer that stands at 0. Both branches are made JSON
    // values because the conditional needs one common type.
    return seconds ? nlohmann::ordered_json(*seconds) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json StateJson::Boosts(const LevelManager& level) {
    nlohmann::ordered_json stock;
    for (int value = 0; value < static_cast<int>(BoostType::None); ++value) {
        const auto kind = static_cast<BoostType>(value);
        stock[Name(kind)] = InitScript::Instance().BoostStock(kind);
    }
    // No armed boost is a null pointer here and is written as the name of None.
    const BoostIcon* armed = level.ActivatedBoost();
    return {{"armed", Name(armed ? armed->type : BoostType::None)}, {"stock", std::move(stock)}};
}

nlohmann::ordered_json StateJson::Board(const LevelManager& level) {
    // Made an array from the start, so that a board without cells prints as [] and not as null.
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (int row = 0; row < level.maxRows; ++row) {
        for (int col = 0; col < level.maxCols; ++col) {
            const Square* cell = level.GetSquare(col, row);
            // Missing squares are left out, so there may be fewer cells than cols times rows:
            // readers must go by "col" and "row", not by the position in the list.
            if (cell == nullptr) continue;
            cells.push_back({{"col", col},
                             {"row", row},
                             {"type", Name(cell->type)},
                             {"stack", cell->stack},
                             {"layers", cell->block.size()},
                             {"item", PieceJson(cell->item.get())}});
        }
    }
    return {{"cols", level.maxCols}, {"rows", level.maxRows}, {"cells", std::move(cells)}};
}

nlohmann::ordered_json StateJson::Log(const MemoryLog& log) {
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (const MemoryLog::Entry& entry : log.Entries()) {
        lines.push_back(std::string(LogLevelName(entry.level)) + ": " + entry.line);
    }
    return lines;
}

}  // namespace tessera
