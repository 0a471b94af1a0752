#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace tessera {

// An interface button. Clicks reach the listeners only while it is interactable, enabled
// and its object active.
class Button : public Component {
public:
    bool interactable = true;
    Event<> onClick;

    // What the front end calls on a tap; false when the click was refused.
    bool Click();
};

}  // namespace tessera
