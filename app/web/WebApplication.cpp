/*
 * Hands a web address to the page's host as a null-terminated copy.
 */
#include "app/web/WebApplication.h"

#include <string>

#include "app/web/WebHost.h"

namespace tessera {

void WebApplication::OpenURL(std::string_view url) { tessera_host_open_url(std::string(url).c_str()); }

}  // namespace tessera
