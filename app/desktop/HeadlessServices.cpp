/*
 * Owns each service as a member and hands out their addresses, so this object must outlive every
 * world built from them. The log is declared before the resources, which are given it on
 * construction.
 */
#include "app/desktop/HeadlessServices.h"

#include <chrono>
#include <iostream>

namespace tessera {

namespace {

// Noon of 1 June 2026, UTC.
constexpr std::chrono::seconds kFixedTime{1780315200};

}  // namespace

HeadlessServices::HeadlessServices(const std::filesystem::path& levels)
    : log_(std::cerr), resources_({{"Levels/", levels}}, log_), clock_(ManualClock::TimePoint{kFixedTime}) {}

Services HeadlessServices::services() {
    return Services{&log_, &settings_, &resources_, &clock_, &analytics_, &audio_, &application_};
}

}  // namespace tessera
