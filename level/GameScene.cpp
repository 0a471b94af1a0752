/*
 * Builds the scene "game" in code, object by object. Register hands the templates and the Build
 * function to the world, and Build then runs its steps in a fixed order, because later steps look
 * up or receive objects made by earlier ones. The objects are tied together by their names, their
 * parents and the handles stored in the level controller. Positions and looks are mostly left to
 * the layout pass that ends the build.
 */
#include "level/GameScene.h"

#include <string_view>

#include "account/LoginHandler.h"
#include "board/BoardTemplates.h"
#include "board/EffectTemplates.h"
#include "board/ItemTemplate.h"
#include "hints/AI.h"
#include "level/AnalyticsListener.h"
#include "level/BoardCursor.h"
#include "level/CameraFit.h"
#include "level/GameSceneLayout.h"
#include "level/GoalPanels.h"
#include "level/HudScene.h"
#include "level/LevelBackdrop.h"
#include "level/LevelManager.h"
#include "meta/account/AccountScene.h"
#include "meta/adverts/AdvertsScene.h"
#include "meta/map/MapCamera.h"
#include "meta/map/MapScene.h"
#include "meta/map/PurseScene.h"
#include "meta/menus/AnimationManager.h"
#include "meta/menus/GoalWordsScene.h"
#include "meta/menus/MenuKeyboard.h"
#include "meta/menus/MenuScene.h"
#include "meta/settings/InitScript.h"
#include "meta/settings/MusicBase.h"
#include "meta/settings/SoundBase.h"
#include "meta/shops/BoostButtons.h"
#include "meta/shops/BoostTemplates.h"
#include "meta/tutorial/TutorialScene.h"
#include "meta/wheel/GemWheelScene.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// Only the starting value: AspectCamera, added to the same object, fits the half-height to the
// screen when the map is shown or a level is entered.
constexpr float kMapHalfHeight = 5.3f;
constexpr float kCameraDepth = -10.0f;

// Makes an empty menu that starts hidden. Its contents are added later by other builders, so they
// work on an inactive object, and something has to activate it before it shows.
GameObject* CreateMenu(World& world, std::string_view name, GameObject& canvas) {
    GameObject* menu = world.CreateGameObject(std::string(name), &canvas);
    menu->AddComponent<AnimationManager>();
    menu->SetActive(false);
    return menu;
}

}  // namespace

// The templates are registered here and not in Build, so loading the scene again does not register
// them a second time.
void GameScene::Register(World& world) {
    RegisterBoardTemplates(world);
    RegisterItemTemplate(world);
    RegisterEffectTemplates(world);
    RegisterBoostTemplates(world);
    world.RegisterScene(kName, &GameScene::Build);
}

void GameScene::Build(World& world) {
    // The level's canvas comes first, so a search for "Canvas" finds it before the
    // in-level interface's canvas of the same name.
    BuildLevelCanvas(world);
    BuildMenuCanvas(world);
    BuildCamera(world);
    BuildLevelController(world);
    BuildSoundPlayers(world);
    TutorialScene::Build(world);
    // The record holder comes first: the economy reads the purse from it. It keeps itself
    // across reloads, and the copy a reload builds removes itself.
    world.CreateGameObject("LoginHandler")->AddComponent<LoginHandler>();
    AccountScene::Build(world);
    GemWheelScene::BuildMapButton(world);
    PurseScene::Build(world);
    world.CreateGameObject("InitScript")->AddComponent<InitScript>();
    AdvertsScene::Build(world);
    // Has to stay last: the pass finds objects by name and passes over those it does not find, so
    // anything built after it would stay undressed.
    GameSceneLayout::Apply(world);
}

// The Camera component goes on before the two behaviours that share its object, so it is already
// there when they start.
void GameScene::BuildCamera(World& world) {
    GameObject* camera = world.CreateGameObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().localPosition = {0.0f, 0.0f, kCameraDepth};
    camera->AddComponent<Camera>().orthographicSize = kMapHalfHeight;
    camera->AddComponent<MapCamera>();
    camera->AddComponent<AspectCamera>();
}

