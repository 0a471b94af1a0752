#pragma once

#include "platform/engine/NullApplication.h"

namespace tessera {

// A page cannot close itself: quitting only ends the game's loop (NullApplication keeps the
// request), and a web address opens in a new tab.
class WebApplication : public NullApplication {
public:
    void OpenURL(std::string_view url) override;
};

}  // namespace tessera
