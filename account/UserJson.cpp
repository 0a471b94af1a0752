#include "account/UserJson.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace tessera {

namespace {

// Ordered, so the members come out as they were put in.
using Json = nlohmann::ordered_json;

// The first thing wrong with a record text; thrown and caught inside Read only.
struct Fault {
    std::string what;
};

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// Only numbers written as integers pass: 3 is accepted, 3.0 is not.
std::int32_t ReadInt32(const Json& value, const std::string& path) {
    if (!value.is_number_integer()) throw Fault{path + " is not an integer"};
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    // Unsigned values are compared as unsigned, because 18446744073709551615 read as a signed
    // 64-bit number would become -1 and pass the range check.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax)
                          : value.get<std::int64_t>() >= kMin && value.get<std::int64_t>() <= kMax;
    if (!fits) throw Fault{path + " does not fit a 32-bit integer"};
    return value.get<std::int32_t>();
}

// An empty objectPath means the top level. Nested names are joined with dots, so a bad star in
// level 3 is reported as "level"."3"."star".
void ReadMember(const Json& object, std::string_view name, const std::string& objectPath,
                std::int32_t& field) {
    const auto found = object.find(name);
    if (found == object.end()) return;
    field = ReadInt32(*found, objectPath.empty() ? Quoted(name) : objectPath + "." + Quoted(name));
}

User::Level ReadLevel(const Json& value, const std::string& path) {
    if (!value.is_object()) throw Fault{path + " is not an object"};
    User::Level level;
    ReadMember(value, "star", path, level.star);
    ReadMember(value, "score", path, level.score);
    return level;
}

void ReadLevels(const Json& document, std::optional<OrderedMap<User::Level>>& field) {
    const auto found = document.find("level");
    if (found == document.end() || found->is_null()) return;
    const std::string path = Quoted("level");
    if (!found->is_object()) throw Fault{path + " is not an object"};
    // Filled separately and assigned whole, so the text's map replaces the base's instead of being
    // merged into it: a base with "1" and "2" and a text with only "3" give just "3".
    OrderedMap<User::Level> levels;
    for (const auto& [key, value] : found->items()) levels[key] = ReadLevel(value, path + "." + Quoted(key));
    field = std::move(levels);
}

// The parser's message without its "[json.exception.parse_error.101] " prefix.
std::string ParseErrorText(const Json::exception& error) {
    const std::string_view text = error.what();
    const auto end = text.find("] ");
    return std::string(end == std::string_view::npos ? text : text.substr(end + 2));
}

}  // namespace

std::string UserJson::Write(const User& user) {
    Json document;
    document["gem"] = user.gem;
    document["life"] = user.life;
    // Set first so the member exists even without a map; a map overwrites the null in place.
    document["level"] = nullptr;
    if (user.level) {
        Json levels = Json::object();
        for (const auto& [key, level] : *user.level)
            levels[key] = Json{{"star", level.star}, {"score", level.score}};
        document["level"] = std::move(levels);
    }
    // Level keys come from earlier texts and callers; a stray byte must not stop a save.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

UserJson::ReadResult UserJson::Read(std::string_view text) { return ReadOnto(User{}, text); }

UserJson::ReadResult UserJson::ReadOnto(User base, std::string_view text) {
    constexpr std::string_view kPrefix = "user record: ";
    Json document;
    try {
        document = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        // A number too large for any type (1e400) is refused by the parser as out of range.
        return {std::nullopt, std::string(kPrefix) + ParseErrorText(error), {}};
    }
    if (!document.is_object())
        return {std::nullopt, std::string(kPrefix) + "the text is not a JSON object", {}};
    try {
        User user = std::move(base);
        ReadMember(document, "gem", "", user.gem);
        ReadMember(document, "life", "", user.life);
        ReadLevels(document, user.level);
        std::vector<std::string> members;
        for (const auto& member : document.items()) members.push_back(member.key());
        return {std::move(user), "", std::move(members)};
    } catch (const Fault& fault) {
        return {std::nullopt, std::string(kPrefix) + fault.what, {}};
    }
}

}  // namespace tessera
