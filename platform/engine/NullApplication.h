#pragma once

#include <string>
#include <string_view>

#include "platform/IApplication.h"

namespace tessera {

// A host without a window: remembers a quit request and the last address asked for.
class NullApplication : public IApplication {
public:
    void Quit() override { quitRequested_ = true; }
    void OpenURL(std::string_view url) override { lastUrl_ = url; }
    bool QuitRequested() const override { return quitRequested_; }
    const std::string& lastUrl() const { return lastUrl_; }

private:
    bool quitRequested_ = false;
    std::string lastUrl_;
};

}  // namespace tessera
