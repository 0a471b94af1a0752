/*
 * Sets the previous log aside, opens a new one and passes lines to it through a StreamLog on the
 * same stream.
 */
#include "platform/services/LogFile.h"

#include <string>
#include <system_error>

namespace tessera {

LogFile::LogFile(const std::filesystem::path& folder, ILog& fallback) : lines_(stream_) {
    const std::filesystem::path file = folder / kName;
    std::error_code ignored;
    // The run before this one stays readable; the one before that goes.
    if (std::filesystem::exists(file, ignored))
        std::filesystem::rename(file, folder / kPreviousName, ignored);
    // Truncates, so the rename has to come first or the previous run's lines would be lost.
    stream_.open(file, std::ios::out | std::ios::trunc);
    if (!stream_.is_open()) {
        fallback.Write(LogLevel::Warning, "log file \"" + file.string() +
                                              "\" cannot be written; the log goes to standard error only");
    }
}

void LogFile::Write(LogLevel level, std::string_view line) {
    // Without an open file the line is dropped silently.
    if (stream_.is_open()) lines_.Write(level, line);
}

}  // namespace tessera
