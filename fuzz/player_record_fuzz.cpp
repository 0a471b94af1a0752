#include <cstddef>
#include <cstdint>
#include <string_view>

#include "account/LoginHandler.h"
#include "account/UserJson.h"
#include "fuzz/FuzzInput.h"

// Two player records of any bytes (the local copy, a newline, the cloud copy), read and
// merged as a sign-in does: refused with an error or read whole, and the merge writes a
// record that reads back as itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = tessera::fuzz::TextOf(data, size);
    const std::size_t newline = text.find('\n');
    const std::string_view localText = text.substr(0, newline);
    const std::string_view cloudText = newline == std::string_view::npos ? "" : text.substr(newline + 1);
    const tessera::UserJson::ReadResult local = tessera::UserJson::Read(localText);
    if (!local.user) {
        tessera::fuzz::Require(!local.error.empty(), "a refused record says why");
        return 0;
    }
    const tessera::UserJson::ReadResult cloud = tessera::UserJson::ReadOnto(*local.user, cloudText);
    if (!cloud.user) return 0;
    const tessera::User merged = tessera::LoginHandler::GreaterUser(*local.user, *cloud.user);
    const tessera::UserJson::ReadResult again = tessera::UserJson::Read(tessera::UserJson::Write(merged));
    tessera::fuzz::Require(again.user && *again.user == merged, "a merged record reads back as itself");
    return 0;
}
