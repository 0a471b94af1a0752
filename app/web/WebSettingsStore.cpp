/*
 * Turns the in-memory settings into one JSON document held by the page, and back. Construction
 * reads and loads that document, and leaves the store empty when Load refuses it; Flush serialises
 * every key and hands the text to the host. Each value is wrapped in an object whose one key names
 * its type, so an int 2 and a float 2 stay distinct after a reload.
 */
#include "app/web/WebSettingsStore.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/web/WebHost.h"
#include "platform/ILog.h"

namespace tessera {

namespace {

constexpr int kFormat = 1;

// JSON has no infinities or NaN; the store keeps whatever float it was given.
nlohmann::json FloatJson(float value) {
    // The JSON library would write a non-finite number as null, which FloatOf does not accept.
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0.0f ? "inf" : "-inf";
    return value;
}

std::optional<float> FloatOf(const nlohmann::json& value) {
    // Whole numbers pass as well, so 2 is read as 2.0f; text other than the three words below
    // gives no value.
    if (value.is_number()) return value.get<float>();
    if (value == "nan") return std::numeric_limits<float>::quiet_NaN();
    if (value == "inf") return std::numeric_limits<float>::infinity();
    if (value == "-inf") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

}  // namespace

WebSettingsStore::WebSettingsStore(ILog& log) : log_(log) {
    char* stored = tessera_host_read_store();
    // Having no document is not a fault: the store stays empty and nothing is logged.
    if (stored == nullptr) return;
    const std::string document(stored);
    std::free(stored);
    std::string fault;
    if (Load(document, fault)) return;
    char* aside = tessera_host_keep_store_aside(fault.c_str());
    const std::string asideName = aside != nullptr ? aside : "";
    std::free(aside);
    log_.Write(LogLevel::Error, "The settings store in this browser cannot be used (" + fault +
                                    "); kept it as \"" + asideName + "\" and started a fresh store");
}

bool WebSettingsStore::Load(const std::string& document, std::string& fault) {
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw.
    const nlohmann::json parsed = nlohmann::json::parse(document, nullptr, false);
    if (parsed.is_discarded()) {
        fault = "not JSON";
        return false;
    }
    // The object test comes first because value() throws on other types. A missing format reads as
    // 0, which does not match.
    if (!parsed.is_object() || parsed.value("format", 0) != kFormat || !parsed.contains("values") ||
        !parsed["values"].is_object()) {
        fault = "not a settings document of format " + std::to_string(kFormat);
        return false;
    }
    // Checked whole before any key is taken, so a bad document changes nothing.
    for (const auto& [key, value] : parsed["values"].items()) {
        // Exactly one type key, with a payload to match: {"int":1.5} is refused, and so is an
        // object holding both "int" and "float".
        const bool known = value.is_object() && value.size() == 1 &&
                           ((value.contains("int") && value["int"].is_number_integer()) ||
                            (value.contains("float") && FloatOf(value["float"])) ||
                            (value.contains("string") && value["string"].is_string()));
        if (!known) {
            fault = "the value of \"" + key + "\" is not an int, float or string";
            return false;
        }
    }
    for (const auto& [key, value] : parsed["values"].items()) {
        if (value.contains("int")) {
            SetInt(key, value["int"].get<int>());
        } else if (value.contains("float")) {
            // The first pass has already established that FloatOf yields a value here.
            SetFloat(key, *FloatOf(value["float"]));
        } else {
            SetString(key, value["string"].get<std::string>());
        }
    }
    return true;
}

std::string WebSettingsStore::Document() const {
    // Starts as an object, not null, so that an empty store writes "values":{}, which Load
    // accepts.
    nlohmann::json values = nlohmann::json::object();
    ForEach([&values](const std::string& key, const Value& value) {
        if (const int* number = std::get_if<int>(&value)) {
            values[key] = {{"int", *number}};
        } else if (const float* real = std::get_if<float>(&value)) {
            values[key] = {{"float", FloatJson(*real)}};
        } else {
            values[key] = {{"string", std::get<std::string>(value)}};
        }
    });
    return nlohmann::json{{"format", kFormat}, {"values", std::move(values)}}.dump();
}

void WebSettingsStore::Flush() {
    MemorySettingsStore::Flush();
    tessera_host_write_store(Document().c_str());
}

}  // namespace tessera
