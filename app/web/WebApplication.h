#pragma once

#include "platform/IApplication.h"

namespace tessera {

// A page cannot close itself: quitting ends the game's loop and leaves the page as it stands.
class WebApplication : public IApplication {
public:
    void Quit() override { quitRequested_ = true; }
    void OpenURL(std::string_view url) override;
    bool QuitRequested() const override { return quitRequested_; }

private:
    bool quitRequested_ = false;
};

}  // namespace tessera
