#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "account/LoginHandler.h"
#include "platform/engine/MemoryLog.h"
#include "platform/engine/MemorySettingsStore.h"
#include "platform/engine/World.h"
#include "platform/services/CloudHttpClient.h"
#include "platform/services/FileCredentialStore.h"
#include "platform/services/HttpAuthService.h"
#include "platform/services/HttpCloudDatabase.h"
#include "platform/services/MainThreadQueue.h"

namespace tessera {

// One run of the game on one device: its own data folder (settings kept in memory, the
// credential file on disk), the real HTTP services and a world holding the controller.
// A device started again on the same folder is the same phone after a restart.
class Device {
public:
    Device(const std::filesystem::path& dataDir, const std::string& databaseUrl,
           MemorySettingsStore& settings);
    ~Device();

    LoginHandler& handler() { return *handler_; }
    MemoryLog& log() { return log_; }
    World& world() { return *world_; }
    FileCredentialStore& credentials() { return credentials_; }

    // Steps frames until the condition holds; false when it still does not after a generous
    // number of frames (the requests run on loopback).
    bool StepUntil(const std::function<bool()>& condition);
    // Until every request made so far has been answered and its completion run.
    void Settle();

private:
    MemoryLog log_;
    MainThreadQueue queue_;
    FileCredentialStore credentials_;
    CloudHttpClient http_;
    HttpAuthService auth_;
    HttpCloudDatabase database_;
    std::unique_ptr<World> world_;
    LoginHandler* handler_ = nullptr;
};

}  // namespace tessera
