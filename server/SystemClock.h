/*
 * Declares the wall-clock implementation of Clock, which counts in whole seconds.
 */
#pragma once

#include "server/Clock.h"

namespace tessera::cloud {

class SystemClock final : public Clock {
public:
    std::int64_t now() const override;
};

}  // namespace tessera::cloud
