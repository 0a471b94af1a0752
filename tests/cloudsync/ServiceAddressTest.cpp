#include <gtest/gtest.h>

#include <string>

#include "platform/services/ServiceAddress.h"

namespace tessera {
namespace {

TEST(ServiceAddressTest, PlainHttpOnlyToThisMachineAndHttpsAnywhere) {
    struct Case {
        const char* url;
        const char* origin;  // nullptr: refused
        const char* basePath;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8787", "http://127.0.0.1:8787", ""},
        {"http://127.3.2.1:80/", "http://127.3.2.1:80", ""},
        {"http://localhost:8787/cloud/", "http://localhost:8787", "/cloud"},
        {"http://LOCALHOST", "http://LOCALHOST", ""},
        {"http://[::1]:8787", "http://[::1]:8787", ""},
        {"https://cloud.example.com", "https://cloud.example.com", ""},
        {"https://[2001:db8::1]:443/v", "https://[2001:db8::1]:443", "/v"},
        {"http://example.com:8787", nullptr, ""},
        {"http://128.0.0.1", nullptr, ""},
        {"http://127.0.0.1.example.com", nullptr, ""},
        {"http://localhost.example.com", nullptr, ""},
        {"http://[::2]", nullptr, ""},
        {"http://10.0.0.1", nullptr, ""},
        {"ftp://127.0.0.1", nullptr, ""},
        {"127.0.0.1:8787", nullptr, ""},
        {"https://", nullptr, ""},
        {"https://user:secret@example.com", nullptr, ""},
        {"https://example.com:0", nullptr, ""},
        {"https://example.com:99999", nullptr, ""},
        {"https://example.com:", nullptr, ""},
        {"https://[::1", nullptr, ""},
        {"https://example.com/?q=1", nullptr, ""},
    };
    for (const Case& c : cases) {
        std::string refusal;
        const auto address = ServiceAddress::Parse(c.url, refusal);
        ASSERT_EQ(address.has_value(), c.origin != nullptr) << c.url << ": " << refusal;
        if (address) {
            EXPECT_EQ(address->origin(), c.origin) << c.url;
            EXPECT_EQ(address->basePath(), c.basePath) << c.url;
        } else {
            EXPECT_EQ(refusal.rfind("cloud service address \"" + std::string(c.url) + "\" refused: ", 0), 0u)
                << refusal;
        }
    }
}

}  // namespace
}  // namespace tessera
