/*
 * Builds the account panel under "CanvasGlobal" and the map button that opens it. Build passes the
 * stored service address to the login handlers, lays out dimming, image and parts at rising
 * sorting orders, and then creates a separate controller object holding the AccountPanel and two
 * LoginLogout gates, one for the form and one for the signed-in controls. Button callbacks capture
 * these components by reference, so a component has to exist before its buttons are made. The map
 * button comes last because it needs the form's gate, and it is skipped when there is no
 * "LevelsMap".
 */
#include "meta/account/AccountScene.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "account/LoginHandler.h"
#include "account/LoginLogout.h"
#include "account/Save.h"
#include "meta/account/AccountPanel.h"
#include "meta/menus/AnimationManager.h"
#include "meta/menus/OverlayParts.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InputField.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// Above the other menus and their dimming (interface units, order on the "UI" layer).
constexpr int kDimmingOrder = 20;
// Sits between the dimming and the parts: at 20, 21 and 22 the image covers the dimming, and
// labels, fields and buttons draw over the image.
constexpr int kPanelOrder = 21;
constexpr int kPartOrder = 22;
constexpr Color kDimming{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color kPanelText = Color::FromBytes(0x3A, 0x2A, 0x4A);
constexpr Color kFieldTint = Color::FromBytes(0xF2, 0xEC, 0xF8);
constexpr Vector2 kScreen{1200.0f, 2100.0f};
constexpr Vector2 kPanelSize{920.0f, 1240.0f};
constexpr Vector2 kFieldSize{760.0f, 110.0f};
constexpr Vector2 kButtonSize{360.0f, 140.0f};
constexpr Vector2 kCloseSize{110.0f, 110.0f};
constexpr Vector3 kTitleAt{0.0f, 520.0f, 0.0f};
constexpr Vector3 kCloseAt{400.0f, 560.0f, 0.0f};
constexpr Vector3 kStatusAt{0.0f, 420.0f, 0.0f};
constexpr int kStatusLines = 3;
constexpr float kStatusLineSpacing = 46.0f;
// The map's button stays under the panel's dimming.
constexpr int kMapButtonOrder = 4;
constexpr float kFirstFieldY = 200.0f;
constexpr float kFieldSpacing = 150.0f;
constexpr float kButtonRowY = -300.0f;
// The two buttons stand at -200 and 200, so their centres are 400 apart; at a width of 360 that
// leaves a gap of 40.
constexpr float kButtonX = 200.0f;
constexpr Vector2 kOpenButtonSize{280.0f, 110.0f};
constexpr Vector3 kOpenButtonAt{-380.0f, -870.0f, 0.0f};
constexpr int kTitleSize = 64;
constexpr int kStatusSize = 36;
constexpr int kFieldTextSize = 46;
constexpr int kCaptionSize = 40;

void Tint(GameObject& object, Color colour) {
    if (auto* picture = object.GetComponent<SpriteRenderer>()) picture->color = colour;
}

// The panel's pieces on the "UI" layer at one sorting order: fields, captioned buttons,
// labels in the panel's text colour.
class PanelParts {
public:
    PanelParts(World& world, int order) : world_(world), overlay_(world, order) {}

    GameObject& Picture(GameObject& parent, std::string name, std::string sprite, Vector2 size,
                        Vector3 at) const {
        return overlay_.Picture(parent, std::move(name), std::move(sprite), size, at);
    }

    // Size and colour are set after the overlay has made the label, so they replace whatever it
    // chose.
    TextLabel& Label(GameObject& parent, std::string name, std::string text, Vector3 at, int size) const {
        TextLabel& label = overlay_.Label(parent, std::move(name), std::move(text), at);
        label.fontSize = size;
        label.color = kPanelText;
        return label;
    }

    GameObject& Action(GameObject& parent, std::string name, std::string sprite, Vector2 size, Vector3 at,
                       const void* owner, std::function<void()> action) const {
        return overlay_.Action(parent, std::move(name), std::move(sprite), size, at, owner,
                               std::move(action));
    }

    InputField& Field(GameObject& parent, std::string name, std::string placeholder, int row,
                      bool secret) const {
        // Rows count downward from 0: rows 0, 1 and 2 land at y 200, 50 and -100, above the button
        // row at -300.
        GameObject& object = Picture(parent, std::move(name), "ui/white", kFieldSize,
                                     {0.0f, kFirstFieldY - kFieldSpacing * static_cast<float>(row), 0.0f});
        Tint(object, kFieldTint);
        // The label goes on the same object ahead of the input field, so the text style is already
        // there when the field is added.
        auto& style = object.AddComponent<TextLabel>();
        style.fontSize = kFieldTextSize;
        style.color = kPanelText;
        auto& field = object.AddComponent<InputField>();
        field.placeholder = std::move(placeholder);
        field.password = secret;
        return field;
    }

    GameObject& Captioned(GameObject& parent, std::string name, std::string sprite, Vector3 at,
                          std::string caption, const void* owner, std::function<void()> action) const {
        GameObject& button =
            Action(parent, std::move(name), std::move(sprite), kButtonSize, at, owner, std::move(action));
        TextLabel& text = Label(button, "Text", std::move(caption), Vector3::zero(), kCaptionSize);
        // White text outlined in the panel colour replaces the plain panel colour that Label has
        // just set.
        text.color = Color::white();
        text.outline = true;
        text.outlineColor = kPanelText;
        return button;
    }

    GameObject& Group(GameObject& parent, std::string name) const {
        return *world_.CreateGameObject(std::move(name), &parent);
    }

private:
    World& world_;
    OverlayParts overlay_;
};

// The panel's controls while signed out: the form and its two actions.
void BuildForm(const PanelParts& parts, GameObject& form, AccountPanel& account) {
    account.email = parts.Field(form, "Email", "E-mail", 0, false);
    account.password = parts.Field(form, "Password", "Password", 1, true);
    account.displayName = parts.Field(form, "DisplayName", "Display name (optional)", 2, false);
    // Sign-in carries the submit tag and account creation does not, so Enter in a field signs in
    // rather than creating an account.
    parts
        .Captioned(form, "SignIn", "ui/button_primary", {kButtonX, kButtonRowY, 0.0f}, "Sign in", &account,
                   [&account] { account.SignIn(); })
        .SetTag(std::string(AccountScene::kSubmitTag));
    parts.Captioned(form, "CreateAccount", "ui/button_secondary", {-kButtonX, kButtonRowY, 0.0f},
                    "Create account", &account, [&account] { account.CreateAccount(); });
}

// The panel's controls while signed in.
void BuildSignedIn(const PanelParts& parts, GameObject& signedIn, LoginLogout& logout) {
    parts.Captioned(signedIn, "SignOut", "ui/button_secondary", {-kButtonX, kButtonRowY, 0.0f}, "Sign out",
                    &logout, [&logout] { logout.Logout(); });
    auto& saver = signedIn.AddComponent<Save>();
    parts.Captioned(signedIn, "SaveGame", "ui/button_primary", {kButtonX, kButtonRowY, 0.0f}, "Save to cloud",
                    &saver, [&saver] { saver.SaveGame(); });
}

// Build puts two gates on the same controller, so a lookup by type could not tell them apart;
// callers work with the returned reference instead.
LoginLogout& Gate(GameObject& owner, bool login, GameObject& go) {
    auto& gate = owner.AddComponent<LoginLogout>();
    gate.login = login;
    gate.go = go.handle();
    return gate;
}

// Has to run before the new handler wakes; an empty address leaves the value the handler was built
// with.
void PointAtService(World& world, const std::string& address) {
    if (address.empty()) return;
    // Only the copy that has not woken yet reads the address; the one kept from an
    // earlier build already asked its service.
    for (LoginHandler* handler : world.FindObjectsOfType<LoginHandler>()) {
        if (handler != LoginHandler::Instance) handler->initValues.databaseUrl = address;
    }
}

}  // namespace

