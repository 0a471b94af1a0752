#pragma once

namespace tessera {

// Resumes a routine after the next physics step's FixedUpdate calls.
struct WaitForFixedUpdate {};

}  // namespace tessera
