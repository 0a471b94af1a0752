/*
 * Checks the labels that show game values: their text, their alarm colours and the sounds that go
 * with a low limit. A helper owns a complete game and reads the limit's label, its icon and the
 * list of clips played. The tests change the controller's values directly and then run a frame,
 * because a label follows its value only when its counter updates. For values that need no level
 * layout, the helper makes a labelled object whose name selects what is counted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "account/LoginHandler.h"
#include "level/Counter_.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

// Few colours on a roomy board: it always has a move, so no reshuffle stops play or the clock.
std::string LevelText(const std::string& limit) {
    // The limit is written as kind/amount: "0/6" gives six moves, "1/75" gives 75 seconds.
    return "MODE 0\nSIZE 5/5\nLIMIT " + limit + "\nCOLOR LIMIT 3\nSTARS 100/200/300\n";
}

// Throws when the object or its label is absent, so the test fails with a message instead of
// dereferencing null.
const TextLabel& LabelOf(const GameObject* object) {
    const TextLabel* label = object ? object->GetComponent<TextLabel>() : nullptr;
    if (!label) throw std::runtime_error("no label");
    return *label;
}

class HudCounters {
public:
    const TextLabel& Limit() const { return LabelOf(game.controller().Level->Find("Canvas/Panel/Limit")); }
    // The limit's icon, which the level loaded chose.
    const std::string& LimitIcon() const {
        const GameObject* icon = game.controller().Level->Find("Canvas/Panel/LimitIcon");
        const SpriteRenderer* picture = icon ? icon->GetComponent<SpriteRenderer>() : nullptr;
        if (!picture) throw std::runtime_error("no limit icon");
        return picture->sprite;
    }
    // Counts every time the clip has played since the game was made, so expected counts add up
    // within a test.
    long Played(const std::string& clip) const {
        return std::count(game.audio.clips.begin(), game.audio.clips.end(), clip);
    }
    // True only when both the text and its outline have the alert colours. Otherwise both must
    // have their normal colours, so a label that changed only one of them fails the test here.
    bool Alarmed() const {
        const TextLabel& label = Limit();
        if (label.color == Counter_::kAlertColour && label.outlineColor == Counter_::kAlertOutlineColour)
            return true;
        EXPECT_EQ(label.color, Counter_::kTextColour);
        EXPECT_EQ(label.outlineColor, Counter_::kOutlineColour);
        return false;
    }
    void Frame() { game.RunFor(GameFixture::kFrameSeconds); }
    // A label on an object of its own, named for what it counts, after one frame.
    std::string Shown(const std::string& name) {
        // The counter picks its value by the object's name. The starting text "unchanged" reveals
        // a counter that wrote nothing.
        GameObject* object = game.world.CreateGameObject(name);
        object->AddComponent<TextLabel>("unchanged");
        object->AddComponent<Counter_>();
        Frame();
        return LabelOf(object).text;
    }

    GameFixture game;
};

TEST(HudCounter, MovesTurnRedAtFiveAndTheAlertSoundsOncePerFall) {
    HudCounters hud;
    ASSERT_TRUE(hud.game.StartLevel(1, LevelText("0/6")));
    hud.Frame();
    EXPECT_EQ(hud.Limit().text, "6");
    EXPECT_EQ(hud.LimitIcon(), "ui/hand");
    EXPECT_FALSE(hud.Alarmed());

    LevelManager& level = hud.game.controller();
    level.Limit = 5;
    hud.Frame();
    // A second frame at the same limit shows that the alert is tied to the fall to five, not to
    // each frame spent there.
    hud.Frame();
    EXPECT_TRUE(hud.Alarmed());
    EXPECT_EQ(hud.Played("alert"), 1);

    // Rising above five ends the alarm and arms the sound again, so the next fall to five brings
    // the count to two.
    level.Limit = 8;
    hud.Frame();
    EXPECT_FALSE(hud.Alarmed());
    level.Limit = 5;
    hud.Frame();
    EXPECT_EQ(hud.Played("alert"), 2);
}

TEST(HudCounter, SecondsShowAsAClockAndTheTimeOutSoundsAtMostEveryThirtySeconds) {
    HudCounters hud;
    ASSERT_TRUE(hud.game.StartLevel(1, LevelText("1/75")));
    hud.Frame();
    EXPECT_EQ(hud.Limit().text, "01:15");
    EXPECT_EQ(hud.LimitIcon(), "piece/5sec");
    EXPECT_FLOAT_EQ(hud.Limit().transform().localScale.x, Counter_::kTimeScale);
    EXPECT_FALSE(hud.Alarmed());

    // The first time-out can only sound once the game clock has passed thirty seconds.
    LevelManager& level = hud.game.controller();
    // The clock runs during the wait, so it starts at 200 and is still near 170 afterwards, well
    // clear of the alarm.
    level.Limit = 200;
    hud.game.RunFor(Counter_::kTimeOutRepeatSeconds);
    level.Limit = 30;
    hud.Frame();
    EXPECT_TRUE(hud.Alarmed());
    EXPECT_EQ(hud.Played("timeOut"), 1);

    // The 29 seconds take the limit from 30 to about 1 without a second sound, although the alarm
    // lasts throughout.
    hud.game.RunFor(Counter_::kTimeOutRepeatSeconds - 1.0f);
    EXPECT_EQ(hud.Played("timeOut"), 1);
    // Refilled so that the level does not run out of time in the next 1.5 seconds, which take the
    // wait since the first sound to about 30.5 seconds.
    level.Limit = 30;
    hud.game.RunFor(1.5f);
    EXPECT_EQ(hud.Played("timeOut"), 2);
}

TEST(HudCounter, EachNameShowsItsValue) {
    HudCounters hud;
    ASSERT_TRUE(hud.game.StartLevel(3, LevelText("0/20")));
    LevelManager& level = hud.game.controller();
    LevelManager::Score = 1234;
    level.targetBlocks = 7;
    level.bombsToWinGame = 4;
    // Six bombs against a goal of four must show as "4/4": the current count is capped at the
    // goal.
    level.currentBombsToWinGame = 6;
    level.ingrCountTarget = {3, 9};
    level.star1 = 500;
    level.target = Target::INGREDIENT;
    // The target's position in its enumeration selects the line: the third for INGREDIENT, the
    // first for SCORE, where %n becomes star1, here 500.
    level.targetDiscriptions = {"Reach %n points", "Clear the blocks", "Bring down the ingredients",
                                "Collect", "Bombs"};
    User& record = LoginHandler::Instance->user;
    record.life = 4;
    record.gem = 17;
    (*record.level)["3"] = User::Level{2, 880};

    const struct {
        const char* name;
        const char* text;
    } cases[] = {{"Score", "1234"},
                 {"TargetBlocks", "7"},
                 {"TargetBombs", "4/4"},
                 {"TargetIngr1", "3"},
                 {"TargetIngr2", "9"},
                 {"TargetScore", "500"},
                 {"Level", "3"},
                 {"Lifes", "4"},
                 {"Gems", "17"},
                 {"BestScore", "Best score:880"},
                 {"TargetDescription1", "Bring down the ingredients"},
                 {"Unknown", "unchanged"}};
    for (const auto& counter : cases) EXPECT_EQ(hud.Shown(counter.name), counter.text) << counter.name;

    level.target = Target::SCORE;
    EXPECT_EQ(hud.Shown("TargetDescription1"), "Reach 500 points");
    // The best score belongs to the level stored as open. Only level 3 was given a record above,
    // so for level 4 the label keeps its text.
    hud.game.settings.SetInt("OpenLevel", 4);
    EXPECT_EQ(hud.Shown("BestScore"), "unchanged");
}

}  // namespace
}  // namespace tessera
