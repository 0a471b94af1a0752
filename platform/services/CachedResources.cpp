/*
 * Looks each answer up under one mutex and asks the source only for a key not yet held; the two
 * loaders keep separate entries.
 */
#include "platform/services/CachedResources.h"

namespace tessera {

std::optional<std::string> CachedResources::LoadText(std::string_view path) {
    const std::optional<std::string>* answer = nullptr;
    {
        const std::scoped_lock lock(mutex_);
        auto found = answers_.find(path);
        // The source is asked with the lock held, so a second thread wanting the same path waits
        // and then finds the entry. An answer of no text is remembered too.
        if (found == answers_.end())
            found = answers_.emplace(std::string(path), source_.LoadText(path)).first;
        answer = &found->second;
    }
    return *answer;
}

BoundedText CachedResources::LoadTextUpTo(std::string_view path, std::size_t maxBytes) {
    const BoundedText* answer = nullptr;
    {
        const std::scoped_lock lock(mutex_);
        std::pair<std::string, std::size_t> key(path, maxBytes);
        auto found = boundedAnswers_.find(key);
        if (found == boundedAnswers_.end())
            found = boundedAnswers_.emplace(std::move(key), source_.LoadTextUpTo(path, maxBytes)).first;
        // Inserting into a map moves no other entry, so the pointer stays good after the unlock
        // and the copy is made outside the lock.
        answer = &found->second;
    }
    return *answer;
}

}  // namespace tessera
