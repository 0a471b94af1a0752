#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "account/LoginHandler.h"
#include "level/LevelManager.h"
#include "meta/menus/AnimationManager.h"
#include "meta/menus/PreFailed.h"
#include "meta/settings/InitScript.h"
#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "tests/support/GameFixture.h"

namespace tessera {

// The whole game with a player record, driven through its menus as a player would:
//
//     MenuGame game;
//     game.ChooseLevel(1);
//     game.Click("MenuPlay", "Image/Play");
class MenuGame {
public:
    // A 6 x 6 board of plain cells, move-limited or time-limited; every score reaches a star.
    static std::string LevelText(std::string_view limit = "0/20") {
        std::string text = "SIZE 6/6\nLIMIT " + std::string(limit) + "\nCOLOR LIMIT 4\nSTARS 100/200/300\n";
        for (int row = 0; row < 6; ++row) text += "10 10 10 10 10 10\n";
        return text;
    }

    // `restore` runs before the scene is built, as a device's stored state would be there
    // at start: the place to hand in the settings and the clock of an earlier run.
    explicit MenuGame(std::string_view secondLevelLimit = "0/20",
                      const std::function<void(GameFixture&)>& restore = {})
        : game(1, [&restore](GameFixture& fixture) {
              if (restore) restore(fixture);
              fixture.world.CreateGameObject("LoginHandler")->AddComponent<LoginHandler>();
          }) {
        game.AddLevel(1, LevelText());
        game.AddLevel(2, LevelText(secondLevelLimit));
    }

    User& user() const { return LoginHandler::Instance->user; }
    LevelManager& level() const { return game.controller(); }

    GameObject& Menu(std::string_view name, std::string_view canvas = "CanvasGlobal") const {
        for (GameObject* root : game.world.rootObjects()) {
            if (root->name() != canvas) continue;
            if (GameObject* menu = root->Find(name)) return *menu;
        }
        throw std::runtime_error("no menu " + std::string(name));
    }
    bool Open(std::string_view name, std::string_view canvas = "CanvasGlobal") const {
        return Menu(name, canvas).activeInHierarchy();
    }
    AnimationManager& Manager(std::string_view name) const {
        return *Menu(name).GetComponent<AnimationManager>();
    }
    PreFailed& Offer() const { return *Menu("PreFailed").GetComponent<PreFailed>(); }

    // The component of that kind on the object at the path under the menu.
    template <class T>
    T& At(std::string_view menu, std::string_view path) const {
        const GameObject* object = Menu(menu).Find(path);
        T* found = object ? object->GetComponent<T>() : nullptr;
        if (found == nullptr) throw std::runtime_error("nothing of that kind at " + std::string(path));
        return *found;
    }

    // Taps the button at the path under the menu; false when it refused the tap.
    bool Click(std::string_view menu, std::string_view path) const {
        GameObject* button = Menu(menu).Find(path);
        if (button == nullptr) throw std::runtime_error("no button " + std::string(path));
        return button->GetComponent<Button>()->Click();
    }

    // The map's tap on a level marker: the start menu opens for it.
    void ChooseLevel(int number) const { InitScript::Instance().OnLevelClicked(number); }

    // From the start menu's play button to the first move.
    bool PlayFromStartMenu() {
        Click("MenuPlay", "Image/Play");
        return game.RunUntil(GameState::Playing, 10.0f);
    }

    // The limit runs out with the given score: the level ends as its rules decide.
    void RunOut(int score = 0) const {
        if (score > 0) level().PopupScore(score, Vector3::zero(), 0);
        level().Limit = 0;
        level().CheckWinLose();
    }

    bool FailToOffer() {
        RunOut();
        return game.world.RunUntil([this] { return Offer().BannerStopped(); }, 5.0f,
                                   GameFixture::kFrameSeconds);
    }

    // The level ends in a loss and its failed menu leads back to the map.
    bool LoseToMap() {
        if (!FailToOffer()) return false;
        Click("PreFailed", "Image/GiveUp");
        if (!Until([this] { return Open("MenuFailed"); })) return false;
        Click("MenuFailed", "Image/Map");
        return Until([this] { return level().gameStatus() == GameState::Map; });
    }

    bool Until(const std::function<bool()>& condition, float seconds = 10.0f) {
        return game.world.RunUntil(condition, seconds, GameFixture::kFrameSeconds);
    }

    GameFixture game;
};

}  // namespace tessera
