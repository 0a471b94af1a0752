#include "account/LoginHandler.h"
#include "platform/ISettingsStore.h"
#include "platform/engine/RoutineWait.h"
#include "platform/engine/World.h"

namespace tessera {

void LoginHandler::CommitChanges() {
    if (user != saved_) LocalSave();
    if (!unflushed_) return;
    world().services().settings->Flush();
    unflushed_ = false;
}

// After every other step of the frame, so all the frame's changes go in one commit.
Routine LoginHandler::CommitEveryFrame() {
    for (;;) {
        co_await WaitForEndOfFrame{};
        CommitChanges();
    }
}

}  // namespace tessera
