#pragma once

#include <string>
#include <string_view>

namespace tessera {

// A value as a URL's query takes it: every byte but letters, digits and - _ . ! ~ * ' ( )
// written as %XX (an e-mail's @ and + among them).
std::string QueryParameter(std::string_view value);

}  // namespace tessera
