/*
 * Locates the levels and the font by climbing from the running program's folder towards the root,
 * with a fixed fallback for each when no folder on the way holds them.
 */
#include "platform/services/InstallLayout.h"

#include <system_error>

namespace tessera {

namespace {

constexpr std::string_view kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace

std::filesystem::path InstallLayout::ProgramFolder() {
    std::error_code error;
    // The link names the executable itself, so the result does not depend on the folder the
    // program was started from.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path(error);
    return program.parent_path();
}

std::optional<std::filesystem::path> InstallLayout::Find(const std::filesystem::path& from,
                                                         std::string_view installed,
                                                         std::string_view inCheckout) {
    std::error_code error;
    for (std::filesystem::path folder = from;; folder = folder.parent_path()) {
        for (const std::filesystem::path& candidate :
             {folder / "share" / "tessera" / installed, folder / inCheckout}) {
            if (std::filesystem::exists(candidate, error)) return candidate;
        }
        // Checked after the candidates, so the last folder is searched too: "/" is its own parent,
        // and a relative start such as "a/b" ends at the empty path, meaning the current folder.
        if (folder == folder.parent_path() || folder.empty()) return std::nullopt;
    }
}

std::filesystem::path InstallLayout::Levels() {
    return Find(ProgramFolder(), "levels", "data/levels").value_or("data/levels");
}

std::filesystem::path InstallLayout::Font() {
    return Find(ProgramFolder(), "fonts/DejaVuSans-Bold.ttf", "data/fonts/DejaVuSans-Bold.ttf")
        .value_or(std::filesystem::path(kSystemFont));
}

}  // namespace tessera
