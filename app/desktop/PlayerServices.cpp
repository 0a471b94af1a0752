/*
 * Builds the player's services and hands them out as pointers, so this object must outlive the
 * worlds that use them. For comes first, since a world is made from its result; Join then adds the
 * cloud pump to that world.
 */
#include "app/desktop/PlayerServices.h"

#include <iostream>

#include "platform/engine/World.h"
#include "platform/engine/WorldScope.h"
#include "platform/services/DataDirectory.h"

namespace {

// The object CloudServices::AddPump makes.
constexpr const char* kCloudPump = "CloudServices";

}  // namespace

namespace tessera {

// Members are built in the order the class declares them, so the log and the data directory are
// ready for the stores that take them.
PlayerServices::PlayerServices(const std::filesystem::path& levels)
    : console_(std::cerr),
      dataDirectory_(DataDirectory::Ensure()),
      file_(dataDirectory_, console_),
      log_({&console_, &file_}),
      settings_(log_, dataDirectory_ / "settings.db"),
      resources_({{"Levels/", levels}}, log_),
      analytics_(clock_, log_, dataDirectory_ / "analytics.jsonl"),
      cloud_(dataDirectory_) {}

Services PlayerServices::For(IAudio& audio, IApplication& application) {
    Services services{&log_, &settings_, &resources_, &clock_, &analytics_, &audio, &application};
    cloud_.Install(services);
    return services;
}

void PlayerServices::Join(World& world) {
    WorldScope scope(world);
    cloud_.AddPump(world);
    world.DontDestroyOnLoad(world.Find(kCloudPump));
}

}  // namespace tessera
