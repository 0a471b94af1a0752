#pragma once

#include "app/web/WebApplication.h"
#include "app/web/WebAudio.h"
#include "app/web/WebCredentialStore.h"
#include "app/web/WebSettingsStore.h"
#include "platform/Services.h"
#include "platform/engine/NullAnalytics.h"
#include "platform/services/CloudHttpClient.h"
#include "platform/services/DirectoryResources.h"
#include "platform/services/HttpAuthService.h"
#include "platform/services/HttpCloudDatabase.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/StreamLog.h"
#include "platform/services/SystemClock.h"

namespace tessera {

class World;

// The services of a player's game in the page: the settings store in IndexedDB, Web Audio,
// the level files bundled with the page, the wall clock, the log on the console, and the
// cloud service's accounts and records through the browser's requests (the sign-in kept in
// local storage).
class WebPlayerServices {
public:
    static constexpr const char* kLevelsFolder = "/levels";

    WebPlayerServices();
    WebPlayerServices(const WebPlayerServices&) = delete;
    WebPlayerServices& operator=(const WebPlayerServices&) = delete;

    Services services();
    // Gives the world what hands the cloud's answers to it, kept across scene loads; once,
    // before its first frame.
    void Join(World& world);
    const IClock& clock() const { return clock_; }

private:
    StreamLog log_;
    WebSettingsStore settings_;
    DirectoryResources resources_;
    SystemClock clock_;
    NullAnalytics analytics_;
    WebAudio audio_;
    WebApplication application_;
    MainThreadQueue queue_;
    WebCredentialStore credentials_;
    CloudHttpClient http_;
    HttpAuthService auth_;
    HttpCloudDatabase database_;
};

}  // namespace tessera
