/*
 * Keeps one sign-in token under a fixed key of the page's local storage. Save and Clear share the
 * same host write, a null text meaning removal, and return an empty string on success or a message
 * naming the key.
 */
#include "app/web/WebCredentialStore.h"

#include <cstdlib>
#include <string>

#include "app/web/WebHost.h"

namespace tessera {

ICredentialStore::Stored WebCredentialStore::Load() const {
    Stored stored;
    char* token = tessera_host_read_local(kKey);
    // The caller owns the host's buffer, so the text is copied before the buffer is freed; with no
    // entry, stored keeps its defaults.
    if (token != nullptr) {
        stored.token = std::string(token);
        std::free(token);
    }
    return stored;
}

std::string WebCredentialStore::Save(std::string_view token) {
    return tessera_host_write_local(kKey, std::string(token).c_str()) != 0
               ? std::string()
               : std::string("the browser's local storage refused the sign-in (") + kKey + ")";
}

std::string WebCredentialStore::Clear() {
    return tessera_host_write_local(kKey, nullptr) != 0
               ? std::string()
               : std::string("the browser's local storage could not forget the sign-in (") + kKey + ")";
}

}  // namespace tessera
