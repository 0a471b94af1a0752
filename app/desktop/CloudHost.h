#pragma once

#include <string>
#include <vector>

namespace tessera {

// Where the player's game finds the cloud service: "--cloud URL" on the command line, else
// $TESSERA_CLOUD_URL, else the record holder's own default (a service on this machine).
// The address is checked by the cloud client like any other: https anywhere, http only to
// loopback; one it refuses turns accounts off for the run with a message on the panel.
class CloudHost {
public:
    static constexpr const char* kOption = "--cloud";
    static constexpr const char* kVariable = "TESSERA_CLOUD_URL";

    // Takes the option out of the program's arguments, points the game at the address
    // and returns the rest for the command line. An option without a value throws UsageError.
    static std::vector<std::string> TakeArguments(std::vector<std::string> args);
    // The address chosen from the arguments and the variable's value (nullptr when unset);
    // empty for the default.
    static std::string AddressFrom(std::vector<std::string>& args, const char* variable);
};

}  // namespace tessera
