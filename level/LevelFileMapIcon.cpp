/*
 * Picks the goal and the limit kind out of a level's text without checking the rest of it. Each
 * number must fit its enum before it is cast, and otherwise the field stays as it was.
 */
#include "level/LevelFileMapIcon.h"

#include "level/LevelFileText.h"
#include "model/EnumName.h"

namespace tessera {

namespace {

std::optional<std::int32_t> NumberUpTo(std::string_view text, std::int32_t last) {
    const std::optional<std::int32_t> number = ParseLevelNumber(text);
    if (!number || *number < 0 || *number > last) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

LevelFileMapIcon ReadMapIcon(std::string_view text) {
    LevelFileMapIcon icon;
    for (const LevelFileLine& line : SplitLevelFileLines(text)) {
        // Testing the start of the line keeps "BOMB MODE" and "COLOR LIMIT" lines out.
        if (line.text.starts_with("MODE")) {
            if (const auto mode = NumberUpTo(KeywordValue(line.text, "MODE"), LastEnumValue(kTargetNames))) {
                icon.target = static_cast<Target>(*mode);
            }
        } else if (line.text.starts_with("LIMIT")) {
            // The pieces are views into this string, so it must outlive them.
            const std::string value = KeywordValue(line.text, "LIMIT");
            const std::vector<std::string_view> pieces = SplitDroppingEmpty(value, "/");
            // front() on an empty list is undefined, so a LIMIT line with no value stops here.
            if (pieces.empty()) {
                continue;
            }
            if (const auto kind = NumberUpTo(pieces.front(), LastEnumValue(kLIMITNames))) {
                icon.limitType = static_cast<LIMIT>(*kind);
            }
        }
    }
    return icon;
}

}  // namespace tessera
