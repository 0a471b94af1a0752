/*
 * Steps through a list of page pictures and shows the current one whenever the book is enabled or
 * turned.
 */
#include "meta/Tutorial.h"

#include <algorithm>

namespace tessera {

void Tutorial::OnEnable() { ShowPage(); }

void Tutorial::Next() {
    // For an empty list the upper bound is 0, not -1, so i never goes negative.
    i = std::clamp(i + 1, 0, std::max(static_cast<int>(sprites.size()) - 1, 0));
    ShowPage();
}

void Tutorial::Back() {
    i = std::max(i - 1, 0);
    ShowPage();
}

void Tutorial::ShowPage() const {
    if (image && i >= 0 && i < static_cast<int>(sprites.size()))
        image->sprite = sprites[static_cast<std::size_t>(i)];
}

}  // namespace tessera
