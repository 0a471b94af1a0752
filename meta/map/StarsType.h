#pragma once

namespace tessera {

// How a map marker shows its stars: one picture per star, or one picture per star count.
enum class StarsType { Separated = 0, Solid = 1 };

}  // namespace tessera
