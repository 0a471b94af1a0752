/*
 * Turns skills into their lower-case names and back, with ToString as the single source of the
 * names.
 */
#include "app/sim/commands/BotSkill.h"

namespace tessera {

std::string_view ToString(BotSkill skill) {
    switch (skill) {
        case BotSkill::Casual:
            return "casual";
        case BotSkill::Expert:
            return "expert";
        default:
            return "average";
    }
}

std::optional<BotSkill> ParseBotSkill(const std::string& text, std::string& fault) {
    for (const BotSkill skill : {BotSkill::Casual, BotSkill::Average, BotSkill::Expert}) {
        // The match is exact, so "Expert" is refused; fault is written only when no name matches.
        if (text == ToString(skill)) return skill;
    }
    fault = "--skill needs casual, average or expert, not \"" + text + "\"";
    return std::nullopt;
}

}  // namespace tessera
