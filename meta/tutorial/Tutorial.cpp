/*
 * Keeps a page index and copies that page's picture and words into the linked components each time
 * the book is enabled or browsed.
 */
#include "meta/tutorial/Tutorial.h"

#include <algorithm>

namespace tessera {

void Tutorial::OnEnable() { ShowPage(); }

void Tutorial::Next() {
    // With six pages, Next on page 5 stays on 5; an empty book stays at 0.
    i = std::clamp(i + 1, 0, std::max(static_cast<int>(sprites.size()) - 1, 0));
    ShowPage();
}

void Tutorial::Back() {
    i = std::max(i - 1, 0);
    ShowPage();
}

void Tutorial::ShowPage() const {
    if (i < 0) return;
    const auto page = static_cast<std::size_t>(i);
    // Each list is checked by itself, so one may be shorter; its part then keeps what it showed
    // before.
    if (image && page < sprites.size()) image->sprite = sprites[page];
    if (heading && page < headings.size()) heading->text = headings[page];
    if (caption && page < captions.size()) caption->text = captions[page];
}

}  // namespace tessera
