/*
 * Forwards on the caller's thread, so a slow target delays the caller; no target may be null.
 */
#include "platform/services/TeeLog.h"

namespace tessera {

TeeLog::TeeLog(std::initializer_list<ILog*> targets) : targets_(targets) {}

void TeeLog::Write(LogLevel level, std::string_view line) {
    for (ILog* target : targets_) {
        target->Write(level, line);
    }
}

}  // namespace tessera
