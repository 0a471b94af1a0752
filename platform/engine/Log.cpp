/*
 * Routes each line through the current world's services at the moment of the call. The log pointer
 * is used unchecked, so a world's services must hold one.
 */
#include "platform/engine/Log.h"

#include "platform/ILog.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {
void Write(LogLevel level, std::string_view line) {
    if (World* world = World::current()) world->services().log->Write(level, line);
}
}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

}  // namespace tessera
