#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace tessera::cloud {

// Request bodies: parsed with a nesting limit checked before the parser sees the text, and
// read field by field with errors that name the field. Every fault is an ApiError 400.
class JsonBody {
public:
    static nlohmann::json parse(const std::string& text, std::size_t maxDepth);
    static nlohmann::json parseObject(const std::string& text, std::size_t maxDepth);
    static std::string requiredString(const nlohmann::json& body, const char* field);
    static std::optional<std::string> optionalString(const nlohmann::json& body, const char* field);
};

}  // namespace tessera::cloud
