/*
 * Turns the two command-line options about the player into the struct's optional fields, where an
 * unset field means the option was not given.
 */
#include "app/sim/commands/PlayerData.h"

#include <chrono>

#include "meta/settings/WallClockText.h"

namespace tessera {

bool PlayerData::Take(const std::string& option, const std::string& value,
                      std::optional<std::string>& fault) {
    if (option == "--data") {
        if (value.empty()) fault = "--data needs a folder";
        folder = value;
        return true;
    }
    if (option == "--clock") {
        const std::optional<std::chrono::sys_seconds> moment = WallClockText::Parse(value);
        if (!moment) {
            fault = "--clock needs a date and time in ISO 8601 UTC, such as 2027-01-05T09:30:00Z, not \"" +
                    value + "\"";
        } else {
            clockStart = std::chrono::time_point_cast<IClock::TimePoint::duration>(*moment);
        }
        // True even when a fault was set: the result says whose option it is, so callers must look
        // at the fault as well.
        return true;
    }
    return false;
}

}  // namespace tessera
