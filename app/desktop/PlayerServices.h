#pragma once

#include <filesystem>

#include "platform/Services.h"
#include "platform/services/CloudServices.h"
#include "platform/services/DirectoryResources.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/LogFile.h"
#include "platform/services/SqliteSettingsStore.h"
#include "platform/services/StreamLog.h"
#include "platform/services/SystemClock.h"
#include "platform/services/TeeLog.h"

namespace tessera {

class World;

// The services of a player's game: the settings store and the analytics file in the
// player's data folder, the level files, the wall clock, the log on standard error and in
// the data folder's "tessera.log", and the
// account service and cloud database of the cloud service.
class PlayerServices {
public:
    explicit PlayerServices(const std::filesystem::path& levels);

    // The services for a world that plays through the given sound and application.
    Services For(IAudio& audio, IApplication& application);
    // Gives the world what hands the cloud's answers to its main thread, kept across scene
    // loads; once per world, before its first frame.
    void Join(World& world);

    ILog& log() { return log_; }
    SqliteSettingsStore& settings() { return settings_; }
    DirectoryResources& resources() { return resources_; }
    const IClock& clock() const { return clock_; }
    const std::filesystem::path& dataDirectory() const { return dataDirectory_; }

private:
    StreamLog console_;
    std::filesystem::path dataDirectory_;
    LogFile file_;
    TeeLog log_;
    SqliteSettingsStore settings_;
    DirectoryResources resources_;
    SystemClock clock_;
    JsonLinesAnalytics analytics_;
    CloudServices cloud_;
};

}  // namespace tessera
