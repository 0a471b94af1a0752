/*
 * Subscribes to three level events while enabled and passes each through Send to the analytics
 * service.
 */
#include "level/AnalyticsListener.h"

#include <cstdint>
#include <string>

#include "level/LevelManager.h"
#include "platform/IAnalytics.h"
#include "platform/engine/World.h"

namespace tessera {

void AnalyticsListener::OnEnable() {
    LevelManager::OnEnterGame.Subscribe(this, [this] { Send("OnEnterGame"); });
    LevelManager::OnWin.Subscribe(this, [this] { Send("OnWin"); });
    LevelManager::OnLose.Subscribe(this, [this] { Send("OnLose"); });
}

// The handlers capture this object, so they must not outlive its enabled time.
void AnalyticsListener::OnDisable() {
    LevelManager::OnEnterGame.Unsubscribe(this);
    LevelManager::OnWin.Unsubscribe(this);
    LevelManager::OnLose.Unsubscribe(this);
}

void AnalyticsListener::Send(std::string_view event) const {
    // Without a level manager there is no level number to report, and the event is dropped.
    if (!LevelManager::THIS) return;
    const AnalyticsParameters parameters{
        {std::string(event), std::int64_t{LevelManager::THIS->currentLevel}}};
    world().services().analytics->LogEvent(event, parameters);
}

}  // namespace tessera
