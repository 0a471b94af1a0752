/*
 * Matches a name against the boost kinds of one family and, when none fits, lists the names that
 * would have been accepted. Parse and ParsePreGame share this search and choose the family and the
 * option named in the fault.
 */
#include "app/sim/commands/BoostStep.h"

#include "meta/shops/BoostIcon.h"

namespace tessera {

std::optional<BoostStep> BoostStep::Parse(const std::string& text, std::string& fault) {
    const std::optional<BoostType> kind = ParseKind(text, false, "--boost", fault);
    if (!kind) return std::nullopt;
    return BoostStep{*kind};
}

std::optional<BoostType> BoostStep::ParsePreGame(const std::string& text, std::string& fault) {
    return ParseKind(text, true, "--pre-boost", fault);
}

std::optional<BoostType> BoostStep::ParseKind(const std::string& text, bool preGame, std::string_view option,
                                              std::string& fault) {
    std::string names;
    for (int value = 0; value < static_cast<int>(BoostType::None); ++value) {
        const auto kind = static_cast<BoostType>(value);
        // The other family is passed over before names are compared, so a pre-game name given to
        // --boost is refused and is not listed either.
        if (BoostIcon::IsPreGame(kind) != preGame) continue;
        if (text == ToString(kind)) return kind;
        names += (names.empty() ? "" : ", ") + std::string(ToString(kind));
    }
    fault = std::string(option) + " \"" + text + "\": not " + (preGame ? "a pre-game" : "an in-game") +
            " boost; one of " + names;
    return std::nullopt;
}

}  // namespace tessera
