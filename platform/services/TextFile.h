#pragma once

#include <cstddef>
#include <filesystem>

#include "platform/BoundedText.h"

namespace tessera {

// The whole text of the file when it holds at most `maxBytes`. A larger file is measured,
// not read (also one that grows while it is read); one that cannot be read has no text.
BoundedText ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes);

}  // namespace tessera
