#pragma once

#include <string_view>

namespace tessera {

// What the game may ask of the program that hosts it.
class IApplication {
public:
    virtual ~IApplication() = default;
    virtual void Quit() = 0;
    virtual void OpenURL(std::string_view url) = 0;
    virtual bool QuitRequested() const = 0;
};

}  // namespace tessera
