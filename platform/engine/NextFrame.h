#pragma once

namespace tessera {

// Resumes a routine in the next frame, after Update.
struct NextFrame {};

}  // namespace tessera
