#pragma once

#include <string>
#include <vector>

#include "server/ServiceConfig.h"

namespace tessera::cloud {

// tessera-cloud [--data DIR] [--database URL] [--listen HOST:PORT] [--trusted-proxy ADDR] ...
class CommandLine {
public:
    struct Parsed {
        ServiceConfig config;
        bool help = false;
        std::string error;  // non-empty: the arguments were refused, and why
    };

    static Parsed parse(const std::vector<std::string>& args);
    static std::string usage();
    static std::filesystem::path defaultDataDir();
};

}  // namespace tessera::cloud
