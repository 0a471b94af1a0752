// Built only where the cloud service is: the test runs the real one in this process.
#ifdef TESSERA_TEST_CLOUD_SERVICE

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "account/LoginHandler.h"
#include "meta/account/AccountPanel.h"
#include "meta/account/AccountScene.h"
#include "platform/engine/Button.h"
#include "platform/engine/ConstructionScope.h"
#include "platform/engine/InputField.h"
#include "platform/engine/MemoryLog.h"
#include "platform/engine/MemorySettingsStore.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldScope.h"
#include "platform/services/CloudServices.h"
#include "tests/server/TempDir.h"
#include "tests/server/TestService.h"

namespace tessera {
namespace {

using cloud::test::TempDir;
using cloud::test::TestService;

constexpr const char* kEmail = "ann@example.com";
constexpr const char* kPassword = "correct horse";

// The game's side as the host builds it (the HTTP services, the pump, the record holder
// pointed at the service by the host, the panel), talking to the real service on loopback.
class AccountPanelServiceTest : public ::testing::Test {
protected:
    // The order matters: the account and the service address must be in place before the record
    // holder wakes, and the services must be installed before the world is made from them.
    AccountPanelServiceTest() : cloud_(folder_.path()) {
        service_.createAccount(kEmail, kPassword);
        Services services{.log = &log, .settings = &settings_};
        cloud_.Install(services);
        world_ = std::make_unique<World>(services);
        const WorldScope scope(*world_);
        AccountScene::UseServiceAddress("http://127.0.0.1:" + std::to_string(service_.port()));
        {
            // One construction scope spans the record holder and the panel, so the scene can
            // finish wiring them together before the holder wakes.
            const ConstructionScope construction(*world_);
            cloud_.AddPump(*world_);
            world_->CreateGameObject("CanvasGlobal");
            world_->CreateGameObject("LevelsMap");
            handler_ = &world_->CreateGameObject("LoginHandler")->AddComponent<LoginHandler>();
            AccountScene::Build(*world_);
        }
        // The address outlives this fixture because it is set through a static call; clearing it
        // keeps it away from later tests in the same process.
        AccountScene::UseServiceAddress("");
    }

    // Steps frames until the condition holds; false when it still does not after a
    // generous number of them (the requests run on loopback).
    bool StepUntil(const std::function<bool()>& condition) {
        const WorldScope scope(*world_);
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more at the end for the result.
        for (int frame = 0; frame < 5'000'000 && !condition(); ++frame) {
            world_->Step(1.0f / 60.0f);
            // Gives the threads that serve the requests a chance to run between frames.
            std::this_thread::yield();
        }
        return condition();
    }
    GameObject* Part(const std::string& path) const {
        return world_->Find(std::string(AccountScene::kPanel) + "/Image/" + path);
    }
    void Click(GameObject* object) {
        Button* button = object ? object->GetComponent<Button>() : nullptr;
        // A fatal assertion in a helper leaves only the helper, so the test itself carries on
        // after a missing button.
        ASSERT_NE(button, nullptr);
        const WorldScope scope(*world_);
        button->Click();
        world_->Step(1.0f / 60.0f);
    }
    void Type(const std::string& field, const std::string& text) {
        GameObject* object = Part("Form/" + field);
        InputField* input = object ? object->GetComponent<InputField>() : nullptr;
        ASSERT_NE(input, nullptr);
        input->text = text;
    }
    // Gives an empty text while there is no panel, which a waiting test simply reads as not there
    // yet.
    std::string Status() const {
        const auto* panel = world_->FindObjectOfType<AccountPanel>();
        return panel ? panel->StatusText() : "";
    }
    void SignInThroughThePanel(const std::string& password) {
        // The record holder has no auth until some frames have passed, so the form is left alone
        // until then. The map button comes next because the form's fields can be found only once
        // the panel is open.
        ASSERT_TRUE(StepUntil([this] { return handler_->auth != nullptr; }));
        Click(world_->Find("LevelsMap/CanvasAccount/Account"));
        Type("Email", kEmail);
        Type("Password", password);
        Click(Part("Form/SignIn"));
    }

    // Declaration order is part of the setup: the folder must exist before the cloud services take
    // its path. Destruction runs in reverse, so the world goes before the services, settings and
    // log it points to, and the service it talks to goes last.
    TestService service_;
    TempDir folder_;
    MemoryLog log;
    MemorySettingsStore settings_;
    CloudServices cloud_;
    std::unique_ptr<World> world_;
    LoginHandler* handler_ = nullptr;
};

TEST_F(AccountPanelServiceTest, SigningInThroughThePanelShowsTheAccountAndKeepsNoPassword) {
    SignInThroughThePanel(kPassword);
    EXPECT_TRUE(StepUntil([this] { return Status() == std::string("Signed in as ") + kEmail; })) << Status();
    EXPECT_TRUE(handler_->signedIn());
    EXPECT_EQ(handler_->password, "");
    // Searches each log line for the plain password, so a message that quoted the typed form would
    // fail here.
    for (const MemoryLog::Entry& entry : log.Entries())
        EXPECT_EQ(entry.line.find(kPassword), std::string::npos) << entry.line;
}

TEST_F(AccountPanelServiceTest, AWrongPasswordShowsTheFailureTheRecordHolderReports) {
    SignInThroughThePanel("not the password");
    // Only the opening words are compared, since the reason after them comes from elsewhere.
    EXPECT_TRUE(StepUntil([this] { return Status().starts_with("Sign-in failed: "); })) << Status();
    EXPECT_FALSE(handler_->signedIn());
}

}  // namespace
}  // namespace tessera

#endif
