#pragma once

namespace tessera {

class ILog;
class ISettingsStore;
class IResources;
class IClock;
class IAnalytics;
class IAudio;
class IApplication;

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
};

}  // namespace tessera
