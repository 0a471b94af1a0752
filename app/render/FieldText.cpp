/*
 * Works out what an input field shows and edits its UTF-8 text by whole characters, not bytes.
 */
#include "app/render/FieldText.h"

#include <algorithm>

#include "platform/engine/InputField.h"

namespace tessera {

namespace {

// Continuation bytes have the top bits 10: in C3 A9, only A9 passes, so the pair counts as one
// character.
bool Continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u; }

}  // namespace

FieldText::Shown FieldText::Of(const InputField& field, bool focused) {
    if (field.text.empty() && !focused) return {field.placeholder, true};
    Shown shown;
    if (field.password) {
        for (std::size_t count = Characters(field.text); count > 0; --count) shown.text += kMask;
    } else {
        shown.text = field.text;
    }
    if (focused) shown.text += kCaret;
    return shown;
}

std::size_t FieldText::Characters(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char byte) { return !Continues(byte); }));
}

// Continuation bytes go first, then their lead byte; empty text is left alone.
void FieldText::DropLastCharacter(std::string& utf8) {
    while (!utf8.empty() && Continues(utf8.back())) utf8.pop_back();
    if (!utf8.empty()) utf8.pop_back();
}

}  // namespace tessera
