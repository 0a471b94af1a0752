/*
 * Works the account panel by its buttons and fields against a fake login service and a fake cloud
 * store, and reads the results from its labels and from the calls the fakes recorded. The fixture
 * builds the record holder and then the panel in one construction scope, reports the service
 * ready, and opens the panel from the map button. The fakes hold their answers until a test gives
 * them, so the texts shown while a request is pending can be checked as well as those after it.
 * Helpers that act on the panel step a frame before the result is read. Text wrapping and the
 * service address are tested without that fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "meta/account/AccountPanel.h"
#include "meta/account/AccountScene.h"
#include "meta/menus/AnimationManager.h"
#include "platform/engine/Button.h"
#include "platform/engine/ConstructionScope.h"
#include "platform/engine/InputField.h"
#include "platform/engine/TextLabel.h"
#include "tests/account/AccountFixture.h"

namespace tessera {
namespace {

constexpr const char* kEmail = "ann@example.com";
constexpr const char* kPassword = "correct horse";

// The account panel built as the game scene builds it: after the record holder, over a
// menu canvas and a map, with the fake account service ready.
class AccountPanelTest : public ::testing::Test {
protected:
    // The service reports ready only after the scope has closed, and a frame passes before the
    // panel is opened so that the news can arrive first.
    AccountPanelTest() : fixture(AccountFixture::Accounts::On) {
        {
            const ConstructionScope construction(fixture.world);
            fixture.world.CreateGameObject("CanvasGlobal");
            fixture.world.CreateGameObject("LevelsMap");
            handler = &fixture.Start();
            AccountScene::Build(fixture.world);
        }
        fixture.auth.Ready();
        Step();
        Open();
    }

    void Step() { fixture.world.Step(1.0f / 60.0f); }
    // A hidden part is not found, so the tests read a null result as "not shown".
    GameObject* Part(const std::string& path) const {
        return fixture.world.Find(std::string(AccountScene::kPanel) + "/Image/" + path);
    }
    // The panel's parts exist once it is open; a missing one ends the test program.
    template <class T>
    T& Of(const std::string& path) const {
        GameObject* object = Part(path);
        T* component = object ? object->GetComponent<T>() : nullptr;
        // The fatal gtest assertions work only in functions that return void, and a reference
        // leaves no empty value to return.
        if (!component) std::abort();
        return *component;
    }
    InputField& Field(const std::string& name) const { return Of<InputField>("Form/" + name); }
    bool Click(const std::string& path) {
        GameObject* button = Part(path);
        Button* control = button ? button->GetComponent<Button>() : nullptr;
        // False when the button is missing, hidden or takes no click; the frame is stepped in
        // either case.
        const bool clicked = control && control->Click();
        Step();
        return clicked;
    }
    void Open() {
        GameObject* button = fixture.world.Find("LevelsMap/CanvasAccount/Account");
        if (Button* control = button ? button->GetComponent<Button>() : nullptr) control->Click();
        Step();
    }
    void Type(const std::string& email, const std::string& password) {
        Field("Email").text = email;
        Field("Password").text = password;
    }
    // The status line as its labels show it, wrapped lines joined again.
    std::string Status() const {
        // Joins the non-empty lines with one space, so "Sign-in failed:" and "wrong" read as
        // "Sign-in failed: wrong". A single word cut across two labels would come back with a
        // space inside it.
        std::string shown = Of<TextLabel>("Status1").text;
        for (const char* line : {"Status2", "Status3"}) {
            if (!Of<TextLabel>(line).text.empty()) shown += " " + Of<TextLabel>(line).text;
        }
        return shown;
    }
    // Bypasses the form: the fake service reports the account as signed in directly.
    void SignInAs(const std::string& email) {
        fixture.auth.Report(AccountOf("acc-1", email));
        Step();
    }

    // Answers every cloud request, and those the answers lead to.
    void AnswerCloud() {
        // Answered requests stay in the lists, so the total only grows and the loop ends once a
        // pass adds none. With one read waiting, the first pass raises answered from 0 to 1; if
        // the step then leads to a write, the total is 2 and a second pass runs. With no requests
        // at all, not even a frame is stepped.
        for (std::size_t answered = 0; answered < fixture.cloud.gets.size() + fixture.cloud.puts.size();) {
            answered = fixture.cloud.gets.size() + fixture.cloud.puts.size();
            for (auto& get : fixture.cloud.gets) {
                // The callback is taken out of the request before it is called, so each request is
                // answered once however many passes follow. Reads report that nothing is stored.
                if (get.done) std::exchange(get.done, {})(FakeCloudDatabase::Missing());
            }
            for (auto& put : fixture.cloud.puts) {
                if (put.done) std::exchange(put.done, {})(FakeCloudDatabase::Stored("v1"));
            }
            Step();
        }
    }

    AccountFixture fixture;
    LoginHandler* handler = nullptr;
};

TEST_F(AccountPanelTest, TheMapButtonOpensThePanelWithTheFormLentToTheRecordHolder) {
    ASSERT_NE(fixture.world.Find(AccountScene::kPanel), nullptr);
    EXPECT_EQ(handler->inputFieldpasswordText.get(), &Field("Password"));
    EXPECT_TRUE(Field("Password").password);
    EXPECT_FALSE(Field("Email").password);
    EXPECT_EQ(Status(), "Not signed in");
    EXPECT_EQ(Part("SignedIn"), nullptr) << "sign-out and save show only while signed in";
}

TEST_F(AccountPanelTest, TheBackKeyClosesThePanelAndIsTakenFromTheMap) {
    EXPECT_TRUE(AnimationManager::TakesBackKey(fixture.world));
    // The panel closes within these two frames, yet the key must still count as taken afterwards,
    // or the same press would reach the map.
    fixture.world.input().KeyDown(Key::Escape);
    Step();
    fixture.world.input().KeyUp(Key::Escape);
    Step();
    EXPECT_EQ(fixture.world.Find(AccountScene::kPanel), nullptr);
    EXPECT_TRUE(AnimationManager::TakesBackKey(fixture.world)) << "the map must not also quit on it";
}

TEST_F(AccountPanelTest, FormButtonsCallTheirOperationWithWhatIsTypedAndForgetThePassword) {
    struct Case {
        const char* button;
        const char* operation;
        const char* status;
    };
    for (const Case& c :
         {Case{"Form/SignIn", "SignIn remembered", "Signing in as ann@example.com..."},
          Case{"Form/CreateAccount", "CreateAccount", "Creating an account for ann@example.com..."}}) {
        SCOPED_TRACE(c.button);
        // Typed anew for each case, because the click in the case before emptied the password
        // field.
        Type(kEmail, kPassword);
        Field("DisplayName").text = "Ann";
        ASSERT_TRUE(Click(c.button));
        const FakeAuthService::Call* call = fixture.auth.Last(c.operation);
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->email, kEmail);
        EXPECT_EQ(call->password, kPassword);
        EXPECT_EQ(Field("Password").text, "");
        EXPECT_EQ(handler->password, "");
        EXPECT_EQ(Status(), c.status);
        // Without this, a lookup in the next case could be satisfied by a call left from this one.
        // Neither call is answered, which is why the status still shows the operation under way.
        fixture.auth.calls.clear();
    }
    EXPECT_EQ(handler->displayName, "Ann") << "a new account takes the typed display name";
    for (const MemoryLog::Entry& entry : fixture.log.Entries())
        EXPECT_EQ(entry.line.find(kPassword), std::string::npos) << entry.line;
}

TEST_F(AccountPanelTest, AFailedSignInShowsTheRecordHoldersFailureText) {
    Type(kEmail, "wrong");
    Click("Form/SignIn");
    // The recorded call keeps its callback, so the test chooses the moment and the kind of
    // failure.
    fixture.auth.Last("SignIn remembered")
        ->done(ServiceOutcome::Failed("WrongPassword", "the password is wrong"));
    Step();
    // A backward search from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(Status().rfind("Sign-in failed: ", 0), 0u) << Status();
    EXPECT_NE(Status().find("the password is wrong"), std::string::npos) << Status();
}

TEST_F(AccountPanelTest, SignedInThePanelOffersSignOutAndTheCloudSave) {
    SignInAs(kEmail);
    EXPECT_EQ(Status(), "Signed in as ann@example.com");
    EXPECT_EQ(Part("Form"), nullptr);
    // Signing in causes cloud traffic of its own. It is settled before the writes are counted, so
    // the increase after the click belongs to the save.
    AnswerCloud();
    const std::size_t writes = fixture.cloud.puts.size();
    ASSERT_TRUE(Click("SignedIn/SaveGame"));
    EXPECT_GT(fixture.cloud.puts.size(), writes) << "the save writes the cloud copy";
    AnswerCloud();
    ASSERT_TRUE(Click("SignedIn/SignOut"));
    // The sign-out call is looked for only after the cloud requests made on the way have their
    // answers.
    AnswerCloud();
    const std::vector<std::string> operations = fixture.auth.Operations();
    EXPECT_NE(std::find(operations.begin(), operations.end(), "SignOut"), operations.end());
}

TEST(AccountPanelWrapTest, LongStatusTextsBreakBetweenWords) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // With a width of 16, "Sign-in failed:" has 15 characters and adding " the" would make 19, so
    // the line breaks there. A word longer than the width is cut: 26 letters become 16 and 10. An
    // empty text gives no lines, not one empty line.
    for (const Case& c :
         {Case{"", {}}, Case{"Not signed in", {"Not signed in"}},
          Case{"Sign-in failed: the password is wrong", {"Sign-in failed:", "the password is", "wrong"}},
          Case{"abcdefghijklmnopqrstuvwxyz", {"abcdefghijklmnop", "qrstuvwxyz"}}}) {
        EXPECT_EQ(AccountPanel::Wrapped(c.text, 16), c.lines) << c.text;
    }
}

TEST(AccountPanelAddressTest, TheServiceAddressGivenByTheHostReachesTheRecordHolderBeforeItWakes) {
    // Set before anything is built, and cleared after the scope has closed, by which time the
    // holder has used it. The check on the fake's recorded address then shows that clearing came
    // late enough.
    AccountScene::UseServiceAddress("http://127.0.0.1:9999");
    AccountFixture fixture(AccountFixture::Accounts::On);
    {
        const ConstructionScope construction(fixture.world);
        fixture.Start();
        AccountScene::Build(fixture.world);
    }
    AccountScene::UseServiceAddress("");
    EXPECT_EQ(fixture.auth.checkedAddress, "http://127.0.0.1:9999");
}

}  // namespace
}  // namespace tessera
