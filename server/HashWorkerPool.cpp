/*
 * Forks helper processes and exchanges hashing requests with them over socket pairs. `hash` and
 * `verify` build a text request; `call` borrows an idle socket, sends the frame, waits for the
 * reply and returns the socket. In the helper, `serve` repeats receiveFrame, answer and sendFrame
 * until its socket closes. Calling threads share idle_ under mutex_, and freed_ wakes those
 * waiting for a helper.
 */
#include "server/HashWorkerPool.h"

#include <sodium.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cinttypes>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "server/Argon2.h"

namespace tessera::cloud {

namespace {

// Frames are a 4-byte length and that many bytes, in both directions.
bool sendAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a vanished peer
        // into an error return instead of a SIGPIPE that would kill the process.
        ssize_t sent = send(fd, data, size, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

bool receiveAll(int fd, char* data, std::size_t size) {
    while (size > 0) {
        ssize_t got = recv(fd, data, size, 0);
        // Zero means the peer closed its end; `serve` leaves its loop on it.
        if (got <= 0) return false;
        data += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool sendFrame(int fd, const std::string& payload) {
    // The length travels in native byte order, which works because both ends run on the same
    // machine.
    auto size = static_cast<std::uint32_t>(payload.size());
    return sendAll(fd, reinterpret_cast<const char*>(&size), sizeof size) &&
           sendAll(fd, payload.data(), payload.size());
}

bool receiveFrame(int fd, std::string& payload) {
    std::uint32_t size = 0;
    // Lengths above 1 MiB are refused before the resize, so a bad length cannot cause a huge
    // allocation.
    if (!receiveAll(fd, reinterpret_cast<char*>(&size), sizeof size) || size > (1u << 20)) return false;
    payload.resize(size);
    return receiveAll(fd, payload.data(), size);
}

// Requests: "H" memoryKiB ' ' passes '\n' password, or "V" encoded '\n' password.
std::string answer(const std::string& request) {
    // Only the first newline separates, so a password may contain newlines itself. "H19456 2\npw"
    // gives head "19456 2" and password "pw"; an empty answer reports a malformed request.
    auto newline = request.find('\n');
    if (request.empty() || newline == std::string::npos) return "";
    std::string head = request.substr(1, newline - 1);
    std::string password = request.substr(newline + 1);
    if (request[0] == 'V') return Argon2::verify(head, password) ? "1" : "0";
    HashCost cost;
    if (std::sscanf(head.c_str(), "%zu %" SCNu64, &cost.memoryKiB, &cost.passes) != 2) return "";
    return Argon2::hash(cost, password);
}

[[noreturn]] void serve(int fd, pid_t parent) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);   // a crashed service leaves no helpers behind
    if (getppid() != parent) _exit(0);  // it died before the line above took effect
    std::string request;
    while (receiveFrame(fd, request)) {
        std::string reply = answer(request);
        // The buffer held the password, so it is overwritten before the reply goes out.
        sodium_memzero(request.data(), request.size());
        if (!sendFrame(fd, reply)) break;
    }
    _exit(0);
}

}  // namespace

std::unique_ptr<HashWorkerPool> HashWorkerPool::start(std::size_t workers) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium failed to initialise");
    std::vector<int> sockets;
    pid_t parent = getpid();
    for (std::size_t i = 0; i < workers; ++i) {
        int pair[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
            throw std::runtime_error("socketpair failed: " + std::string(std::strerror(errno)));
        pid_t pid = fork();
        if (pid < 0) throw std::runtime_error("fork failed: " + std::string(std::strerror(errno)));
        if (pid == 0) {
            close(pair[0]);
            // The fork copied the service's ends of the earlier helpers' sockets. If they stayed
            // open here, those helpers would see no end of file while this one lives.
            for (int other : sockets) close(other);
            serve(pair[1], parent);
        }
        // With this copy still open, the death of the helper would not show up as end of file.
        close(pair[1]);
        sockets.push_back(pair[0]);
    }
    return std::unique_ptr<HashWorkerPool>(new HashWorkerPool(std::move(sockets)));
}

HashWorkerPool::HashWorkerPool(std::vector<int> sockets) : idle_(std::move(sockets)), total_(idle_.size()) {}

HashWorkerPool::~HashWorkerPool() {
    std::unique_lock lock(mutex_);
    // Waits for calls in progress to return their sockets, so none is closed in mid-exchange.
    freed_.wait(lock, [this] { return idle_.size() == total_; });
    for (int fd : idle_) close(fd);  // end of file: each helper exits
}

std::string HashWorkerPool::call(const std::string& request) {
    int fd = -1;
    {
        // The lock covers only the choice of a socket; the exchange runs without it, so other
        // threads can use other helpers meanwhile.
        std::unique_lock lock(mutex_);
        freed_.wait(lock, [this] { return !idle_.empty(); });
        fd = idle_.back();
        idle_.pop_back();
    }
    std::string reply;
    bool answered = sendFrame(fd, request) && receiveFrame(fd, reply);
    {
        std::lock_guard lock(mutex_);
        // Done before the outcome is checked: the destructor waits until total_ sockets are idle
        // and would hang if a failed call kept one.
        idle_.push_back(fd);
    }
    freed_.notify_one();
    if (!answered) throw std::runtime_error("a password-hashing helper process died");
    return reply;
}

std::string HashWorkerPool::hash(const HashCost& cost, const std::string& password) {
    return call("H" + std::to_string(cost.memoryKiB) + " " + std::to_string(cost.passes) + "\n" + password);
}

bool HashWorkerPool::verify(const std::string& encoded, const std::string& password) {
    return call("V" + encoded + "\n" + password) == "1";
}

}  // namespace tessera::cloud
