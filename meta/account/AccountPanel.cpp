/*
 * Connects the account form to the LoginHandler and shows its state over several labels. Start
 * lends the fields and subscribes to the handler's events, which only change message_. Update then
 * compares the resulting status with what was last wrapped and rewrites just the labels that
 * differ. SignIn and CreateAccount copy the form over, start the request and wipe the password, in
 * that order.
 */
#include "meta/account/AccountPanel.h"

#include <algorithm>

#include "account/LoginHandler.h"
#include "meta/menus/SameText.h"
#include "platform/engine/GameObject.h"

namespace tessera {

namespace {

// Overwritten before it is let go, so the freed memory does not keep it either.
void Wipe(std::string& secret) {
    // clear() by itself resets the length and need not touch the characters, so the fill comes
    // first.
    std::fill(secret.begin(), secret.end(), '\0');
    secret.clear();
}

}  // namespace

void AccountPanel::Start() {
    LoginHandler* handler = LoginHandler::Instance;
    if (!handler) return;
    // Kept so that OnDestroy unsubscribes from this same handler, whatever Instance holds by then.
    handler_ = Ref<LoginHandler>(handler);
    handler->inputFieldemailText = email;
    handler->inputFieldpasswordText = password;
    handler->loginPanel = panel;
    handler->onLoginSuccess.Subscribe(this, [this](std::string_view) { message_.clear(); });
    for (Event<std::string_view>* failure : {&handler->onLoginFail, &handler->onCreateAccountFail})
        failure->Subscribe(this, [this](std::string_view text) { message_ = text; });
    handler->onLogout.Subscribe(this, [this] { message_ = "Signed out"; });
}

// The handler outlives the panel and its callbacks capture this, so they must be removed here.
void AccountPanel::OnDestroy() {
    LoginHandler* handler = handler_.get();
    if (!handler) return;
    for (Event<std::string_view>* notification :
         {&handler->onLoginSuccess, &handler->onLoginFail, &handler->onCreateAccountFail})
        notification->Unsubscribe(this);
    handler->onLogout.Unsubscribe(this);
}

// Only the frame's compares are inline here; the wrapping and the writing, which run on a
// change, are out of line.
void AccountPanel::Update() {
    // The status rarely changes between frames: it is wrapped again only when it did.
    const auto [head, tail] = Status();
    const std::string_view wrapped = wrappedText_;
    // The sizes are compared first: once they match, head.size() is within wrapped and neither
    // substr can throw.
    if (wrapped.size() != head.size() + tail.size() || !SameText(wrapped.substr(0, head.size()), head) ||
        !SameText(wrapped.substr(head.size()), tail)) {
        Rewrap(head, tail);
    }
    // Taken only after a possible Rewrap, which replaces the lines.
    const std::string* lines = wrappedLines_.data();
    const std::size_t lineCount = wrappedLines_.size();
    std::size_t line = 0;
    for (const Ref<TextLabel>& labelRef : status) {
        if (TextLabel* label = labelRef.get()) {
            const std::string_view shown =
                line < lineCount ? std::string_view(lines[line]) : std::string_view();
            // Comparing with the label's own text also restores a label that something else
            // changed.
            if (!SameText(label->text, shown)) ShowLine(*label, line);
        }
        // An unset label still uses up its line, and labels past the last line are blanked.
        ++line;
    }
}

void AccountPanel::Rewrap(std::string_view head, std::string_view tail) {
    wrappedText_ = head;
    wrappedText_ += tail;
    wrappedLines_ = Wrapped(wrappedText_, kStatusLineLength);
}

void AccountPanel::ShowLine(TextLabel& label, std::size_t line) const {
    label.text = line < wrappedLines_.size() ? std::string_view(wrappedLines_[line]) : std::string_view();
}

// Breaks at the last space that fits: "Signed in as Ann" at length 10 gives "Signed in" and "as
// Ann". A word longer than a line is cut at the limit. The length must be at least 1, or start
// might never advance.
std::vector<std::string> AccountPanel::Wrapped(const std::string& text, std::size_t length) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = std::min(text.size(), start + length);
        if (end < text.size()) {
            // The search includes position end itself, so a word that exactly fills the line stays
            // whole.
            const std::size_t space = text.rfind(' ', end);
            // A space at start would give an empty line, and one before it belongs to text already
            // taken.
            if (space != std::string::npos && space > start) end = space;
        }
        lines.push_back(text.substr(start, end - start));
        // The space at the break is dropped, but a cut inside a word loses no character.
        start = end < text.size() && text[end] == ' ' ? end + 1 : end;
    }
    return lines;
}

std::string AccountPanel::StatusText() const {
    const auto [head, tail] = Status();
    std::string text(head);
    text += tail;
    return text;
}

// Inline: every frame's Update reads it.
inline AccountPanel::StatusParts AccountPanel::Status() const {
    // The returned views point into the handler's strings or message_, so they must be used before
    // those change.
    const LoginHandler* handler = handler_.get();
    if (!handler) return {"Accounts are unavailable", {}};
    if (handler->signedIn()) return {"Signed in as ", handler->auth->currentAccount()->email};
    if (!handler->auth) return {"Accounts are unavailable: ", handler->dependencyStatus.reason};
    return {message_.empty() ? std::string_view("Not signed in") : std::string_view(message_), {}};
}

LoginHandler* AccountPanel::TakeForm() {
    LoginHandler* handler = handler_.get();
    if (!handler) return nullptr;
    // A field the scene left unset keeps the handler's present value.
    if (email) handler->email = email->text;
    if (password) handler->password = password->text;
    return handler;
}

void AccountPanel::SignIn() {
    LoginHandler* handler = TakeForm();
    if (!handler) return;
    // Set before the call, so that a failure reported during it is not overwritten. Without auth
    // the status shows the dependency's reason instead of message_.
    if (handler->auth) message_ = "Signing in as " + handler->email + "...";
    handler->SigninAsync();
    WipePassword(*handler);
}

void AccountPanel::CreateAccount() {
    LoginHandler* handler = TakeForm();
    if (!handler) return;
    // Only account creation needs the name, so TakeForm leaves it out.
    if (displayName) handler->displayName = displayName->text;
    if (handler->auth) message_ = "Creating an account for " + handler->email + "...";
    handler->CreateUserAsync();
    WipePassword(*handler);
}

void AccountPanel::WipePassword(LoginHandler& handler) {
    // Both copies go: the handler's and the one still in the input field.
    Wipe(handler.password);
    if (password) Wipe(password->text);
}

}  // namespace tessera
