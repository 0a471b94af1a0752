#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ICloudDatabase.h"
#include "platform/services/ServiceAddress.h"

namespace tessera {

class CloudHttpClient;
class CloudSession;

// The cloud service's JSON documents (`/v1/db/<path>`), read and written on the HTTP
// client's worker with the signed-in session; versions travel as ETag and If-Match.
class HttpCloudDatabase : public ICloudDatabase {
public:
    HttpCloudDatabase(CloudHttpClient& http, std::shared_ptr<CloudSession> session);
    ~HttpCloudDatabase() override;

    bool Open(std::string_view serviceAddress) override;
    void Get(std::string path, std::function<void(const Document&)> done) override;
    void Put(std::string path, std::string json, std::string expectedVersion,
             std::function<void(const Written&)> done) override;

private:
    CloudHttpClient& http_;
    std::shared_ptr<CloudSession> session_;
    std::optional<ServiceAddress> address_;
    std::string refusedAddress_;
    std::shared_ptr<HttpCloudDatabase*> self_;
};

}  // namespace tessera
