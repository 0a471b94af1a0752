#include "app/desktop/PlayerServices.h"

#include <iostream>

#include "platform/services/DataDirectory.h"

namespace tessera {

PlayerServices::PlayerServices(const std::filesystem::path& levels)
    : log_(std::cerr),
      dataDirectory_(DataDirectory::Ensure()),
      settings_(log_, dataDirectory_ / "settings.db"),
      resources_({{"Levels/", levels}}, log_),
      analytics_(clock_, log_, dataDirectory_ / "analytics.jsonl") {}

Services PlayerServices::For(IAudio& audio, IApplication& application) {
    return Services{&log_, &settings_, &resources_, &clock_, &analytics_, &audio, &application};
}

}  // namespace tessera
