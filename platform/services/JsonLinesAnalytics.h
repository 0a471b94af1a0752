#pragma once

#include <filesystem>

#include "platform/IAnalytics.h"
#include "platform/IClock.h"
#include "platform/ILog.h"

namespace tessera {

// Appends each event as one compact JSON line,
// {"event":"OnWin","time":"2026-12-23T11:48:29.125Z","params":{"OnWin":3}}. A line that
// cannot be written is logged as a warning and dropped; the game goes on.
class JsonLinesAnalytics : public IAnalytics {
public:
    // The file "analytics.jsonl" in the data folder.
    JsonLinesAnalytics(const IClock& clock, ILog& log);
    JsonLinesAnalytics(const IClock& clock, ILog& log, std::filesystem::path file);
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override;

private:
    const IClock& clock_;
    ILog& log_;
    std::filesystem::path file_;
};

}  // namespace tessera
