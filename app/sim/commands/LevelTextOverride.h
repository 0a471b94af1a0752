#pragma once

#include <string>

#include "platform/IResources.h"

namespace tessera {

// Level files from `source`, except one level whose text is given: how the tuner tries a
// limit or a threshold without writing the file. Safe to share between threads when the
// source is; the text is not changed while games read it.
class LevelTextOverride : public IResources {
public:
    LevelTextOverride(IResources& source, int level, std::string text)
        : source_(source), path_("Levels/" + std::to_string(level)), text_(std::move(text)) {}

    std::optional<std::string> LoadText(std::string_view path) override {
        return path == path_ ? std::optional<std::string>(text_) : source_.LoadText(path);
    }
    BoundedText LoadTextUpTo(std::string_view path, std::size_t maxBytes) override {
        return path == path_ ? IResources::LoadTextUpTo(path, maxBytes)
                             : source_.LoadTextUpTo(path, maxBytes);
    }

private:
    IResources& source_;
    std::string path_;
    std::string text_;
};

}  // namespace tessera
