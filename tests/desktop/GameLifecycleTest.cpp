#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "app/desktop/WindowLifecycle.h"
#include "platform/engine/ApplicationLifecycle.h"
#include "platform/engine/World.h"

namespace tessera::test {
namespace {

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

SDL_Event AppEvent(SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

class GameLifecycle : public ::testing::Test {
protected:
    GameLifecycle() {
        ApplicationLifecycle::OnPause.Subscribe(this, [this](bool paused) { raised.push_back(paused); });
    }
    ~GameLifecycle() override { ApplicationLifecycle::OnPause.Unsubscribe(this); }

    World world;
    WindowLifecycle lifecycle{world};
    std::vector<bool> raised;
};

TEST_F(GameLifecycle, OutOfSightPausesOnceAndBackInSightResumesOnce) {
    for (const SDL_Event& event :
         {WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_HIDDEN),
          WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_RESTORED),
          WindowEvent(SDL_WINDOWEVENT_SHOWN), AppEvent(SDL_APP_WILLENTERBACKGROUND),
          AppEvent(SDL_APP_DIDENTERFOREGROUND)}) {
        lifecycle.Handle(event);
    }
    EXPECT_EQ(raised, (std::vector<bool>{true, false, true, false}));
}

TEST_F(GameLifecycle, ShowingAWindowThatWasNeverHiddenRaisesNothing) {
    lifecycle.Handle(WindowEvent(SDL_WINDOWEVENT_SHOWN));
    lifecycle.Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(lifecycle.paused());
}

TEST_F(GameLifecycle, QueuedWindowEventsReachTheGameThroughSdlsQueue) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_Event minimised = WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    SDL_PushEvent(&minimised);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    EXPECT_EQ(raised, (std::vector<bool>{true}));
}

}  // namespace
}  // namespace tessera::test
