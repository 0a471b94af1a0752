#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/ItemsTypes.h"

namespace tessera {

class Item;

// One cell of a board dump: "." no piece; "c" a plain piece of colour digit c; "ch" / "cv"
// striped horizontal / vertical; "cp" a package; "*" a colour bomb; "i1" / "i2" an
// ingredient; "cbN" a timed bomb of colour c with countdown N.
struct BoardDumpToken {
    bool hasPiece = false;
    ItemsTypes type = ItemsTypes::NONE;
    int color = 0;      // colour code as the piece stores it (555 colour bomb, 1000 + kind ingredient)
    int countdown = 1;  // timed bombs only

    // The token, or nullopt with the reason in `fault`.
    static std::optional<BoardDumpToken> Parse(std::string_view text, std::string& fault);
    // The token of a piece (or of no piece).
    static std::string Format(const Item* piece);
};

}  // namespace tessera
