#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessera {

// The address of the cloud service, "https://host[:port][/base]". Plain http is accepted
// only to this machine (127.0.0.0/8, ::1, localhost): anything else would carry passwords
// and tokens in the clear.
class ServiceAddress {
public:
    // The address, or nothing with `refusal` saying what is wrong with it.
    static std::optional<ServiceAddress> Parse(std::string_view url, std::string& refusal);

    // "http://127.0.0.1:8787", what the HTTP client connects to.
    const std::string& origin() const { return origin_; }
    // The path every request goes below: "" or "/base".
    const std::string& basePath() const { return basePath_; }

private:
    std::string origin_;
    std::string basePath_;
};

}  // namespace tessera
