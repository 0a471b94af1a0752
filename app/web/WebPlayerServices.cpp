#include "app/web/WebPlayerServices.h"

#include <iostream>

namespace tessera {

WebPlayerServices::WebPlayerServices()
    : log_(std::cerr), settings_(log_), resources_({{"Levels/", kLevelsFolder}}, log_) {}

Services WebPlayerServices::services() {
    return Services{&log_, &settings_, &resources_, &clock_, &analytics_, &audio_, &application_};
}

}  // namespace tessera
