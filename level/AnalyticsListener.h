#pragma once

#include <string_view>

#include "platform/engine/Behaviour.h"

namespace tessera {

// Reports entering a level, winning and losing to the analytics service, each as an event
// whose one parameter, named like the event, is the level number.
class AnalyticsListener : public Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Send(std::string_view event) const;
};

}  // namespace tessera
