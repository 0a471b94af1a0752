#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObjectHandle.h"
#include "platform/engine/InputField.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TextLabel.h"

namespace tessera {

class LoginHandler;

// The account panel's form and status line. It lends its fields and panel to the record
// holder (which outlives the scene, so every build lends them again), runs the form's
// sign-in and account creation, and tells the player where the account stands: signed in
// as whom, what is under way, or the failure the record holder reported. The typed
// password is wiped from the field and from the record holder as soon as it was handed on.
class AccountPanel : public Behaviour {
public:
    Ref<InputField> email;
    Ref<InputField> password;
    Ref<InputField> displayName;
    // The status line's labels, top down: a long failure text wraps over them.
    std::vector<Ref<TextLabel>> status;
    GameObjectHandle panel;

    void SignIn();
    void CreateAccount();
    // At most this many characters on one label of the status line.
    static constexpr std::size_t kStatusLineLength = 40;

    // What the status line shows this frame.
    std::string StatusText() const;
    // The text in lines of at most `length` characters, broken between words where it can.
    static std::vector<std::string> Wrapped(const std::string& text, std::size_t length);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Copies the typed e-mail and password over, as the record holder's own copy is a
    // frame behind a click; nullptr when there is no record holder.
    LoginHandler* TakeForm();
    // The status text in two pieces, a fixed opening and the rest, so that an unchanged
    // status is recognised without putting it together.
    struct StatusParts {
        std::string_view head;
        std::string_view tail;
    };
    StatusParts Status() const;
    void WipePassword(LoginHandler& handler);
    void Rewrap(std::string_view head, std::string_view tail);
    // Writes the status line's text for that label over whatever it shows.
    void ShowLine(TextLabel& label, std::size_t line) const;

    Ref<LoginHandler> handler_;
    // The latest step or failure, shown while no account is signed in.
    std::string message_;
    // The status text the labels were last filled from, and its lines.
    std::string wrappedText_;
    std::vector<std::string> wrappedLines_;
};

}  // namespace tessera
