/*
 * Builds the services of a player's game and hands them out as pointers to its own members, so it
 * must outlive the games that use them.
 */
#include "app/web/WebPlayerServices.h"

#include <iostream>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/services/MainThreadPump.h"

namespace tessera {

// Members are built in the order of their declaration, so the log, queue and credentials exist
// before the services that take them.
WebPlayerServices::WebPlayerServices()
    : log_(std::cerr),
      settings_(log_),
      resources_({{"Levels/", kLevelsFolder}}, log_),
      http_(queue_),
      auth_(http_, credentials_),
      database_(http_, auth_.session()) {}

Services WebPlayerServices::services() {
    return Services{&log_,   &settings_,    &resources_, &clock_,   &analytics_,
                    &audio_, &application_, &auth_,      &database_};
}

void WebPlayerServices::Join(World& world) {
    world.CreateGameObject("CloudServices")->AddComponent<MainThreadPump>().queue = &queue_;
}

}  // namespace tessera
