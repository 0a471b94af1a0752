#pragma once

#include <filesystem>

#include "platform/services/CloudHttpClient.h"
#include "platform/services/FileCredentialStore.h"
#include "platform/services/HttpAuthService.h"
#include "platform/services/HttpCloudDatabase.h"
#include "platform/services/MainThreadQueue.h"

namespace tessera {

class World;
struct Services;

// The game's side of the cloud service in one piece, built in the order the parts need
// each other and taken down in reverse: the HTTP worker finishes its requests before the
// credential file and the main-thread queue go. The host keeps it alive longer than the world.
class CloudServices {
public:
    explicit CloudServices(const std::filesystem::path& dataDirectory);

    // Hands the authentication service and the cloud database to a world's services.
    void Install(Services& services);
    // Adds the behaviour that drains the main-thread queue every frame.
    void AddPump(World& world);

    HttpAuthService& auth() { return auth_; }
    HttpCloudDatabase& database() { return database_; }
    FileCredentialStore& credentials() { return credentials_; }

private:
    MainThreadQueue queue_;
    FileCredentialStore credentials_;
    CloudHttpClient http_;
    HttpAuthService auth_;
    HttpCloudDatabase database_;
};

}  // namespace tessera
