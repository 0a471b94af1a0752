/*
 * Picks the goal and the limit kind out of a level's text in one pass, where a bad number means no
 * change instead of an error.
 */
#include "level/LevelFileMapIcon.h"

#include "level/LevelFileText.h"
#include "model/EnumName.h"

namespace tessera {

namespace {

// Both ends are checked because callers cast the result straight to an enum.
std::optional<std::int32_t> NumberUpTo(std::string_view text, std::int32_t last) {
    const std::optional<std::int32_t> number = ParseLevelNumber(text);
    if (!number || *number < 0 || *number > last) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

// Read for every level of the map when it is built: the lines are visited, not collected.
LevelFileMapIcon ReadMapIcon(std::string_view text) {
    LevelFileMapIcon icon;
    ForEachLevelFileLine(text, [&icon](const LevelFileLine& line) {
        if (line.text.starts_with("MODE")) {
            if (const auto mode = NumberUpTo(KeywordValue(line.text, "MODE"), LastEnumValue(kTargetNames))) {
                icon.target = static_cast<Target>(*mode);
            }
        } else if (line.text.starts_with("LIMIT")) {
            // Kept in a named string because the pieces are views into it.
            const std::string value = KeywordValue(line.text, "LIMIT");
            const std::vector<std::string_view> pieces = SplitDroppingEmpty(value, "/");
            // A line with nothing but "/" after the keyword has no first piece to read. The return
            // leaves only this line's callback, and the visit goes on.
            if (pieces.empty()) {
                return;
            }
            if (const auto kind = NumberUpTo(pieces.front(), LastEnumValue(kLIMITNames))) {
                icon.limitType = static_cast<LIMIT>(*kind);
            }
        }
    });
    return icon;
}

}  // namespace tessera
