/*
 * Reads request bodies as JSON and turns bad input into 400 errors. Nesting is checked on the raw
 * text before the parser sees it, and the field readers then work on the parsed value, the
 * required one building on the optional one.
 */
#include "server/JsonBody.h"

#include "server/ApiError.h"

namespace tessera::cloud {

namespace {

// Nesting depth of arrays and objects, outside string literals. Stops early once past the
// limit, so a megabyte of '[' costs nothing.
void checkDepth(const std::string& text, std::size_t maxDepth) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 2, "[[[" is refused at the third bracket and reported as byte 3,
            // counting from 1.
            if (++depth > maxDepth)
                throw ApiError(400, "too_deep",
                               "JSON nests deeper than " + std::to_string(maxDepth) + " levels at byte " +
                                   std::to_string(i + 1));
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Stray closers leave the unsigned depth at 0 rather than wrapping it. Unbalanced or
            // mismatched brackets are left for the parser to refuse.
            --depth;
        }
    }
}

}  // namespace

nlohmann::json JsonBody::parse(const std::string& text, std::size_t maxDepth) {
    checkDepth(text, maxDepth);
    try {
        // The specific parser exceptions are caught before their common base. A number such as
        // 1e999 is well-formed but lands in the out-of-range case.
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's own text quotes the input, which may be anything: only the place is told.
        throw ApiError(400, "malformed_json",
                       "malformed JSON (or invalid UTF-8) at byte " + std::to_string(e.byte));
    } catch (const nlohmann::json::out_of_range&) {
        throw ApiError(400, "number_out_of_range", "a number in the JSON is past what a double holds");
    } catch (const nlohmann::json::exception&) {
        throw ApiError(400, "malformed_json", "the JSON could not be read");
    }
}

nlohmann::json JsonBody::parseObject(const std::string& text, std::size_t maxDepth) {
    auto body = parse(text, maxDepth);
    if (!body.is_object())
        throw ApiError(400, "not_an_object",
                       std::string("the body must be a JSON object, not ") + body.type_name());
    return body;
}

// An absent field and an explicit null both count as missing, while an empty string is accepted. A
// wrong type is refused by `optionalString` first.
std::string JsonBody::requiredString(const nlohmann::json& body, const char* field) {
    auto value = optionalString(body, field);
    if (!value) throw ApiError(400, "missing_field", std::string("field '") + field + "' is required");
    return *value;
}

std::optional<std::string> JsonBody::optionalString(const nlohmann::json& body, const char* field) {
    // On a value that is not an object, `find` returns `end()`, so each field reads as absent.
    auto found = body.find(field);
    if (found == body.end() || found->is_null()) return std::nullopt;
    if (!found->is_string())
        throw ApiError(400, "invalid_field", std::string("field '") + field + "' must be a string");
    return found->get<std::string>();
}

}  // namespace tessera::cloud
