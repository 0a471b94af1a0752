#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "account/LoginHandler.h"
#include "platform/engine/MemoryLog.h"
#include "platform/engine/MemorySettingsStore.h"
#include "platform/engine/World.h"
#include "platform/services/CloudServices.h"

namespace tessera {

// One run of the game on one device: its own data folder (settings kept in memory, the
// credential file on disk), the real HTTP services and a world holding the controller.
// A device started again on the same folder is the same phone after a restart.
class Device {
public:
    Device(const std::filesystem::path& dataDir, const std::string& databaseUrl,
           MemorySettingsStore& settings);

    LoginHandler& handler() { return *handler_; }
    MemoryLog& log() { return log_; }
    World& world() { return *world_; }
    FileCredentialStore& credentials() { return cloud_.credentials(); }

    // Steps frames until the condition holds; false when it still does not after a generous
    // number of frames (the requests run on loopback).
    bool StepUntil(const std::function<bool()>& condition);

private:
    MemoryLog log_;
    CloudServices cloud_;
    std::unique_ptr<World> world_;
    LoginHandler* handler_ = nullptr;
};

}  // namespace tessera
