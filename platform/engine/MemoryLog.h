#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ILog.h"

namespace tessera {

// Keeps the lines, for tests and the simulator's report.
class MemoryLog : public ILog {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    void Write(LogLevel level, std::string_view line) override {
        lines_.push_back({level, std::string(line)});
    }
    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(LogLevel level, std::string_view fragment) const {
        for (const Line& line : lines_) {
            if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

}  // namespace tessera
