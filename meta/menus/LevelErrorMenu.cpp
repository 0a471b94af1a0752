/*
 * Wraps an error message into the fixed label lines of a pop-up and shows it.
 */
#include "meta/menus/LevelErrorMenu.h"

#include <algorithm>

#include "meta/menus/MenuLookup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TextLabel.h"

namespace tessera {

std::vector<std::string> LevelErrorMenu::Wrap(std::string_view message) {
    std::vector<std::string> lines;
    while (!message.empty() && lines.size() < kLines) {
        const std::size_t newline = message.find('\n');
        // A missing newline is npos, the largest value, so it never wins the minimum.
        std::size_t cut = std::min({newline, message.size(), kLineLength});
        if (cut == kLineLength && cut < message.size() && newline != cut) {
            // The search includes index 30, so a word that ends exactly at the limit stays whole.
            // A space at index 0 is refused, as it would give an empty line.
            const std::size_t space = message.rfind(' ', kLineLength);
            if (space != std::string_view::npos && space > 0) cut = space;
        }
        lines.emplace_back(message.substr(0, cut));
        message.remove_prefix(cut);
        // Just one separator is dropped, so "a\n\nb" keeps its blank line between a and b.
        if (!message.empty() && (message.front() == ' ' || message.front() == '\n')) message.remove_prefix(1);
    }
    if (!message.empty() && !lines.empty()) {
        std::string& last = lines.back();
        // Cut to 27 characters, which with the three dots makes 30 again.
        last.resize(std::min(last.size(), kLineLength - 3));
        last += "...";
    }
    return lines;
}

void LevelErrorMenu::Show(const World& world, std::string_view message) {
    GameObject* menu = MenuLookup::Find(world, kName);
    if (menu == nullptr) return;
    const std::vector<std::string> lines = Wrap(message);
    // Labels past the last line are emptied, or the end of a longer earlier message would stay.
    for (int line = 1; line <= kLines; ++line) {
        const GameObject* labelObject = menu->Find("Image/Line" + std::to_string(line));
        auto* label = labelObject != nullptr ? labelObject->GetComponent<TextLabel>() : nullptr;
        if (label != nullptr)
            label->text = static_cast<std::size_t>(line) <= lines.size() ? lines[line - 1] : "";
    }
    menu->SetActive(true);
}

}  // namespace tessera
