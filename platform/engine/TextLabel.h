#pragma once

#include <string>
#include <utility>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

namespace tessera {

// A line of interface text, centred on its object.
class TextLabel : public Component {
public:
    TextLabel() = default;
    explicit TextLabel(std::string initialText) : text(std::move(initialText)) {}

    std::string text;
    Color color = Color::white();
    Color outlineColor = Color::black();
    bool outline = false;
    int fontSize = 48;
};

}  // namespace tessera