// The address is kept in a static member, so it must be set before Build to take effect, and it
// applies to later builds too.
void AccountScene::UseServiceAddress(std::string address) { serviceAddress_ = std::move(address); }

void AccountScene::Build(World& world) {
    PointAtService(world, serviceAddress_);
    GameObject* canvas = world.Find("CanvasGlobal");
    // Without the canvas neither the panel nor the map button is made, though the service address
    // has already been applied.
    if (!canvas) return;
    const PanelParts parts(world, kPartOrder);

    GameObject* menuObject = world.CreateGameObject(std::string(kPanel), canvas);
    auto& menu = menuObject->AddComponent<AnimationManager>();
    Tint(PanelParts(world, kDimmingOrder).Picture(*menuObject, "Dim", "", kScreen, Vector3::zero()),
         kDimming);
    GameObject& image =
        PanelParts(world, kPanelOrder).Picture(*menuObject, "Image", "ui/panel", kPanelSize, Vector3::zero());
    parts.Label(image, "Title", "Account", kTitleAt, kTitleSize);
    std::vector<Ref<TextLabel>> status;
    for (int line = 0; line < kStatusLines; ++line) {
        // The three lines run down from 420 to 374 and 328, above the first field at 200.
        const Vector3 at{kStatusAt.x, kStatusAt.y - kStatusLineSpacing * static_cast<float>(line), 0.0f};
        status.emplace_back(parts.Label(image, "Status" + std::to_string(line + 1), "", at, kStatusSize));
    }
    parts.Action(image, "Close", "ui/close", kCloseSize, kCloseAt, &menu, [&menu] { menu.CloseMenu(); });

    // The controller is not made a child of the panel, so hiding the panel below leaves its logic
    // on an object of its own.
    GameObject* controller = world.CreateGameObject("AccountPanel");
    auto& account = controller->AddComponent<AccountPanel>();
    account.status = std::move(status);
    account.panel = menuObject->handle();
    GameObject& form = parts.Group(image, "Form");
    GameObject& signedIn = parts.Group(image, "SignedIn");
    BuildForm(parts, form, account);
    LoginLogout& opener = Gate(*controller, true, form);
    BuildSignedIn(parts, signedIn, Gate(*controller, false, signedIn));
    menuObject->SetActive(false);

    GameObject* map = world.Find("LevelsMap");
    // The panel is complete by now; without a map just the opening button is left out.
    if (!map) return;
    GameObject* mapCanvas = world.CreateGameObject("CanvasAccount", map);
    // Captioned gives its buttons 360 by 140, so the smaller 280 by 110 is set afterwards on the
    // returned object's transform.
    PanelParts(world, kMapButtonOrder)
        .Captioned(*mapCanvas, "Account", "ui/button_secondary", kOpenButtonAt, "Account", &opener,
                   [&opener] { opener.Login(); })
        .transform()
        .sizeDelta = kOpenButtonSize;
}

}  // namespace tessera
