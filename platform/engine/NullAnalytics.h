#pragma once

#include "platform/IAnalytics.h"

namespace tessera {

// Forgets every event.
class NullAnalytics : public IAnalytics {
public:
    void LogEvent(std::string_view, const AnalyticsParameters&) override {}
};

}  // namespace tessera
