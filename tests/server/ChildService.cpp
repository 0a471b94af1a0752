#include "tests/server/ChildService.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace tessera::cloud::test {

namespace {

// A port the kernel just handed out and took back; free unless someone grabs it meanwhile.
int freeLoopbackPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which asks the kernel to choose one; getsockname then reads the choice
    // back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("no free loopback port");
    close(fd);
    return ntohs(address.sin_port);
}

}  // namespace

ChildService::ChildService(const std::vector<std::string>& args, const std::filesystem::path& stderrFile)
    : port_(freeLoopbackPort()) {
    std::vector<std::string> argv = {TESSERA_CLOUD_BINARY, "--listen", "127.0.0.1:" + std::to_string(port_)};
    argv.insert(argv.end(), args.begin(), args.end());
    // These pointers borrow the strings in argv, so argv must not change or go away before the
    // spawn. exec-style calls need the closing null.
    std::vector<char*> pointers;
    for (auto& arg : argv) pointers.push_back(arg.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Appending lets a restarted child carry on in the log its predecessor wrote.
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, stderrFile.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0600);
    // posix_spawn returns the error number instead of setting errno, and takes the path as given
    // without searching PATH.
    int rc = posix_spawn(&pid_, pointers[0], &files, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) throw std::runtime_error("cannot start " + argv[0]);
    waitUntilHealthy();
}

ChildService::~ChildService() { terminate(); }

httplib::Client ChildService::client() const {
    httplib::Client client("127.0.0.1", port_);
    client.set_read_timeout(30, 0);
    return client;
}

void ChildService::waitUntilHealthy() {
    auto client = this->client();
    client.set_connection_timeout(0, 100'000);
    // 2000 rounds with a 5 ms pause make 10 s of waiting, with the time spent in requests on top.
    for (int attempt = 0; attempt < 2000; ++attempt) {
        if (auto res = client.Get("/healthz"); res && res->status == 200) return;
        int status = 0;
        // With WNOHANG the call returns 0 while the child runs. Getting pid_ back means the child
        // has been reaped, so the number is dropped before it can belong to another process.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            throw std::runtime_error("tessera-cloud exited before it answered");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));  // polling for the child to listen
    }
    throw std::runtime_error("tessera-cloud did not answer /healthz within 10 s");
}

void ChildService::reap(int signal) {
    // Guards the kill below: passing -1 there would signal every process the user may signal.
    if (pid_ <= 0) return;
    kill(pid_, signal);
    int status = 0;
    // Blocks until the child is gone, so a successor can open the same data directory straight
    // away.
    waitpid(pid_, &status, 0);
    pid_ = -1;
}

void ChildService::kill9() { reap(SIGKILL); }

void ChildService::terminate() { reap(SIGTERM); }

bool ChildService::terminateWithin(int seconds) {
    if (pid_ <= 0) return true;
    kill(pid_, SIGTERM);
    for (int tick = 0; tick < seconds * 20; ++tick) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    reap(SIGKILL);
    return false;
}

}  // namespace tessera::cloud::test
