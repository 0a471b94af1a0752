/*
 * Holds one lock across both the write and the flush, so each line is out before the next begins.
 */
#include "platform/services/StreamLog.h"

#include "platform/services/LogLevelName.h"

namespace tessera {

StreamLog::StreamLog(std::ostream& out) : out_(out) {}

void StreamLog::Write(LogLevel level, std::string_view line) {
    std::lock_guard lock(mutex_);
    out_ << '[' << LogLevelName(level) << "] " << line << '\n';
    out_.flush();
}

}  // namespace tessera
