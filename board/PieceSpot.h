#pragma once

#include "board/Square.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace tessera {

// Where a piece rests on its cell: on the cell, a little nearer the viewer so it is
// drawn over the cell and its block layers.
inline Vector3 PieceSpot(const Square& cell) {
    constexpr float kTowardsViewer = 0.2f;
    return cell.transform().position() - Vector3{0.0f, 0.0f, kTowardsViewer};
}

}  // namespace tessera
