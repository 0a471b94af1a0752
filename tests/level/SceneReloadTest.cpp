/*
 * Loads the game scene a second time over a running game and compares what is rebuilt with what
 * survives: the level controller starts from its opening values, while the sound and music players
 * remain the same single objects.
 */
#include <gtest/gtest.h>

#include "level/GameScene.h"
#include "level/LevelManager.h"
#include "meta/settings/MusicBase.h"
#include "meta/settings/SoundBase.h"
#include "tests/support/GameFixture.h"

namespace tessera {
namespace {

TEST(SceneReload, BuildsAFreshControllerAndListenerAndKeepsTheOneSoundAndMusicPlayer) {
    GameFixture game;
    game.AddLevel(1, "SIZE 3/3\n");
    game.controller().gameStatus(GameState::PrepareGame);
    // Taken before the reload, so the later comparisons show that these very objects survived, not
    // merely that some player exists.
    const SoundBase* sound = SoundBase::Instance;
    const MusicBase* music = MusicBase::Instance;

    game.world.LoadScene(GameScene::kName);
    game.RunFor(2 * GameFixture::kFrameSeconds);

    ASSERT_NE(LevelManager::THIS, nullptr);
    EXPECT_EQ(game.controller().gameStatus(), GameState::Map);
    EXPECT_EQ(game.controller().passLevelCounter, 0);
    EXPECT_EQ(SoundBase::Instance, sound);
    EXPECT_EQ(MusicBase::Instance, music);
    EXPECT_EQ(game.world.FindObjectsOfType<SoundBase>().size(), 1u);
    EXPECT_EQ(game.world.FindObjectsOfType<MusicBase>().size(), 1u);

    // The listener of the scene before is gone with it: one report per level start.
    game.analytics.events.clear();
    game.controller().gameStatus(GameState::PrepareGame);
    EXPECT_EQ(game.analytics.events.size(), 1u);
}

}  // namespace
}  // namespace tessera
