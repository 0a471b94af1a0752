#pragma once

#include <string>
#include <string_view>

namespace tessera {

class InputField;

// What an input field shows: its text, a dot for each character of a password (never the
// password itself), the placeholder while it is empty and not focused, and a caret while
// it is focused.
class FieldText {
public:
    static constexpr std::string_view kMask = "\u2022";
    static constexpr std::string_view kCaret = "|";

    struct Shown {
        std::string text;
        bool placeholder = false;
    };
    static Shown Of(const InputField& field, bool focused);
    // Characters of UTF-8 text: bytes that do not continue a sequence.
    static std::size_t Characters(std::string_view utf8);
    // The text without its last character.
    static void DropLastCharacter(std::string& utf8);
};

}  // namespace tessera
