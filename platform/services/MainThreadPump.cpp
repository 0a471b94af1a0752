/*
 * Runs the queued work on each update; until a queue is set, an update does nothing.
 */
#include "platform/services/MainThreadPump.h"

#include "platform/engine/World.h"
#include "platform/services/MainThreadQueue.h"

namespace tessera {

void MainThreadPump::Awake() { world().DontDestroyOnLoad(&gameObject()); }

void MainThreadPump::Update() {
    if (queue) queue->Drain();
}

}  // namespace tessera
