#pragma once

#include <optional>
#include <string_view>

#include "model/LIMIT.h"
#include "model/Target.h"

namespace tessera {

// What a level's icon on the map shows of its file: the goal and the kind of limit.
// Each is empty when the file has no readable line for it, so the icon keeps what it has.
struct LevelFileMapIcon {
    std::optional<Target> target;
    std::optional<LIMIT> limitType;
};

// Looks only at lines starting with "MODE" and "LIMIT"; a later line wins over an earlier
// one, and a line whose number is unreadable or unknown is passed over.
LevelFileMapIcon ReadMapIcon(std::string_view text);

}  // namespace tessera
