#pragma once

#include "platform/Services.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/MemoryResources.h"
#include "platform/engine/MemorySettingsStore.h"
#include "platform/engine/NullAnalytics.h"
#include "platform/engine/NullApplication.h"
#include "platform/engine/NullAudio.h"
#include "platform/engine/NullLog.h"

namespace tessera {

// Stand-ins for the services a host left out, so the rules never meet a missing one.
class FallbackServices {
public:
    // Fills every empty service of the set with a stand-in of this object.
    Services Complete(Services services);

private:
    NullLog log_;
    MemorySettingsStore settings_;
    MemoryResources resources_;
    ManualClock clock_;
    NullAnalytics analytics_;
    NullAudio audio_;
    NullApplication application_;
};

}  // namespace tessera
