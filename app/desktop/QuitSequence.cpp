/*
 * Raises the quit event within the world's scope, then flushes; flushing first would miss what the
 * handlers write.
 */
#include "app/desktop/QuitSequence.h"

#include "platform/ISettingsStore.h"
#include "platform/engine/ApplicationLifecycle.h"
#include "platform/engine/WorldScope.h"

namespace tessera {

void QuitSequence::Run(World& world, ISettingsStore& settings) {
    {
        WorldScope scope(world);
        ApplicationLifecycle::OnQuit.Raise();
    }
    settings.Flush();
}

}  // namespace tessera
