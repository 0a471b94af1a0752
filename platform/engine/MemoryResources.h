/*
 * Serves texts from a map keyed by exact path. Adding a path again replaces its text, and loading
 * hands out a copy, or nullopt for an unknown path.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/IResources.h"

namespace tessera {

// Text resources held in memory; empty until texts are added.
class MemoryResources : public IResources {
public:
    void Add(std::string path, std::string text) { texts_[std::move(path)] = std::move(text); }
    std::optional<std::string> LoadText(std::string_view path) override {
        const auto found = texts_.find(path);
        if (found == texts_.end()) return std::nullopt;
        return found->second;
    }

private:
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace tessera
