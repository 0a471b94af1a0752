/*
 * Puts the level's goal into words: it gives the level controller its goal texts and adds text
 * lines to the start menu and the goal panel. The lines get no text here; the components placed
 * beside their labels are there to write it. A menu or panel the scene lacks is skipped, while the
 * controller's texts are set in any case.
 */
#include "meta/menus/GoalWordsScene.h"

#include <string>

#include "level/Counter_.h"
#include "level/LevelManager.h"
#include "meta/menus/LevelGoalNote.h"
#include "meta/menus/MenuLookup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// Interface units on the panels.
constexpr Vector3 kStartTitleAt{0.0f, 345.0f, 0.0f};
constexpr Vector3 kStartGoalAt{0.0f, -180.0f, 0.0f};
// The note hangs 55 units under the goal line, which stands at -180.
constexpr Vector3 kStartStarNoteAt{0.0f, -235.0f, 0.0f};
constexpr Vector3 kPanelStarNoteAt{0.0f, -250.0f, 0.0f};

GameObject& Line(World& world, GameObject& panel, std::string name, Vector3 at) {
    GameObject* line = world.CreateGameObject(std::move(name), &panel);
    line->transform().localPosition = at;
    // The label goes on before the caller adds its own component, because LevelGoalNote looks for
    // it on the same object in Awake.
    line->AddComponent<TextLabel>();
    return *line;
}

void Note(World& world, GameObject& panel, std::string name, Vector3 at, LevelGoalNote::Line kind) {
    Line(world, panel, std::move(name), at).AddComponent<LevelGoalNote>().line = kind;
}

}  // namespace

void GoalWordsScene::Build(World& world, LevelManager& controller) {
    // In the order of the description list: score, blocks, ingredients, collect, bombs.
    controller.targetDiscriptions = {"Reach %n points", "Clear every glass block",
                                     "Bring the ingredients down", "Collect the pieces shown",
                                     "Clear the timed bombs"};
    if (GameObject* start = MenuLookup::Find(world, "MenuPlay")) {
        if (GameObject* panel = start->Find("Image")) {
            Note(world, *panel, "LevelTitle", kStartTitleAt, LevelGoalNote::Line::LevelNumber);
            // The goal as the goal panel words it.
            Line(world, *panel, "TargetDescription1", kStartGoalAt).AddComponent<Counter_>();
            Note(world, *panel, "StarNote", kStartStarNoteAt, LevelGoalNote::Line::FirstStar);
        }
    }
    // This panel lies on the level's canvas, not on the pop-up canvas that Find searches by
    // default.
    if (GameObject* goals = MenuLookup::Find(world, "PrePlay", MenuLookup::kLevelCanvas)) {
        if (GameObject* panel = goals->Find("Image"))
            Note(world, *panel, "StarNote", kPanelStarNoteAt, LevelGoalNote::Line::FirstStar);
    }
}

}  // namespace tessera
