#include <gtest/gtest.h>

#include <string>

#include "meta/account/SaveNotice.h"
#include "platform/ISettingsStore.h"
#include "platform/engine/TextLabel.h"
#include "tests/meta/MenuGameTest.h"

namespace tessera {
namespace {

// Saved data that could not be read, as the next start finds it: a record the loader sets
// aside, or word left by a store that set its damaged file aside.
struct Damage {
    const char* name;
    const char* key;
    const char* value;
    const char* copy;
};

TEST(SaveNotice, ThePlayerIsToldOnceThatTheSaveCouldNotBeReadAndWhereTheCopyIs) {
    for (const Damage& damage :
         {Damage{"a number out of range", "user", R"({"gem":1e400,"life":5})", "user.unreadable"},
          Damage{"not a record", "user", "{\"gem\":", "user.unreadable"},
          Damage{"a damaged store", ISettingsStore::kSaveNoticeKey.data(),
                 "settings.db.corrupt-20270105T0455Z", "settings.db.corrupt-20270105T0455Z"}}) {
        SCOPED_TRACE(damage.name);
        MemorySettingsStore kept;
        kept.SetString(damage.key, damage.value);
        MemorySettingsStore afterFirstStart;
        {
            MenuGame game("0/20", [&kept](GameFixture& fixture) { fixture.settings = kept; });
            game.game.RunFor(GameFixture::kFrameSeconds);
            ASSERT_TRUE(game.Open(SaveNotice::kMenu));
            EXPECT_EQ(game.At<TextLabel>(SaveNotice::kMenu, SaveNotice::kCopyLabel).text, damage.copy);
            EXPECT_EQ(game.user().gem, 20) << "the game goes on with a fresh record";
            afterFirstStart = game.game.settings.AfterCrash();
        }
        MenuGame next("0/20",
                      [&afterFirstStart](GameFixture& fixture) { fixture.settings = afterFirstStart; });
        next.game.RunFor(GameFixture::kFrameSeconds);
        EXPECT_FALSE(next.Open(SaveNotice::kMenu)) << "told once";
    }
}

}  // namespace
}  // namespace tessera
