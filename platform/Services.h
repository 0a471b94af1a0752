#pragma once

namespace tessera {

class ILog;
class ISettingsStore;
class IResources;
class IClock;
class IAnalytics;
class IAudio;
class IApplication;
class IAuthService;
class ICloudDatabase;

// The platform services a world hands to the rules. The host (game, simulator, test)
// owns the implementations and must keep them alive as long as the world.
struct Services {
    ILog* log = nullptr;
    ISettingsStore* settings = nullptr;
    IResources* resources = nullptr;
    IClock* clock = nullptr;
    IAnalytics* analytics = nullptr;
    IAudio* audio = nullptr;
    IApplication* application = nullptr;
    // No stand-ins: without them the game runs without accounts and keeps the record local.
    IAuthService* auth = nullptr;
    ICloudDatabase* cloudDatabase = nullptr;
};

}  // namespace tessera
