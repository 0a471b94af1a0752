/*
 * Drives LoginHandler through sign-in, account creation, sign-out and the account diagnostics
 * against a fake auth service and a fake cloud. An operation on the handler records a call in the
 * fake; the test then plays the server by invoking that call's done callback and by reporting the
 * current account. These are two separate signals, and their order matters in several tests.
 * Results are read from the handler's in-memory log, the message label, the settings and the
 * visibility of the two account buttons, which needs a frame to pass first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/LoginHandler.h"
#include "account/LoginLoading.h"
#include "account/LoginLogout.h"
#include "account/UserJson.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InputField.h"
#include "platform/engine/TextLabel.h"
#include "tests/account/AccountFixture.h"

namespace tessera {
namespace {

// The single provider entry leaves two of its five fields empty, which lets the account dump be
// checked for skipping blanks.
const IAuthService::Account kAnn = [] {
    IAuthService::Account ann = AccountOf("a1", "ann@example.com", "Ann");
    ann.providerId = "tessera";
    ann.providers.push_back({"", "ann@example.com", "", "password", "ann@example.com"});
    return ann;
}();

// Carries two errors, the second without a code, to cover both ways an error is written to the
// log.
ServiceOutcome WrongPassword() {
    ServiceOutcome outcome = ServiceOutcome::Failed("invalid_credentials", "wrong e-mail or password");
    outcome.errors.push_back({"", "second error"});
    return outcome;
}

// The controller with its login panel, the panel's message line and the two account buttons.
struct Panel {
    // The handler is started by the initializer, before the widgets exist, and the body then
    // attaches them. The closing step gives the components a frame with everything wired. The
    // fixture's world owns all of these objects, so a Panel must not outlive its fixture.
    explicit Panel(AccountFixture& fixture) : handler(fixture.Start()) {
        World& world = fixture.world;
        handler.inputFieldemailText = &world.CreateGameObject("Email")->AddComponent<InputField>();
        handler.inputFieldpasswordText = &world.CreateGameObject("Password")->AddComponent<InputField>();
        handler.loginPanel = world.CreateGameObject("LoginPanel")->handle();
        // Hidden at first, so that the sign-out test can tell that the login button opened it.
        world.Resolve(handler.loginPanel)->SetActive(false);
        GameObject* loadingObject = world.CreateGameObject("Loading");
        loading = &loadingObject->AddComponent<LoginLoading>();
        loading->message = &world.CreateGameObject("Message")->AddComponent<TextLabel>();
        // Iterating over the addresses of the two members lets one body build both buttons and
        // assign the right pointer.
        for (LoginLogout** button : {&loginButton, &logoutButton}) {
            GameObject* object = world.CreateGameObject(button == &loginButton ? "Login" : "Logout");
            *button = &object->AddComponent<LoginLogout>();
            (*button)->go = world.CreateGameObject("Button", object)->handle();
        }
        // The login button keeps the flag's default. This must be set before the step below, which
        // is the first frame the button takes part in.
        logoutButton->login = false;
        fixture.world.Step(1.0f / 60.0f);
    }
    // Runs a frame after filling the fields, so that per-frame code has seen the text before a
    // test starts an operation.
    void Type(World& world, const std::string& email, const std::string& password) {
        handler.inputFieldemailText->text = email;
        handler.inputFieldpasswordText->text = password;
        world.Step(1.0f / 60.0f);
    }
    // Returns the login button first and the logout button second. It advances the world by a
    // frame despite being const, because the visibility follows a state change on a later frame.
    std::vector<bool> ButtonsShown(World& world) const {
        world.Step(1.0f / 60.0f);
        return {world.Resolve(loginButton->go)->activeSelf(), world.Resolve(logoutButton->go)->activeSelf()};
    }

    LoginHandler& handler;
    LoginLoading* loading = nullptr;
    LoginLogout* loginButton = nullptr;
    LoginLogout* logoutButton = nullptr;
};

TEST(LoginHandlerSignInTest, AFailedReadinessCheckKeepsAccountsOffAndBothButtonsHidden) {
    AccountFixture fixture(AccountFixture::Accounts::On);
    Panel panel(fixture);
    EXPECT_EQ(fixture.auth.checkedAddress, panel.handler.initValues.databaseUrl);

    // The test answers the pending readiness check itself. After a refusal the handler must drop
    // its auth pointer, and the sign-in on the next line must not reach the service.
    fixture.auth.readinessDone({false, "plain http is allowed only to loopback"});
    panel.handler.SigninAsync();

    EXPECT_EQ(panel.handler.auth, nullptr);
    EXPECT_EQ(fixture.Lines(LogLevel::Error),
              std::vector<std::string>{"Could not resolve all authentication dependencies: plain http is "
                                       "allowed only to loopback"});
    EXPECT_EQ(panel.ButtonsShown(fixture.world), (std::vector<bool>{false, false}));
    EXPECT_TRUE(fixture.auth.calls.empty());
}

TEST(LoginHandlerSignInTest, TheRememberedAccountSignsInTwoSecondsAfterStartOnlyWhenBothPartsAreKept) {
    struct Case {
        const char* login;
        bool remembered;
        float readyAfterSeconds;
        bool attempted;
    };
    // A stored login and a remembered session are both required; the last two cases each lack one
    // of them. In the second case the service becomes ready at 3 s, after the two-second mark, and
    // the attempt must still follow.
    const Case cases[] = {{"ann@example.com", true, 0.0f, true},
                          {"ann@example.com", true, 3.0f, true},
                          {"ann@example.com", false, 0.0f, false},
                          {"", true, 0.0f, false}};
    for (const Case& c : cases) {
        AccountFixture fixture(AccountFixture::Accounts::On);
        fixture.settings.SetString("login", c.login);
        fixture.auth.remembered = c.remembered;
        fixture.Start();
        fixture.world.RunFor(c.readyAfterSeconds);
        fixture.auth.Ready();
        // Brackets the two-second mark. With readiness at 0 s the clock stands at 1.9 s here and
        // at 2.1 s after the next run. With readiness at 3 s this wait is 1.9 - 3.0 = -1.1 s, and
        // the attempt is due within the following 0.2 s.
        fixture.world.RunFor(1.9f - c.readyAfterSeconds);
        EXPECT_TRUE(fixture.auth.calls.empty()) << c.login << c.remembered;

        fixture.world.RunFor(0.2f);

        EXPECT_EQ(fixture.auth.Operations(),
                  c.attempted ? std::vector<std::string>{"Resume"} : std::vector<std::string>{})
            << c.login << c.remembered << c.readyAfterSeconds;
        EXPECT_EQ(fixture.log.Contains(LogLevel::Info, "Attempting to sign in as ann@example.com..."),
                  c.attempted);
    }
}

TEST(LoginHandlerSignInTest, ASignInRemembersTheEmailAndOnSuccessLogsTheAccountAndAnnouncesIt) {
    AccountFixture fixture(AccountFixture::Accounts::On);
    Panel panel(fixture);
    fixture.auth.Ready();
    std::vector<std::string> successes;
    panel.handler.onLoginSuccess.Subscribe(&successes,
                                           [&](std::string_view text) { successes.emplace_back(text); });
    panel.Type(fixture.world, "ann@example.com", "correct horse");

    panel.handler.SigninAsync();
    const FakeAuthService::Call& call = *fixture.auth.Last("SignIn remembered");
    EXPECT_EQ(call.email, "ann@example.com");
    EXPECT_EQ(call.password, "correct horse");
    // Checked before the outcome arrives: the e-mail is stored at the request, not on success.
    EXPECT_EQ(fixture.settings.GetString("login"), "ann@example.com");
    EXPECT_FALSE(fixture.settings.HasKey("password"));
    // The outcome yields the "Sign-in completed" line and the account report yields "Signed in
    // a1", so this order fixes the order of the expected log.
    call.done(ServiceOutcome::Completed());
    fixture.auth.Report(kAnn);

    EXPECT_EQ(successes, std::vector<std::string>{"Login Sucess"});
    EXPECT_EQ(panel.handler.displayName, "Ann");
    EXPECT_EQ(panel.loading->message->text, "Login Success!");
    EXPECT_EQ(panel.ButtonsShown(fixture.world), (std::vector<bool>{false, true}));
    // The account is dumped first, then its provider entry one level deeper. That entry gives
    // three lines rather than five, since its empty fields print nothing.
    const std::string expected =
        "Attempting to sign in as ann@example.com...\n"
        "Sign-in completed\n"
        "Signed in a1\n"
        "  Display Name: Ann\n"
        "  Email: ann@example.com\n"
        "  Provider ID: tessera\n"
        "  User ID: a1\n"
        "  Anonymous: False\n"
        "  Email Verified: False\n"
        "  Provider Data:\n"
        "    Email: ann@example.com\n"
        "    Provider ID: password\n"
        "    User ID: ann@example.com\n";
    // Cuts off whatever startup logged before the attempt, so the rest can be compared exactly.
    EXPECT_EQ(panel.handler.logText.substr(panel.handler.logText.find("Attempting")), expected);
    // Searches the entries of every log level, because the password must not appear in any of
    // them.
    for (const MemoryLog::Entry& entry : fixture.log.Entries())
        EXPECT_EQ(entry.line.find("correct horse"), std::string::npos) << entry.line;
}

TEST(LoginHandlerSignInTest, AFailedSignInLogsEachErrorAndResetsTheForm) {
    AccountFixture fixture(AccountFixture::Accounts::On);
    Panel panel(fixture);
    fixture.auth.Ready();
    panel.Type(fixture.world, "ann@example.com", "wrong horse");

    panel.handler.SigninAsync();
    fixture.auth.Last("SignIn remembered")->done(WrongPassword());

    const std::string& log = panel.handler.logText;
    // The first error has a code and gets the "AuthError." prefix; the second has none and is
    // printed bare. The warning checked further down names just the first.
    EXPECT_NE(log.find("Sign-in encounted an error.\n"
                       "AuthError.invalid_credentials: wrong e-mail or password\n"
                       "second error\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(panel.loading->message->text, "Login Error!");
    EXPECT_TRUE(fixture.log.Contains(LogLevel::Warning,
                                     "Sign-in failed: invalid_credentials: wrong e-mail or password"));
    EXPECT_EQ(panel.handler.inputFieldemailText->text, "");
    EXPECT_EQ(panel.handler.inputFieldpasswordText->text, "");
    // The request had stored the address, so a failure has to clear it again, or the next start
    // could try it.
    EXPECT_EQ(fixture.settings.GetString("login"), "");
}

TEST(LoginHandlerSignInTest, AccountCreationAnnouncesItsOutcomeAndSetsTheNotedDisplayName) {
    for (const bool succeeds : {true, false}) {
        AccountFixture fixture(AccountFixture::Accounts::On);
        Panel panel(fixture);
        fixture.auth.Ready();
        panel.handler.displayName = "Ann";
        panel.Type(fixture.world, "ann@example.com", "correct horse");

        panel.handler.CreateUserAsync();
        // Altered while the request is pending, to show that the profile update uses the name
        // captured when CreateUserAsync was called.
        panel.handler.displayName = "changed meanwhile";
        // Reported before the outcome, because the handler needs a current account when the
        // creation completes: it logs that account's e-mail and provider and then updates its
        // profile.
        if (succeeds) fixture.auth.Report(kAnn);
        fixture.auth.Last("CreateAccount")->done(succeeds ? ServiceOutcome::Completed() : WrongPassword());

        EXPECT_TRUE(fixture.log.Contains(LogLevel::Info, "Attempting to create user ann@example.com..."));
        EXPECT_EQ(fixture.log.Contains(LogLevel::Info, "User Info: ann@example.com  tessera"), succeeds);
        // A failed creation must not lead to a profile update, so a null result is expected there.
        const FakeAuthService::Call* update = fixture.auth.Last("UpdateProfile");
        EXPECT_EQ(update != nullptr, succeeds);
        if (update) {
            // For an UpdateProfile call the fake keeps the display name in the email field.
            EXPECT_EQ(update->email, "Ann") << "the display name noted at the request";
        }
        EXPECT_EQ(panel.loading->message->text,
                  succeeds ? "Create Account Success!" : "Create Account Fail!");
        EXPECT_EQ(fixture.log.Contains(LogLevel::Warning, "Create Account Success!"), succeeds);
    }
}

TEST(LoginHandlerSignInTest, SignOutSavesFirstThenForgetsTheFormAndKeepsTheProgress) {
    AccountFixture fixture(AccountFixture::Accounts::On);
    Panel panel(fixture);
    fixture.auth.Ready();
    // Sets up what an earlier sign-in would have left behind, so that its removal can be observed.
    fixture.settings.SetString("login", "ann@example.com");
    fixture.auth.remembered = true;
    fixture.auth.Report(kAnn);
    // Ends the cloud read begun by the sign-in with "no record". This causes no put, so the one
    // counted below belongs to the sign-out.
    fixture.cloud.gets[0].done(FakeCloudDatabase::Missing());
    int logouts = 0;
    panel.handler.onLogout.Subscribe(&logouts, [&] { ++logouts; });
    panel.handler.AddOrUpdateLevel("2", {3, 1200});

    // Logging out saves locally at once and starts a cloud put, but SignOut waits for that put to
    // be answered. Signing out sooner would remove the account the cloud copy is written for.
    panel.logoutButton->Logout();

    const std::string text = UserJson::Write(panel.handler.user);
    EXPECT_EQ(fixture.settings.GetString("user"), text);
    ASSERT_EQ(fixture.cloud.puts.size(), 1u);
    EXPECT_EQ(fixture.cloud.puts[0].json, text);
    EXPECT_EQ(fixture.auth.Last("SignOut"), nullptr) << "signed out before the cloud copy was written";
    fixture.cloud.puts[0].done(FakeCloudDatabase::Stored("1"));
    ASSERT_NE(fixture.auth.Last("SignOut"), nullptr);
    // A report without an account is what raises onLogout and clears the form, not the SignOut
    // call itself.
    fixture.auth.Report(std::nullopt);

    EXPECT_EQ(logouts, 1);
    EXPECT_TRUE(fixture.log.Contains(LogLevel::Info, "Signed out a1"));
    EXPECT_EQ(fixture.settings.GetString("login"), "");
    EXPECT_FALSE(fixture.auth.remembered);
    // The record in memory survives the sign-out, so progress continues without an account.
    EXPECT_EQ(UserJson::Write(panel.handler.user), text);
    EXPECT_EQ(panel.ButtonsShown(fixture.world), (std::vector<bool>{true, false}));
    panel.loginButton->Login();
    EXPECT_TRUE(fixture.world.Resolve(panel.handler.loginPanel)->activeSelf());
}

TEST(LoginHandlerSignInTest, SwitchingStraightToAnotherAccountIsASignInOnly) {
    AccountFixture fixture(AccountFixture::Accounts::On);
    LoginHandler& handler = fixture.StartSignedIn(kAnn);
    int successes = 0;
    int logouts = 0;
    // Subscribed after the first sign-in, so that one is not counted.
    handler.onLoginSuccess.Subscribe(&successes, [&](std::string_view) { ++successes; });
    handler.onLogout.Subscribe(&logouts, [&] { ++logouts; });

    // Repeating the current account is no change and announces nothing. Going from a1 to b2 counts
    // as one sign-in, with no logout in between, and starts a read of b2's cloud record.
    fixture.auth.Report(kAnn);
    fixture.auth.Report(AccountOf("b2"));

    EXPECT_EQ(successes, 1);
    EXPECT_EQ(logouts, 0);
    EXPECT_EQ(fixture.cloud.gets.back().path, "users/b2");
}

TEST(LoginHandlerSignInTest, OperationsThatNeedAnAccountSayThereIsNone) {
    AccountFixture fixture(AccountFixture::Accounts::On);
    LoginHandler& handler = fixture.Start();
    fixture.auth.Ready();
    // The service is ready but no account was reported. Each operation must log its refusal and
    // return without calling the service.
    handler.UpdateUserProfileAsync("Ann");
    handler.ReloadUser();
    handler.GetUserToken();
    EXPECT_NE(handler.logText.find("Not signed in, unable to update user profile\n"
                                   "Not signed in, unable to reload user.\n"
                                   "Not signed in, unable to get token.\n"),
              std::string::npos)
        << handler.logText;
    EXPECT_TRUE(fixture.auth.calls.empty());
}

TEST(LoginHandlerSignInTest, DiagnosticsLogTheirOutcomesAndNeverAToken) {
    AccountFixture fixture(AccountFixture::Accounts::On);
    LoginHandler& handler = fixture.StartSignedIn(kAnn);
    handler.GetUserToken();
    EXPECT_TRUE(handler.fetchingToken);
    // Simulates the service announcing a token change during the fetch. The fetchingToken flag
    // makes the handler ignore it; otherwise a fetch could set off another one.
    fixture.auth.idTokenChanged().Raise(fixture.auth);
    EXPECT_EQ(fixture.auth.Operations(), std::vector<std::string>{"FetchIdToken"})
        << "a token report while one is being fetched starts another fetch";
    fixture.auth.Last("FetchIdToken")->done(ServiceOutcome::Completed());
    EXPECT_FALSE(handler.fetchingToken);

    // Set directly, because this test has no input fields to supply the address.
    handler.email = "ann@example.com";
    handler.DisplayProvidersForEmail();
    fixture.auth.providersDone(ServiceOutcome::Completed(), {"password"});
    handler.ReloadUser();
    // A canceled outcome has its own log wording, separate from completion and failure.
    fixture.auth.Last("Reload")->done(ServiceOutcome::Canceled());

    EXPECT_NE(handler.logText.find("Fetching user token\nUser token fetch completed\nId token received\n"),
              std::string::npos);
    EXPECT_NE(
        handler.logText.find("Fetch Providers completed\nEmail Providers for 'ann@example.com':\npassword\n"),
        std::string::npos);
    EXPECT_NE(handler.logText.find("Reload User Data\nReload canceled.\n"), std::string::npos);
}

TEST(LoginHandlerSignInTest, TheInMemoryLogDropsItsOldestLinesBeyondItsLimit) {
    AccountFixture fixture;
    LoginHandler& handler = fixture.Start();
    const std::string line(1000, 'x');
    for (int n = 0; n < 20; ++n) handler.DebugLog(std::to_string(n % 10) + line);
    EXPECT_LE(handler.logText.size(), LoginHandler::kMaxLogSize);
    // Each entry is 1 digit, 1000 letters and a line break, 1002 characters. Sixteen entries make
    // 16032, and a seventeenth would make 17034. Of n = 0 to 19 the last sixteen remain, so the
    // text begins with n = 4.
    EXPECT_EQ(handler.logText.size(), 16u * 1002u);
    EXPECT_EQ(handler.logText.substr(0, 1), "4") << "the oldest lines go first, whole";
}

}  // namespace
}  // namespace tessera
