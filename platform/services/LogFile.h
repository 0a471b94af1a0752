#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/ILog.h"
#include "platform/services/StreamLog.h"

namespace tessera {

// The game's log kept in a file of the data folder, so a player's report can carry what
// happened: each run writes "tessera.log" afresh and keeps the run before it as
// "tessera.log.1". A file that cannot be written leaves the lines to the other logs, and
// says so once on the fallback log.
class LogFile : public ILog {
public:
    static constexpr std::string_view kName = "tessera.log";
    static constexpr std::string_view kPreviousName = "tessera.log.1";

    LogFile(const std::filesystem::path& folder, ILog& fallback);
    void Write(LogLevel level, std::string_view line) override;

    bool open() const { return stream_.is_open(); }

private:
    std::ofstream stream_;
    StreamLog lines_;
};

}  // namespace tessera
