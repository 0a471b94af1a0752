#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/BoostType.h"

namespace tessera {

// One "--boost NAME" of a play script: one boost of that in-game kind is granted and its
// play-screen button tapped before the next step. Also reads the kinds of "--pre-boost".
struct BoostStep {
    BoostType kind = BoostType::None;

    // The in-game step, or nullopt with what is wrong in `fault`.
    static std::optional<BoostStep> Parse(const std::string& text, std::string& fault);
    // A pre-game kind for "--pre-boost", or nullopt with what is wrong in `fault`.
    static std::optional<BoostType> ParsePreGame(const std::string& text, std::string& fault);

private:
    // The kind of that name in the family (pre-game or not); `option` names the option in
    // the fault.
    static std::optional<BoostType> ParseKind(const std::string& text, bool preGame, std::string_view option,
                                              std::string& fault);
};

}  // namespace tessera
