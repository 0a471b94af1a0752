#include "platform/services/CachedResources.h"

namespace tessera {

std::optional<std::string> CachedResources::LoadText(std::string_view path) {
    const std::optional<std::string>* answer = nullptr;
    {
        const std::scoped_lock lock(mutex_);
        auto found = answers_.find(path);
        if (found == answers_.end())
            found = answers_.emplace(std::string(path), source_.LoadText(path)).first;
        answer = &found->second;
    }
    return *answer;
}

}  // namespace tessera
