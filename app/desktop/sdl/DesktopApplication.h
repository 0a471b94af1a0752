#pragma once

#include <string_view>

#include "platform/IApplication.h"

namespace tessera {

// The game's requests to the desktop program: quitting (the window's close button asks
// the same) and opening a web address in the user's browser.
class DesktopApplication : public IApplication {
public:
    void Quit() override { quitRequested_ = true; }
    void OpenURL(std::string_view url) override;
    bool QuitRequested() const override { return quitRequested_; }

private:
    bool quitRequested_ = false;
};

}  // namespace tessera
