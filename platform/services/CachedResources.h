#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "platform/IResources.h"

namespace tessera {

// Remembers every answer of the resources it stands in front of, so each text is read once
// however many worlds ask for it: the simulator's games each build the whole map from the
// level files. Safe to share between threads. A file changed after its first read is not
// seen again, which suits a run of games but not an editor.
class CachedResources : public IResources {
public:
    explicit CachedResources(IResources& source) : source_(source) {}
    std::optional<std::string> LoadText(std::string_view path) override;
    // Remembered by path and cap.
    BoundedText LoadTextUpTo(std::string_view path, std::size_t maxBytes) override;

private:
    IResources& source_;
    std::mutex mutex_;
    // Entries are never changed or erased once made, so a found one is read unlocked.
    std::map<std::string, std::optional<std::string>, std::less<>> answers_;
    std::map<std::pair<std::string, std::size_t>, BoundedText> boundedAnswers_;
};

}  // namespace tessera
