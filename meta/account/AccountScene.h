#pragma once

#include <string>
#include <string_view>

namespace tessera {

class World;

// The account panel of the scene "game" and the map's button that opens it. The panel is
// a menu on the pop-up canvas: the e-mail, password and display-name fields, sign-in and
// account creation while signed out, sign-out and the cloud save while signed in, a close
// button and the status line. Built after the record holder, the menus and the map.
class AccountScene {
public:
    static constexpr std::string_view kPanel = "LoginPanel";
    // The Enter key in a field clicks the button with this tag.
    static constexpr std::string_view kSubmitTag = "Submit";

    // The cloud service the host was pointed at; empty keeps the record holder's own.
    static void UseServiceAddress(std::string address);
    static void Build(World& world);

private:
    static inline std::string serviceAddress_;
};

}  // namespace tessera
