#include "account/LoginLogout.h"

#include "account/LoginHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace tessera {

void LoginLogout::Awake() {
    RegisterOperation("Login", [this] { Login(); });
    RegisterOperation("Logout", [this] { Logout(); });
}

// Both buttons stay hidden while the authentication service is off.
void LoginLogout::Update() {
    // World::Resolve inline, as every frame asks: the object is the button only when it is of
    // this button's world.
    GameObject* button = go.get();
    if (!button || &button->world() != &gameObject().world()) return;
    const LoginHandler* handler = LoginHandler::Instance;
    const bool serviceOn = handler && handler->auth;
    if (const bool shown = serviceOn && handler->signedIn() != login; button->activeSelf() != shown) {
        button->SetActive(shown);
    }
}

void LoginLogout::Login() {
    if (!LoginHandler::Instance) return;
    if (GameObject* panel = world().Resolve(LoginHandler::Instance->loginPanel)) panel->SetActive(true);
}

void LoginLogout::Logout() {
    if (LoginHandler::Instance) LoginHandler::Instance->SignOut();
}

}  // namespace tessera
