#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace tessera {

// An interface text box. A password field is drawn masked.
class InputField : public Component {
public:
    std::string text;
    std::string placeholder;
    bool password = false;
};

}  // namespace tessera
