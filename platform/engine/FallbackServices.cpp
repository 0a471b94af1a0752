#include "platform/engine/FallbackServices.h"

namespace tessera {

Services FallbackServices::Complete(Services services) {
    if (!services.log) services.log = &log_;
    if (!services.settings) services.settings = &settings_;
    if (!services.resources) services.resources = &resources_;
    if (!services.clock) services.clock = &clock_;
    if (!services.analytics) services.analytics = &analytics_;
    if (!services.audio) services.audio = &audio_;
    if (!services.application) services.application = &application_;
    return services;
}

}  // namespace tessera
