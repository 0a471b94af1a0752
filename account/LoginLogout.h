#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObjectHandle.h"

namespace tessera {

// The login or the logout button: shown only while it can be used.
class LoginLogout : public Behaviour {
public:
    // True for the login button, false for the logout button.
    bool login = true;
    GameObjectHandle go;

    void Login();
    void Logout();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace tessera
