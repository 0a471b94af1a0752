#pragma once

#include <chrono>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "account/LoginHandler.h"
#include "account/User.h"
#include "platform/IAuthService.h"
#include "platform/Services.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ManualClock.h"
#include "platform/engine/MemoryLog.h"
#include "platform/engine/MemorySettingsStore.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldScope.h"
#include "tests/account/FakeAuthService.h"
#include "tests/account/FakeCloudDatabase.h"

namespace tessera {

// A record in one line: Record(20, 5, {{"1", {0, 0}}}).
inline User Record(std::int32_t gem, std::int32_t life,
                   std::initializer_list<std::pair<const char*, User::Level>> levels) {
    User user{gem, life, OrderedMap<User::Level>{}};
    for (const auto& [key, level] : levels) (*user.level)[key] = level;
    return user;
}

// A world with an in-memory settings store, a kept log and a wall clock standing at a known
// second; with accounts, also a fake authentication service and cloud database. Settings
// preset before Start() are what the controller finds at start-up.
class AccountFixture {
public:
    static constexpr long long kClockSeconds = 1766491445;

    enum class Accounts { Off, On };

    explicit AccountFixture(Accounts accounts = Accounts::Off)
        : clock(std::chrono::system_clock::time_point(std::chrono::seconds(kClockSeconds))),
          world(Services{.log = &log,
                         .settings = &settings,
                         .clock = &clock,
                         .auth = accounts == Accounts::On ? &auth : nullptr,
                         .cloudDatabase = accounts == Accounts::On ? &cloud : nullptr}),
          scope_(world) {}

    // Started, with the service ready and the account signed in; the sign-in's cloud read
    // is left unanswered.
    LoginHandler& StartSignedIn(const IAuthService::Account& account) {
        LoginHandler& handler = Start();
        auth.Ready();
        auth.Report(account);
        return handler;
    }

    LoginHandler& Start() { return world.CreateGameObject("LoginHandler")->AddComponent<LoginHandler>(); }

    std::vector<std::string> Lines(LogLevel level) const {
        std::vector<std::string> lines;
        for (const MemoryLog::Entry& entry : log.Entries()) {
            if (entry.level == level) lines.push_back(entry.line);
        }
        return lines;
    }

    MemoryLog log;
    MemorySettingsStore settings;
    ManualClock clock;
    FakeAuthService auth;
    FakeCloudDatabase cloud;
    World world;

private:
    WorldScope scope_;
};

}  // namespace tessera
