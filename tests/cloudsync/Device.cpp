/*
 * Assembles a device from its log, settings, cloud services and world, then steps that world until
 * a test's condition holds. The cloud services are installed before the world is built from the
 * same set. The handler receives its URL inside the construction scope, before the first frame.
 */
#include "tests/cloudsync/Device.h"

#include <thread>

#include "platform/engine/ConstructionScope.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WorldScope.h"

namespace tessera {

Device::Device(const std::filesystem::path& dataDir, const std::string& databaseUrl,
               MemorySettingsStore& settings)
    : cloud_(dataDir) {
    Services services{.log = &log_, .settings = &settings};
    cloud_.Install(services);
    world_ = std::make_unique<World>(services);
    const WorldScope scope(*world_);
    const ConstructionScope construction(*world_);
    cloud_.AddPump(*world_);
    handler_ = &world_->CreateGameObject("LoginHandler")->AddComponent<LoginHandler>();
    handler_->initValues.databaseUrl = databaseUrl;
}

bool Device::StepUntil(const std::function<bool()>& condition) {
    // Limits the frames and not the time; the yield in the loop gives the service's threads a
    // chance to answer.
    constexpr int kFrames = 5'000'000;
    for (int frame = 0; frame < kFrames; ++frame) {
        if (condition()) return true;
        world_->Step(1.0f / 60.0f);
        std::this_thread::yield();
    }
    return condition();
}

}  // namespace tessera
