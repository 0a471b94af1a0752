/*
 * Builds the account and database services on one HTTP client and one shared session. Install and
 * AddPump hand out pointers to members, so this object must outlive whatever receives them.
 */
#include "platform/services/CloudServices.h"

#include "platform/Services.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/services/MainThreadPump.h"

namespace tessera {

CloudServices::CloudServices(const std::filesystem::path& dataDirectory)
    : credentials_(dataDirectory),
      http_(queue_),
      auth_(http_, credentials_),
      database_(http_, auth_.session()) {}

void CloudServices::Install(Services& services) {
    services.auth = &auth_;
    services.cloudDatabase = &database_;
}

void CloudServices::AddPump(World& world) {
    world.CreateGameObject("CloudServices")->AddComponent<MainThreadPump>().queue = &queue_;
}

}  // namespace tessera
