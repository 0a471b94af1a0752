/*
 * Maps a piece colour number to its silhouette, each centred near the origin of a cell 100 units
 * wide.
 */
#include "app/render/ArtKit.h"

namespace tessera::art {

shapes::Field PieceShape(int colour) {
    using namespace shapes;
    switch (colour) {
        case 0:
            return Circle({0.0f, 0.0f}, 38.0f);
        case 1:
            return RoundedBox({0.0f, 0.0f}, {37.0f, 37.0f}, 13.0f);
        case 2:
            return Grow(Polygon(RingCorners({0.0f, 4.0f}, 5, 42.0f, 19.0f)), 4.0f);
        case 3:
            return Grow(Polygon({{0.0f, -41.0f}, {37.0f, 0.0f}, {0.0f, 41.0f}, {-37.0f, 0.0f}}), 5.0f);
        case 4:
            return Grow(Polygon(RingCorners({0.0f, 0.0f}, 6, 43.0f, 0.0f, 30.0f)), 2.0f);
        default:
            // Colour 5 and any number outside 0 to 4 get this heart: two circles over a downward
            // triangle, y growing downwards.
            return Union(Union(Circle({-18.0f, -12.0f}, 21.0f), Circle({18.0f, -12.0f}, 21.0f)),
                         Grow(Polygon({{-37.0f, -4.0f}, {37.0f, -4.0f}, {0.0f, 36.0f}}), 3.0f));
    }
}

}  // namespace tessera::art
