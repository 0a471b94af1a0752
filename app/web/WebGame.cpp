/*
 * Runs the game world on the page's calls: a frame steps the world, whose draw hook builds the
 * draw commands and paints them on the canvas, while keys and text go to the focused field or to
 * the game's input. Drawing, hit tests and pointer conversion share one letterbox, so a resize
 * replaces it and the world's screen size together. Input, lifecycle and probe calls open a
 * WorldScope before they touch the world. Leaving is final: no later frame steps or draws.
 */
#include "app/web/WebGame.h"

#include <emscripten.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/desktop/GameLaunch.h"
#include "app/desktop/HintPlayer.h"
#include "app/render/InterfaceHitTest.h"
#include "app/render/WindowPoint.h"
#include "app/web/WebHost.h"
#include "level/LevelManager.h"
#include "model/GameState.h"
#include "platform/IApplication.h"
#include "platform/ISettingsStore.h"
#include "platform/engine/ApplicationLifecycle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/WorldScope.h"

namespace tessera {

namespace {

// A frame reported as 5 seconds long advances the world by 0.1, and a negative one by 0.
constexpr double kLongestFrameSeconds = 0.1;

}  // namespace

WebGame::WebGame(const Services& services, int width, int height)
    : world_(services), canvas_(book_), letterbox_(width, height), press_(world_), typing_([](bool typing) {
          tessera_host_text_input(typing ? 1 : 0);
      }) {
    world_.SetScreenSize(letterbox_.view().w, letterbox_.view().h);
    // This query and the draw hook capture this, so the game must stay at one address while the
    // world can call them. The letterbox is read at each call, so a resize takes effect at once.
    world_.input().SetPointerOverUiQuery([this] {
        return InterfaceHitTest::ElementAt(world_, letterbox_, world_.input().mousePosition()) != nullptr;
    });
    world_.SetDrawHook([this] { Draw(); });
}

void WebGame::Start(std::uint64_t seed) { GameLaunch::Begin(world_, seed); }

void WebGame::Frame(double seconds) {
    if (left_ || world_.services().application->QuitRequested()) return;
    if (frozen_) {
        // A frozen frame skips Step, so Draw is called directly in its own scope. The draw time is
        // zeroed first because Draw adds to it.
        drawMilliseconds_ = 0.0;
        WorldScope scope(world_);
        Draw();
        updateMilliseconds_ = 0.0;
        return;
    }
    const double start = emscripten_get_now();
    drawMilliseconds_ = 0.0;
    world_.Step(static_cast<float>(std::clamp(seconds, 0.0, kLongestFrameSeconds)));
    // The draw hook's time falls within the step, so it is taken out: 9 ms in all with 4 ms of
    // drawing counts as 5 ms of update.
    updateMilliseconds_ = emscripten_get_now() - start - drawMilliseconds_;
}

void WebGame::Draw() {
    const double start = emscripten_get_now();
    const PixelRect& view = letterbox_.view();
    tessera_host_begin_frame(view.x, view.y, view.w, view.h);
    commands_.Build(world_, letterbox_, book_, press_.pressedButton(), typing_.focused());
    commands_.PaintOn(canvas_);
    tessera_host_end_frame();
    drawMilliseconds_ += emscripten_get_now() - start;
}

void WebGame::Resize(int width, int height) {
    letterbox_ = Letterbox(width, height);
    world_.SetScreenSize(letterbox_.view().w, letterbox_.view().h);
}

void WebGame::Pointer(PointerKind kind, float x, float y) {
    const PixelRect& view = letterbox_.view();
    // Turns canvas pixels with y down into view pixels with y up from the view's bottom edge: for
    // a view at y 100 and 800 high, y = 300 becomes 100 + 800 - 300 = 600.
    const Vector2 screen{x - static_cast<float>(view.x), static_cast<float>(view.y + view.h) - y};
    WorldScope scope(world_);
    switch (kind) {
        case PointerKind::Down:
            if (press_.Down(screen, letterbox_))
                typing_.PressedOn(InterfaceHitTest::ElementAt(world_, letterbox_, screen));
            break;
        case PointerKind::Move:
            press_.Move(screen, letterbox_);
            break;
        case PointerKind::Up:
            press_.Up(screen, letterbox_);
            break;
    }
}

void WebGame::KeyChange(Key key, bool down) {
    WorldScope scope(world_);
    // A release whose press went to a field is swallowed here, before the focus is looked at,
    // because that press may itself have ended the focus, as Escape does.
    if (!down && typingKeys_.erase(key) > 0) return;
    if (down && typing_.focused() != nullptr) {
        typingKeys_.insert(key);
        if (key == Key::Backspace) typing_.Backspace();
        if (key == Key::Enter) typing_.Submit();
        if (key == Key::Tab) typing_.FocusNext(false);
        if (key == Key::Escape) typing_.Focus(nullptr);
        return;
    }
    if (down) {
        world_.input().KeyDown(key);
    } else {
        world_.input().KeyUp(key);
    }
}

void WebGame::Text(std::string_view utf8) {
    WorldScope scope(world_);
    typing_.Type(utf8);
}

void WebGame::Hidden(bool hidden) {
    if (hidden == paused_ || left_) return;
    paused_ = hidden;
    WorldScope scope(world_);
    ApplicationLifecycle::OnPause.Raise(hidden);
}

void WebGame::Leave() {
    if (left_) return;
    // Set before the event is raised, so a listener that leads back here does not raise it twice.
    left_ = true;
    {
        WorldScope scope(world_);
        ApplicationLifecycle::OnQuit.Raise();
    }
    // Flushed after OnQuit, so that settings changed by its listeners are written too.
    world_.services().settings->Flush();
}

std::string WebGame::Probe() {
    WorldScope scope(world_);
    nlohmann::json probe = {{"update", updateMilliseconds_}, {"draw", drawMilliseconds_}};
    const LevelManager* level = LevelManager::THIS;
    if (level == nullptr) return probe.dump();
    probe["state"] = std::string(ToString(level->gameStatus()));
    probe["level"] = level->currentLevel;
    const bool still = HintPlayer::BoardIsStill();
    probe["still"] = still;
    // The hint is worked out only on a still board; otherwise, or when there is no move to show,
    // the "hint" key is absent.
    if (const auto drag = still ? HintPlayer::HintDrag(world_, letterbox_) : std::nullopt) {
        probe["hint"] = {{"from", {drag->from.x, drag->from.y}}, {"to", {drag->to.x, drag->to.y}}};
    }
    return probe.dump();
}

std::string WebGame::Where(const std::string& path) {
    WorldScope scope(world_);
    const GameObject* object = world_.Find(path);
    if (object == nullptr) return "null";
    const Vector2 at = WindowPoint::Of(world_, letterbox_, *object);
    return nlohmann::json{{"x", at.x}, {"y", at.y}, {"shown", object->activeInHierarchy()}}.dump();
}

}  // namespace tessera