void GameScene::BuildLevelCanvas(World& world) {
    GameObject* canvas = world.CreateGameObject("Canvas");
    GameObject* prePlay = CreateMenu(world, "PrePlay", *canvas);
    // With kPrePlaySeconds at 1.5, the panel lands at 0.35, rests until 1.2 and has left at 1.5;
    // it is fully opaque from 0.2 to 1.35. The finishing event sits on the last key, so it comes
    // once the panel is gone. A length under 0.65 would put the end of the rest before the landing
    // and break the order of the keys.
    auto& animator = prePlay->AddComponent<Animator>();
    // The goals drop in from above with a small overshoot, stay, and rise away.
    animator.AddClip(AnimationClip(AnimationManager::kOpenClip, kPrePlaySeconds)
                         .AddOffsetKey(0.0f, {0.0f, MenuScene::kDropHeight, 0.0f})
                         .AddOffsetKey(0.35f, {0.0f, 0.0f, 0.0f}, Ease::OutBack)
                         .AddOffsetKey(kPrePlaySeconds - 0.3f, {0.0f, 0.0f, 0.0f})
                         .AddOffsetKey(kPrePlaySeconds, {0.0f, MenuScene::kDropHeight, 0.0f}, Ease::In)
                         .AddAlphaKey(0.0f, 0.0f)
                         .AddAlphaKey(0.2f, 1.0f)
                         .AddAlphaKey(kPrePlaySeconds - 0.15f, 1.0f)
                         .AddAlphaKey(kPrePlaySeconds, 0.0f)
                         .AddEvent(kPrePlaySeconds, AnimationManager::kOpeningFinished));
    CreateMenu(world, "NoMoreMatches", *canvas);
    GoalPanels::BuildCompletionCaptions(world, *canvas);
    MenuScene::BuildLevelPanels(world, *canvas);
    // The name starts with "Canvas", so the "WorldCanvas" tag it gets in the layout pass matters:
    // it stops the flight code from treating this object as an interface canvas.
    world.CreateGameObject("CanvasScore");
}

void GameScene::BuildMenuCanvas(World& world) {
    GameObject* canvas = world.CreateGameObject("CanvasGlobal");
    canvas->AddComponent<MenuKeyboard>();
    for (std::string_view menu :
         {"MenuPlay", "MenuPause", "MenuComplete", "MenuFailed", "PreFailed", "RateMenu"}) {
        CreateMenu(world, menu, *canvas);
    }
    // MenuPlay must exist by now, since the result of Find is used without a check. Renaming it in
    // the list above means renaming it here as well.
    BoostButtons::BuildStartMenu(world, *canvas->Find("MenuPlay"));
    BoostButtons::BuildShop(world, *canvas);
    MenuScene::BuildMenus(world, *canvas);
    GemWheelScene::Build(world, *canvas);
}

void GameScene::BuildLevelController(World& world) {
    GameObject* level = world.CreateGameObject("Level");
    // A second object named "Canvas". The layout pass reaches it through "Level", so both its name
    // and its parent have to stay as they are.
    GameObject* levelCanvas = world.CreateGameObject("Canvas", level);
    GameObject* panel = world.CreateGameObject("Panel", levelCanvas);
    GameObject* map = world.CreateGameObject("LevelsMap");
    MapScene::Build(world, *map);

    GameObject* controllerObject = world.CreateGameObject("LevelManager");
    // The board hangs below the controller's object and so moves with it. The layout pass finds it
    // by this name to set its scale.
    GameObject* board = world.CreateGameObject("GameField", controllerObject);
    auto& controller = controllerObject->AddComponent<LevelManager>();
    // These handles are filled in before the controller goes to the interface builders below, so
    // they receive one that already knows its board, level and map.
    controller.GameField = board->handle();
    controller.Level = level->handle();
    controller.LevelsMapGO = map->handle();
    controller.shopEnabled = true;
    controller.FailedCost = MenuScene::kContinueCost;
    BoostButtons::BuildPlayScreen(world, *levelCanvas, controller);
    GoalPanels::BuildTopBar(world, *panel, controller);
    HudScene::Build(world, controller, *panel, *map);
    GoalWordsScene::Build(world, controller);
    // These behaviours share the controller's object and therefore its lifetime.
    controllerObject->AddComponent<AI>();
    controllerObject->AddComponent<AnalyticsListener>();
    controllerObject->AddComponent<BoardCursor>();
    LevelBackdrop::Build(world);
}

void GameScene::BuildSoundPlayers(World& world) {
    // Both survive scene loads; the copies a reload builds remove themselves.
    GameObject* sound = world.CreateGameObject("SoundBase");
    // Each player gets its audio source first, so the source is present when the behaviour next to
    // it starts. Only the music source is set to loop here.
    sound->AddComponent<AudioSource>();
    sound->AddComponent<SoundBase>();
    GameObject* music = world.CreateGameObject("Music");
    music->AddComponent<AudioSource>().loop = true;
    music->AddComponent<MusicBase>();
}

}  // namespace tessera
