#include "platform/services/JsonLinesAnalytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "platform/services/DataDirectory.h"
#include "platform/services/UtcTimestamp.h"

namespace tessera {
namespace {

std::string EventLine(std::string_view name, std::string_view time, const AnalyticsParameters& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Not a structured binding: clang 14 cannot capture one in the lambda.
    for (const auto& parameter : parameters) {
        std::visit([&](const auto& held) { params[parameter.first] = held; }, parameter.second);
    }
    const nlohmann::ordered_json event = {{"event", name}, {"time", time}, {"params", std::move(params)}};
    // Text that is not UTF-8 is replaced, not thrown about: an event is not worth a crash.
    return event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

// One write of the whole line to a file opened for appending, so lines from two runs at
// once never interleave. Answers the error number, 0 on success.
int AppendLine(const std::filesystem::path& file, const std::string& line) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return errno;
    }
    const ssize_t written = ::write(descriptor, line.data(), line.size());
    int error = written < 0 ? errno : (static_cast<std::size_t>(written) != line.size() ? EIO : 0);
    if (::close(descriptor) != 0 && error == 0) {
        error = errno;
    }
    return error;
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(const IClock& clock, ILog& log)
    : JsonLinesAnalytics(clock, log, DataDirectory::Ensure() / "analytics.jsonl") {}

JsonLinesAnalytics::JsonLinesAnalytics(const IClock& clock, ILog& log, std::filesystem::path file)
    : clock_(clock), log_(log), file_(std::move(file)) {}

void JsonLinesAnalytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    const std::string line = EventLine(name, UtcTimestamp::Iso8601(clock_.Now()), parameters);
    if (const int error = AppendLine(file_, line); error != 0) {
        log_.Write(LogLevel::Warning, "analytics: event \"" + std::string(name) + "\" not written to \"" +
                                          file_.native() + "\": " + std::strerror(error));
    }
}

}  // namespace tessera
