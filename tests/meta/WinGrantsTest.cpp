#include <gtest/gtest.h>

#include "account/LoginHandler.h"
#include "meta/settings/InitScript.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

// Lives before the win, whether the rule is on, and lives after it.
struct WinCase {
    int life;
    bool losingLifeEveryGame;
    int lifeAfter;
};

TEST(WinGrants, AWonLevelGivesAGemAndBackTheLifeSpentOnIt) {
    // 3 lives become 4; 5 stay 5 at the cap; with the rule on, 3 stay 3. The gem is paid in all
    // three cases, 20 + 1 = 21.
    for (const WinCase& test : {WinCase{3, false, 4}, WinCase{5, false, 5}, WinCase{3, true, 3}}) {
        // The callback adds the login object, whose user record the test reads and changes below.
        GameFixture game(1, [](GameFixture& fixture) {
            fixture.world.CreateGameObject("LoginHandler")->AddComponent<LoginHandler>();
        });
        User& user = LoginHandler::Instance->user;
        user.life = test.life;
        InitScript::Instance().losingLifeEveryGame = test.losingLifeEveryGame;

        game.controller().gameStatus(GameState::Win);

        EXPECT_EQ(user.gem, 21) << test.life
                                << (test.losingLifeEveryGame ? ", losing a life every game" : "");
        EXPECT_EQ(user.life, test.lifeAfter)
            << test.life << (test.losingLifeEveryGame ? ", losing a life every game" : "");
    }
}

}  // namespace
}  // namespace tessera
