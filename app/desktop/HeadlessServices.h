#pragma once

#include <filesystem>

#include "platform/Services.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/MemorySettingsStore.h"
#include "platform/engine/NullAnalytics.h"
#include "platform/engine/NullApplication.h"
#include "platform/engine/NullAudio.h"
#include "platform/services/DirectoryResources.h"
#include "platform/services/StreamLog.h"

namespace tessera {

// What the game runs on without a window or a sound card: the level files, settings kept
// in memory so the player's own stay untouched, and a fixed wall clock so the lives and the
// wheel always read the same time and a seed always gives the same frames.
class HeadlessServices {
public:
    explicit HeadlessServices(const std::filesystem::path& levels);
    HeadlessServices(const HeadlessServices&) = delete;
    HeadlessServices& operator=(const HeadlessServices&) = delete;

    Services services();
    DirectoryResources& resources() { return resources_; }

private:
    StreamLog log_;
    DirectoryResources resources_;
    MemorySettingsStore settings_;
    ManualClock clock_;
    NullAnalytics analytics_;
    NullAudio audio_;
    NullApplication application_;
};

}  // namespace tessera
