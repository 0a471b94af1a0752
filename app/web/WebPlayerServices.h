#pragma once

#include "app/web/WebApplication.h"
#include "app/web/WebAudio.h"
#include "app/web/WebSettingsStore.h"
#include "platform/Services.h"
#include "platform/engine/NullAnalytics.h"
#include "platform/services/DirectoryResources.h"
#include "platform/services/StreamLog.h"
#include "platform/services/SystemClock.h"

namespace tessera {

// The services of a player's game in the page: the settings store in IndexedDB, Web Audio,
// the level files bundled with the page, the wall clock, the log on the console.
class WebPlayerServices {
public:
    static constexpr const char* kLevelsFolder = "/levels";

    WebPlayerServices();
    WebPlayerServices(const WebPlayerServices&) = delete;
    WebPlayerServices& operator=(const WebPlayerServices&) = delete;

    Services services();
    const IClock& clock() const { return clock_; }

private:
    StreamLog log_;
    WebSettingsStore settings_;
    DirectoryResources resources_;
    SystemClock clock_;
    NullAnalytics analytics_;
    WebAudio audio_;
    WebApplication application_;
};

}  // namespace tessera
