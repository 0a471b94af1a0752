#include "tests/cloudsync/Device.h"

#include <memory>
#include <thread>

#include "platform/engine/ConstructionScope.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WorldScope.h"
#include "platform/services/MainThreadPump.h"

namespace tessera {

Device::Device(const std::filesystem::path& dataDir, const std::string& databaseUrl,
               MemorySettingsStore& settings)
    : credentials_(dataDir),
      http_(queue_),
      auth_(http_, credentials_),
      database_(http_, auth_.session()),
      world_(std::make_unique<World>(
          Services{.log = &log_, .settings = &settings, .auth = &auth_, .cloudDatabase = &database_})) {
    const WorldScope scope(*world_);
    const ConstructionScope construction(*world_);
    world_->CreateGameObject("Services")->AddComponent<MainThreadPump>().queue = &queue_;
    handler_ = &world_->CreateGameObject("LoginHandler")->AddComponent<LoginHandler>();
    handler_->initValues.databaseUrl = databaseUrl;
}

Device::~Device() { world_.reset(); }

bool Device::StepUntil(const std::function<bool()>& condition) {
    constexpr int kFrames = 5'000'000;
    for (int frame = 0; frame < kFrames; ++frame) {
        if (condition()) return true;
        world_->Step(1.0f / 60.0f);
        std::this_thread::yield();
    }
    return condition();
}

// A job submitted now runs after every earlier one; its completion after theirs.
void Device::Settle() {
    auto done = std::make_shared<bool>(false);
    http_.Submit([done] { return std::function<void()>([done] { *done = true; }); });
    StepUntil([done] { return *done; });
}

}  // namespace tessera
