#pragma once

#include "server/PasswordHasher.h"
#include "server/Router.h"
#include "server/Storage.h"

namespace tessera::cloud {

// GET /healthz: 200 while the storage answers and passwords can be hashed, else 503 naming
// which part is down, so a load balancer takes the node out of service.
class HealthRoute {
public:
    HealthRoute(Storage& storage, PasswordHasher& hasher);
    void install(Router& router);

private:
    void answer(HttpResponse& res);

    Storage& storage_;
    PasswordHasher& hasher_;
};

}  // namespace tessera::cloud
