#include "account/LoginLoading.h"

#include <string>

#include "account/LoginHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace tessera {

void LoginLoading::Awake() {
    RegisterOperation("DefaultMessage", [this] { DefaultMessage(); });
}

void LoginLoading::Start() {
    LoginHandler* handler = LoginHandler::Instance;
    if (!handler) return;
    handler->onLoginSuccess.Subscribe(this, [this](std::string_view info) { LoginSucess(info); });
    handler->onLoginFail.Subscribe(this, [this](std::string_view info) { LoginFail(info); });
    handler->onCreateAccountSuccess.Subscribe(this,
                                              [this](std::string_view info) { CreateAccountSucess(info); });
    handler->onCreateAccountFail.Subscribe(this, [this](std::string_view info) { CreateAccountFail(info); });
    handler->onCloudCopyUnreadable.Subscribe(this, [this](std::string_view info) { Show(info); });
}

void LoginLoading::OnDestroy() {
    LoginHandler* handler = LoginHandler::Instance;
    if (!handler) return;
    for (Event<std::string_view>* notification :
         {&handler->onLoginSuccess, &handler->onLoginFail, &handler->onCreateAccountSuccess,
          &handler->onCreateAccountFail, &handler->onCloudCopyUnreadable})
        notification->Unsubscribe(this);
}

void LoginLoading::LoginSucess(std::string_view) {
    Log::Warning("Login Success!");
    Show("Login Success!");
}

// The detailed reason goes to the log alone; the player sees a fixed text.
void LoginLoading::LoginFail(std::string_view info) {
    Log::Warning(info);
    Show("Login Error!");
}

void LoginLoading::CreateAccountSucess(std::string_view) {
    Log::Warning("Create Account Success!");
    Show("Create Account Success!");
}

void LoginLoading::CreateAccountFail(std::string_view info) {
    Log::Warning(info);
    Show("Create Account Fail!");
}

void LoginLoading::DefaultMessage() {
    Log::Warning("Loading...");
    Show("Loading...");
    if (GameObject* indicator = world().Resolve(loading)) indicator->SetActive(true);
}

// The label is optional: without one the outcome is still logged.
void LoginLoading::Show(std::string_view text) {
    if (message) message->text = text;
}

}  // namespace tessera
