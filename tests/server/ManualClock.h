#pragma once

#include <atomic>

#include "server/Clock.h"

namespace tessera::cloud::test {

// Time that moves only when a test says so.
class ManualClock final : public Clock {
public:
    std::int64_t now() const override { return now_.load(); }
    void advance(std::int64_t seconds) { now_ += seconds; }

private:
    std::atomic<std::int64_t> now_{1'800'000'000};
};

}  // namespace tessera::cloud::test
