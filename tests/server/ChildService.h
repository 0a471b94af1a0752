#pragma once

#include <httplib.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tessera::cloud::test {

// The built tessera-cloud program as a child process on a free loopback port, its standard
// error going to a file. Stopped with SIGTERM on destruction unless already killed.
class ChildService {
public:
    ChildService(const std::vector<std::string>& args, const std::filesystem::path& stderrFile);
    ChildService(const ChildService&) = delete;
    ChildService& operator=(const ChildService&) = delete;
    ~ChildService();

    httplib::Client client() const;
    void kill9();  // no clean-up of any kind, as in a crash
    void terminate();
    // SIGTERM, then up to `seconds` for the program to end; false (and SIGKILL) when it did not.
    bool terminateWithin(int seconds);
    pid_t pid() const { return pid_; }
    int port() const { return port_; }

private:
    void waitUntilHealthy();
    void reap(int signal);

    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace tessera::cloud::test
