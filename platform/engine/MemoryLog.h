#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/ILog.h"

namespace tessera {

// Keeps every line with its level, for the simulator's JSON output and for tests.
class MemoryLog : public ILog {
public:
    struct Entry {
        LogLevel level;
        std::string line;
        bool operator==(const Entry&) const = default;
    };

    void Write(LogLevel level, std::string_view line) override;
    std::vector<Entry> Entries() const;
    // Whether some line of this level contains the given text.
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace tessera
