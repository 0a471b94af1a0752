/*
 * Maps a boost kind to the fixed English words shown for it, a name and a one-line description,
 * through two independent switches. The views point at string literals, so they stay valid for the
 * whole run and nobody has to free them.
 */
#include "meta/shops/BoostWords.h"

namespace tessera {

std::string_view BoostWords::Name(BoostType kind) {
    switch (kind) {
        case BoostType::ExtraMoves:
            return "Extra moves";
        case BoostType::Packages:
            return "Packages";
        case BoostType::Stripes:
            return "Stripes";
        case BoostType::ExtraTime:
            return "Extra time";
        case BoostType::Bomb:
            return "Bomb";
        case BoostType::Colorful_bomb:
            return "Colour bomb";
        case BoostType::Hand:
            return "Free swap";
        case BoostType::Random_color:
            return "Colour change";
        // None leaves the switch and shares the empty text below with values outside the
        // enumeration. There is no default label, so a compiler that warns about unhandled
        // enumerators can point out a newly added kind.
        case BoostType::None:
            break;
    }
    return "";
}

std::string_view BoostWords::Description(BoostType kind) {
    switch (kind) {
        // Both kinds share one text that names both effects, so it holds for either.
        case BoostType::ExtraMoves:
        case BoostType::ExtraTime:
            return "+5 moves, or +30 s when timed";
        case BoostType::Packages:
            return "5 packages at the start";
        case BoostType::Stripes:
            return "5 striped pieces at the start";
        case BoostType::Bomb:
            return "Blows away the next piece you tap";
        case BoostType::Colorful_bomb:
            return "A colour bomb at the start";
        case BoostType::Hand:
            return "Swap any two pieces once, free";
        case BoostType::Random_color:
            return "Recolours the pieces around a tap";
        case BoostType::None:
            break;
    }
    return "";
}

}  // namespace tessera
