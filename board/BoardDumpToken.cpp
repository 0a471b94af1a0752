/*
 * Translates between a piece and its short text token. Parse tries the fixed words first, then
 * reads a colour digit and interprets what follows it; Format goes the other way from the piece's
 * type, colour and stack. Parse judges spelling alone, and BoardDump checks whether the colour and
 * cell fit the level.
 */
#include "board/BoardDumpToken.h"

#include <charconv>

#include "board/Item.h"

namespace tessera {

namespace {

constexpr int kMaxCountdown = 999;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

std::optional<BoardDumpToken> BoardDumpToken::Parse(std::string_view text, std::string& fault) {
    BoardDumpToken token;
    if (text == ".") return token;
    token.hasPiece = true;
    if (text == "*") {
        token.type = ItemsTypes::MEGABOMB;
        token.color = Item::kColorBomb;
        return token;
    }
    if (text == "i1" || text == "i2") {
        token.type = ItemsTypes::INGREDIENT;
        // "i2" becomes the base plus 2, so 1002; Format subtracts the base again to get the digit
        // back.
        token.color = Item::kIngredientBase + (text[1] - '0');
        return token;
    }
    if (text.empty() || !IsDigit(text[0])) {
        fault = "unknown piece token " + Quoted(text);
        return std::nullopt;
    }
    // Only one digit is taken as the colour: "12" reads colour 1, then fails on the leftover "2".
    token.color = text[0] - '0';
    const std::string_view kind = text.substr(1);
    if (kind.empty()) return token;
    if (kind == "h" || kind == "v" || kind == "p") {
        token.type = kind == "h"   ? ItemsTypes::HORIZONTAL_STRIPPED
                     : kind == "v" ? ItemsTypes::VERTICAL_STRIPPED
                                   : ItemsTypes::PACKAGE;
        return token;
    }
    if (kind[0] == 'b') {
        const std::string_view digits = kind.substr(1);
        const char* end = digits.data() + digits.size();
        int countdown = 0;
        const auto [stop, error] = std::from_chars(digits.data(), end, countdown);
        // from_chars accepts a leading minus, so the digit test is what refuses "0b-3". Comparing
        // stop with end refuses trailing text as in "0b3x", and error catches numbers too large
        // for an int. "0b12" passes with countdown 12.
        if (digits.empty() || !IsDigit(digits[0]) || error != std::errc{} || stop != end ||
            countdown > kMaxCountdown) {
            fault = "timed bomb " + Quoted(text) + " needs a countdown from 0 to " +
                    std::to_string(kMaxCountdown);
            return std::nullopt;
        }
        token.type = ItemsTypes::BOMB;
        token.countdown = countdown;
        return token;
    }
    fault = "unknown piece token " + Quoted(text);
    return std::nullopt;
}

std::string BoardDumpToken::Format(const Item* piece) {
    if (piece == nullptr) return ".";
    const std::string colour = std::to_string(piece->color());
    switch (piece->currentType) {
        case ItemsTypes::VERTICAL_STRIPPED:
            return colour + "v";
        case ItemsTypes::HORIZONTAL_STRIPPED:
            return colour + "h";
        case ItemsTypes::PACKAGE:
            return colour + "p";
        case ItemsTypes::MEGABOMB:
            return "*";
        case ItemsTypes::INGREDIENT:
            return "i" + std::to_string(piece->color() - Item::kIngredientBase);
        case ItemsTypes::BOMB:
            return colour + "b" + std::to_string(piece->stack);
        // A plain piece has no suffix; it leaves the switch and is written as its colour alone.
        case ItemsTypes::NONE:
            break;
    }
    return colour;
}

}  // namespace tessera
