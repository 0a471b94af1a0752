#pragma once

namespace tessera {

// Resumes a routine after this frame has been drawn.
struct WaitForEndOfFrame {};

}  // namespace tessera
