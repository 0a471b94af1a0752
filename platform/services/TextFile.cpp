#include "platform/services/TextFile.h"

#include <fstream>

namespace tessera {

BoundedText ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return {};
    if (size > maxBytes) return {std::nullopt, true};
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return {};
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) return {};
    text.resize(static_cast<std::size_t>(in.gcount()));
    // The file may have grown since it was measured: read on, one byte past the cap at most.
    for (char byte = 0; text.size() <= maxBytes && in.get(byte);) text += byte;
    if (text.size() > maxBytes) return {std::nullopt, true};
    return {std::move(text), false};
}

}  // namespace tessera
