#pragma once

#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObjectHandle.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TextLabel.h"

namespace tessera {

// The login panel's message line and loading indicator, following the outcomes of sign-in
// and account creation.
class LoginLoading : public Behaviour {
public:
    Ref<TextLabel> message;
    GameObjectHandle loading;

    void LoginSucess(std::string_view info);
    void LoginFail(std::string_view info);
    void CreateAccountSucess(std::string_view info);
    void CreateAccountFail(std::string_view info);
    // The action of the panel's controls while a request runs.
    void DefaultMessage();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Show(std::string_view text);
};

}  // namespace tessera
