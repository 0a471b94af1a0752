#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account/User.h"

namespace tessera {

// The text form of the player record, the same in the settings store and in the cloud:
// compact JSON with the members "gem", "life" and "level" in that order, the levels in the
// map's order, each {"star":..,"score":..}; a missing map is written as null.
class UserJson {
public:
    struct ReadResult {
        std::optional<User> user;
        // What was wrong and where, when there is no user.
        std::string error;
        // The document's member names in the order of the text.
        std::vector<std::string> members;
    };

    static std::string Write(const User& user);
    // An absent member leaves its field 0 (the map missing). Text that is not JSON, or a
    // member of the wrong type, gives an error and no record at all.
    static ReadResult Read(std::string_view text);
    // The same, over a base record: a member absent (or a null "level") keeps the base's value.
    static ReadResult ReadOnto(User base, std::string_view text);
};

}  // namespace tessera
