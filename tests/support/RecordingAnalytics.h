#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/IAnalytics.h"

namespace tessera {

// Keeps every analytics event in the order it was sent.
class RecordingAnalytics : public IAnalytics {
public:
    struct Sent {
        std::string name;
        AnalyticsParameters parameters;
    };

    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        events.push_back({std::string(name), parameters});
    }

    std::vector<Sent> events;
};

}  // namespace tessera
