/*
 * Plays the account controller against the real service over loopback HTTP and checks what
 * sign-in, saving and sign-out do to the progress and the remembered sign-in. A test starts a
 * request on the handler, then StepUntil runs frames until an event counter, a flag or the
 * service's copy shows the outcome. The service's own client reaches the same account beside the
 * device, both to play a second device and to read back what is stored. Folder and settings belong
 * to the test, so they can carry a sign-in from one Device to the next.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "account/UserJson.h"
#include "tests/cloudsync/Device.h"
#include "tests/server/TempDir.h"
#include "tests/server/TestService.h"

namespace tessera {
namespace {

using cloud::test::TempDir;
using cloud::test::TestService;

constexpr const char* kEmail = "ann@example.com";
constexpr const char* kPassword = "correct horse";

// The real service on loopback with one account, and the devices that play on it.
class CloudSyncTest : public ::testing::Test {
protected:
    CloudSyncTest() : account_(service_.createAccount(kEmail, kPassword)) {}

    std::string url() const { return "http://127.0.0.1:" + std::to_string(service_.port()); }
    // Waits for auth, which is still null when the Device is built and is set once the readiness
    // check has passed; tests sign in only after that.
    std::unique_ptr<Device> Start(const TempDir& folder, MemorySettingsStore& settings) {
        auto device = std::make_unique<Device>(folder.path(), url(), settings);
        EXPECT_TRUE(device->StepUntil([&] { return device->handler().auth != nullptr; }));
        return device;
    }
    // Finished means that the cloud copy has been merged, not just that the password was accepted,
    // so tests can change or compare the record right away. The subscription is removed because
    // its lambda refers to the local counter.
    static void SignIn(Device& device) {
        int loads = 0;
        device.handler().onLoadData.Subscribe(&loads, [&loads] { ++loads; });
        device.handler().email = kEmail;
        device.handler().password = kPassword;
        device.handler().SigninAsync();
        EXPECT_TRUE(device.StepUntil([&] { return loads == 1; })) << "no cloud copy was merged after sign-in";
        device.handler().onLoadData.Unsubscribe(&loads);
    }
    // The account's cloud copy as the service holds it.
    std::string CloudCopy() {
        // Asks the service directly with the token from the account's creation, so the answer does
        // not depend on what the device believes it saved. No reply, or a status other than 200,
        // gives empty text.
        auto reply = service_.client().Get(TestService::recordPath(account_.at("accountId")),
                                           TestService::bearer(account_.at("idToken")));
        return reply && reply->status == 200 ? reply->body : "";
    }

    // Declared before account_, because members are built in this order and the constructor
    // creates the account through the service.
    TestService service_;
    nlohmann::json account_;
};

TEST_F(CloudSyncTest, SignInMergesTheCloudCopyIntoTheRecordAndRemembersTheSignInOnly) {
    ASSERT_EQ(
        service_.putRecord(account_, R"({"gem":30,"life":2,"level":{"1":{"star":2,"score":700}}})")->status,
        200);
    TempDir folder;
    MemorySettingsStore settings;
    // Stored before Start so that the device has progress to merge. Each number comes out as the
    // larger one: gem 30 from the cloud, life 5 from the device, and for level 1 the device's 3
    // stars with the cloud's 700 points. Level 2, known only to the device, stays.
    settings.SetString(
        "user", R"({"gem":10,"life":5,"level":{"1":{"star":3,"score":500},"2":{"star":1,"score":800}}})");
    auto device = Start(folder, settings);

    SignIn(*device);

    EXPECT_EQ(UserJson::Write(device->handler().user),
              R"({"gem":30,"life":5,"level":{"1":{"star":3,"score":700},"2":{"star":1,"score":800}}})");
    EXPECT_TRUE(
        device->log().Contains(LogLevel::Info, "Signed in " + account_.at("accountId").get<std::string>()));
    EXPECT_TRUE(device->log().Contains(LogLevel::Warning, "Load Data Sucess"));
    EXPECT_EQ(settings.GetString("login"), kEmail);
    struct stat status {};
    ASSERT_EQ(::stat(device->credentials().path().c_str(), &status), 0) << "no remembered sign-in";
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    std::ifstream file(device->credentials().path());
    std::stringstream kept;
    kept << file.rdbuf();
    EXPECT_EQ(kept.str().find(kPassword), std::string::npos);
    for (const MemoryLog::Entry& entry : device->log().Entries()) {
        EXPECT_EQ(entry.line.find(kPassword), std::string::npos) << entry.line;
        EXPECT_EQ(entry.line.find(kept.str().substr(0, 20)), std::string::npos) << "a token reached the log";
    }
}

TEST_F(CloudSyncTest, SignOutSavesLocallyAndToTheCloudBeforeSigningOut) {
    TempDir folder;
    MemorySettingsStore settings;
    auto device = Start(folder, settings);
    SignIn(*device);
    int logouts = 0;
    device->handler().onLogout.Subscribe(&logouts, [&logouts] { ++logouts; });
    device->handler().AddOrUpdateLevel("2", {3, 1200});
    device->handler().user.gem = 77;

    device->handler().SignOut();
    ASSERT_TRUE(device->StepUntil([&] { return logouts == 1; }));

    const std::string text = UserJson::Write(device->handler().user);
    EXPECT_EQ(settings.GetString("user"), text);
    EXPECT_EQ(CloudCopy(), text);
    EXPECT_EQ(device->handler().user.gem, 77) << "signing out keeps the progress on the device";
    EXPECT_EQ(settings.GetString("login"), "");
    // The credential file may disappear some frames after onLogout fires, so its removal is waited
    // for.
    EXPECT_TRUE(device->StepUntil([&] { return !std::filesystem::exists(device->credentials().path()); }))
        << "the remembered sign-in outlived the sign-out";
}

// The game runs one controller per thread, so the other device is the service's own client
// here: it saves in between, and the game's save, made over the version it read, is stale.
TEST_F(CloudSyncTest, AStaleSaveMergesTheNewerCloudCopyInsteadOfOverwritingIt) {
    TempDir folder;
    MemorySettingsStore settings;
    auto device = Start(folder, settings);
    SignIn(*device);
    device->handler().AddOrUpdateLevel("2", {3, 300});
    device->handler().AddOrUpdateLevel("3", {2, 900});
    const std::string otherDevice =
        R"({"gem":55,"life":1,"level":{"1":{"star":1,"score":50},"2":{"star":1,"score":400}}})";
    // The order makes the save stale: the device read its version at sign-in, the service now
    // takes a newer copy, and only then does the device save. In the merge, level 2 gets 3 stars
    // from the device and 400 points from the cloud, while levels 1 and 3, each known to one side,
    // are both kept.
    ASSERT_EQ(service_.putRecord(account_, otherDevice)->status, 200);

    device->handler().CloudSave();

    const std::string merged =
        R"({"gem":55,"life":5,"level":{"1":{"star":1,"score":50},"2":{"star":3,"score":400},"3":{"star":2,"score":900}}})";
    ASSERT_TRUE(device->StepUntil([&] { return CloudCopy() == merged; })) << CloudCopy();
    EXPECT_EQ(UserJson::Write(device->handler().user), merged);
    EXPECT_TRUE(device->log().Contains(LogLevel::Warning, "met a newer cloud copy"));
}

TEST_F(CloudSyncTest, ACloudCopyTheGameCannotReadSurvivesTwoSavesAndThePlayerIsTold) {
    TempDir folder;
    MemorySettingsStore settings;
    auto device = Start(folder, settings);
    SignIn(*device);
    int told = 0;
    device->handler().onCloudCopyUnreadable.Subscribe(&told, [&told](std::string_view) { ++told; });
    const std::string unreadable = R"({"gem":"lots","life":3})";
    ASSERT_EQ(service_.putRecord(account_, unreadable)->status, 200);

    // One notice is due per save. The second round shows that meeting the unreadable copy once
    // does not lead the next save to overwrite it.
    for (int save = 1; save <= 2; ++save) {
        device->handler().user.gem += 1;
        device->handler().CloudSave();
        ASSERT_TRUE(device->StepUntil([&] { return told == save; })) << "save " << save;
    }

    EXPECT_EQ(CloudCopy(), unreadable);
}

TEST_F(CloudSyncTest, ALostRefreshAnswerDoesNotSignThePlayerOut) {
    const std::string spent = account_.at("refreshToken");
    const auto refresh = [this](const std::string& token) {
        return service_.client().Post("/v1/sessions/refresh", nlohmann::json{{"refreshToken", token}}.dump(),
                                      "application/json");
    };
    ASSERT_EQ(refresh(spent)->status, 200);  // its answer never reaches the device

    // The token is already spent. Sending it again stands for a device that missed the answer: the
    // service hands out a pair once more, and the third use gets 401.
    auto retried = refresh(spent);
    ASSERT_EQ(retried->status, 200) << retried->body;
    const nlohmann::json pair = nlohmann::json::parse(retried->body);
    auto record = service_.client().Get(TestService::recordPath(account_.at("accountId")),
                                        TestService::bearer(pair.at("idToken")));
    // Only the new token is on trial: this test stores no record for the account, so another
    // status than 200 will do as long as it is not 401.
    EXPECT_NE(record->status, 401);
    EXPECT_EQ(refresh(spent)->status, 401) << "a spent token answers once more, not forever";
}

TEST_F(CloudSyncTest, TheRememberedSignInSignsInAgainAtTheNextStartWithoutThePassword) {
    TempDir folder;
    MemorySettingsStore settings;
    {
        auto first = Start(folder, settings);
        SignIn(*first);
    }

    // The first Device is destroyed by now, leaving the folder and the settings behind. The test
    // does not call SigninAsync again, so the handler has to sign in by itself.
    auto again = Start(folder, settings);
    ASSERT_TRUE(again->StepUntil([&] { return again->handler().signedIn(); })) << again->handler().logText;

    EXPECT_TRUE(again->handler().password.empty());
    EXPECT_TRUE(
        again->log().Contains(LogLevel::Info, std::string("Attempting to sign in as ") + kEmail + "..."));
    EXPECT_TRUE(
        again->log().Contains(LogLevel::Info, "Signed in " + account_.at("accountId").get<std::string>()));
}

TEST_F(CloudSyncTest, AWrongPasswordLogsTheServicesErrorCodeAndRaisesTheFailure) {
    TempDir folder;
    MemorySettingsStore settings;
    auto device = Start(folder, settings);
    std::string failure;
    device->handler().onLoginFail.Subscribe(&failure, [&failure](std::string_view text) { failure = text; });
    device->handler().email = kEmail;
    device->handler().password = "wrong horse";

    device->handler().SigninAsync();
    ASSERT_TRUE(device->StepUntil([&] { return !failure.empty(); }));

    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the wording after the error code open.
    EXPECT_EQ(failure.rfind("Sign-in failed: invalid_credentials: ", 0), 0u) << failure;
    EXPECT_NE(device->handler().logText.find("Sign-in encounted an error.\nAuthError.invalid_credentials: "),
              std::string::npos)
        << device->handler().logText;
    EXPECT_FALSE(device->handler().signedIn());
    EXPECT_FALSE(std::filesystem::exists(device->credentials().path()));
}

TEST_F(CloudSyncTest, PlainHttpToAnotherMachineIsRefused) {
    TempDir folder;
    MemorySettingsStore settings;
    Device device(folder.path(), "http://example.com:8787", settings);

    // Built directly, since Start expects auth to be set. A null auth is also the state before the
    // readiness check ends, so the test waits for the check's own reason first; otherwise the null
    // check below would prove nothing.
    ASSERT_TRUE(device.StepUntil([&] {
        return !device.log().Entries().empty() &&
               device.handler().dependencyStatus.reason != "the readiness check has not completed";
    }));

    EXPECT_EQ(device.handler().auth, nullptr);
    EXPECT_TRUE(device.log().Contains(
        LogLevel::Error,
        "cloud service address \"http://example.com:8787\" refused: plain http is allowed only to a "
        "loopback address (127.0.0.0/8, ::1, localhost); use https"));
}

}  // namespace
}  // namespace tessera
