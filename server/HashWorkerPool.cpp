/*
 * Hands hashing work to separate processes over socket pairs. The pool forks a spawner, then sends
 * it one byte for each helper wanted and gets the helper's pid and socket back. A call moves a
 * helper from idle_ to busy_ under mutex_, exchanges one request and one reply with the lock
 * released, and then returns the helper to idle_ or drops it for a replacement. Shutdown works by
 * end of file: closing a helper's socket ends that helper, closing the control socket ends the
 * spawner.
 */
#include "server/HashWorkerPool.h"

#include <sodium.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "server/Argon2.h"
#include "server/HashingUnavailable.h"

namespace tessera::cloud {

namespace {

// Frames are a 4-byte length and that many bytes, in both directions.
bool sendAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // The kernel may take only part of the data, so the loop sends the rest. MSG_NOSIGNAL
        // makes a dead peer an error here instead of a SIGPIPE that would end the process.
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
        if (got <= 0) return false;
        data += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool sendFrame(int fd, const std::string& payload) {
    // The length travels in the machine's own byte order, which is enough because both ends run on
    // the same host.
    auto size = static_cast<std::uint32_t>(payload.size());
    return sendAll(fd, reinterpret_cast<const char*>(&size), sizeof size) &&
           sendAll(fd, payload.data(), payload.size());
}

bool receiveFrame(int fd, std::string& payload) {
    std::uint32_t size = 0;
    // The length is checked before memory is sized for it; 1u << 20 is 1048576 bytes, and a frame
    // of exactly that size still passes.
    if (!receiveAll(fd, reinterpret_cast<char*>(&size), sizeof size) || size > (1u << 20)) return false;
    payload.resize(size);
    return receiveAll(fd, payload.data(), size);
}

// Requests: "H" memoryKiB ' ' passes '\n' password, or "V" encoded '\n' password.
std::string answer(const std::string& request) {
    // Only the first newline separates, so a password may contain newlines itself. "H19456 2\npw"
    // gives the head "19456 2" and the password "pw".
    auto newline = request.find('\n');
    if (request.empty() || newline == std::string::npos) return "";
    std::string head = request.substr(1, newline - 1);
    std::string password = request.substr(newline + 1);
    if (request[0] == 'V') return Argon2::verify(head, password) ? "1" : "0";
    HashCost cost;
    if (std::sscanf(head.c_str(), "%zu %" SCNu64, &cost.memoryKiB, &cost.passes) != 2) return "";
    return Argon2::hash(cost, password);
}

// Ends this process with the one that forked it, and at once if that one is already gone.
void dieWithParent(pid_t parent) {
    // The signal is requested before the parent is checked. In the other order a parent that died
    // between the two steps would go unnoticed and this process would live on.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(0);
}

[[noreturn]] void serve(int fd, pid_t parent) {
    dieWithParent(parent);
    std::string request;
    while (receiveFrame(fd, request)) {
        std::string reply = answer(request);
        // Wipes the password from this buffer before the reply goes out and the buffer is reused
        // for the next request.
        sodium_memzero(request.data(), request.size());
        if (!sendFrame(fd, reply)) break;
    }
    _exit(0);
}

// The spawner's reply to each byte it is sent: a helper's pid, and its socket as SCM_RIGHTS.
struct HelperMessage {
    pid_t pid = -1;
    iovec data{&pid, sizeof pid};
    alignas(cmsghdr) char space[CMSG_SPACE(sizeof(int))]{};
    msghdr message{};

    HelperMessage() {
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        message.msg_control = space;
        message.msg_controllen = sizeof space;
    }
    // The message holds pointers to its own pid and space, so a copy would point into the object
    // it came from.
    HelperMessage(const HelperMessage&) = delete;
    HelperMessage& operator=(const HelperMessage&) = delete;
};

bool sendHelper(int control, int socket, pid_t pid) {
    HelperMessage m;
    m.pid = pid;
    cmsghdr* header = CMSG_FIRSTHDR(&m.message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof(int));
    // The kernel gives the receiver a descriptor of its own for the same socket, so the sender can
    // close its copy once the message is sent.
    std::memcpy(CMSG_DATA(header), &socket, sizeof(int));
    return sendmsg(control, &m.message, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof m.pid);
}

bool receiveHelper(int control, int& socket, pid_t& pid) {
    HelperMessage m;
    if (recvmsg(control, &m.message, MSG_CMSG_CLOEXEC) != static_cast<ssize_t>(sizeof m.pid)) return false;
    cmsghdr* header = CMSG_FIRSTHDR(&m.message);
    if (!header || header->cmsg_type != SCM_RIGHTS) return false;
    std::memcpy(&socket, CMSG_DATA(header), sizeof(int));
    pid = m.pid;
    if (pid > 0) return true;
    close(socket);  // the spawner could not fork
    return false;
}

[[noreturn]] void runSpawner(int control, pid_t service) {
    dieWithParent(service);
    std::signal(SIGCHLD, SIG_IGN);  // helpers that end are reaped by the kernel
    // Read before the fork, so that the child can compare it with its parent's pid.
    pid_t self = getpid();
    char wanted = 0;
    while (recv(control, &wanted, 1, 0) == 1) {
        int pair[2];
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
            // The message has to carry some descriptor, so the control socket fills the place; the
            // receiver closes what it got on seeing pid -1.
            sendHelper(control, control, -1);
            continue;
        }
        pid_t pid = fork();
        if (pid == 0) {
            close(control);
            // If the helper kept this end open it would never see end of file when the service
            // closes its own.
            close(pair[0]);
            serve(pair[1], self);
        }
        // With this copy closed, the helper holds the only one, and its death reaches the service
        // as end of file.
        close(pair[1]);
        if (pid < 0 || !sendHelper(control, pair[0], pid)) {
            close(pair[0]);
            if (pid < 0) continue;
            break;
        }
        // Helpers forked later would otherwise inherit this end and keep the connection open after
        // the service closed it.
        close(pair[0]);
    }
    _exit(0);
}

}  // namespace

std::unique_ptr<HashWorkerPool> HashWorkerPool::start(std::size_t workers) {
    // Done before any fork, so the spawner and its helpers inherit a library that is ready. A
    // result of 1 means it was initialised already and is no failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium failed to initialise");
    int pair[2];
    // SOCK_SEQPACKET keeps message boundaries, so each request byte and each helper message
    // arrives whole.
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0)
        throw std::runtime_error("socketpair failed: " + std::string(std::strerror(errno)));
    pid_t service = getpid();
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed: " + std::string(std::strerror(errno)));
    if (pid == 0) {
        close(pair[0]);
        runSpawner(pair[1], service);
    }
    close(pair[1]);
    // From here the pool owns the socket and the spawner, so its destructor cleans up when a
    // helper cannot be started below.
    std::unique_ptr<HashWorkerPool> pool(new HashWorkerPool(pair[0], pid));
    for (std::size_t i = 0; i < workers; ++i)
        if (!pool->spawn()) throw std::runtime_error("cannot start a password-hashing helper");
    return pool;
}

HashWorkerPool::HashWorkerPool(int spawner, pid_t spawnerPid) : spawner_(spawner), spawnerPid_(spawnerPid) {}

HashWorkerPool::~HashWorkerPool() {
    {
        std::unique_lock lock(mutex_);
        // Calls in progress finish first, since their threads still use the helpers' sockets.
        freed_.wait(lock, [this] { return busy_.empty(); });
        for (const auto& helper : idle_) close(helper.socket);  // end of file: each helper exits
    }
    // Must come before waitpid: the spawner leaves its loop only when this socket closes.
    close(spawner_);
    waitpid(spawnerPid_, nullptr, 0);
}

bool HashWorkerPool::spawn() {
    Helper helper{-1, -1};
    {
        // One exchange at a time on the control socket, or two callers could receive each other's
        // helper. mutex_ stays free meanwhile, so other threads go on hashing.
        std::lock_guard lock(spawnMutex_);
        char want = 1;
        if (send(spawner_, &want, 1, MSG_NOSIGNAL) != 1 ||
            !receiveHelper(spawner_, helper.socket, helper.pid))
            return false;
    }
    {
        std::lock_guard lock(mutex_);
        idle_.push_back(helper);
    }
    freed_.notify_one();
    return true;
}

std::optional<std::string> HashWorkerPool::callOnce(const Helper& helper, const std::string& request) {
    std::string reply;
    if (sendFrame(helper.socket, request) && receiveFrame(helper.socket, reply)) return reply;
    return std::nullopt;
}

std::string HashWorkerPool::call(const std::string& request) {
    // A helper that died takes the request with it: it is replaced, and the request goes to
    // whichever helper is free next, once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Helper helper{};
        {
            std::unique_lock lock(mutex_);
            freed_.wait(lock, [this] { return !idle_.empty() || busy_.empty(); });
            if (idle_.empty()) break;  // none left at all
            helper = idle_.back();
            idle_.pop_back();
            busy_.push_back(helper);
        }
        auto reply = callOnce(helper, request);
        {
            std::lock_guard lock(mutex_);
            // The socket number identifies the helper and is unique only while it is open, so the
            // entry is removed before the close below frees the number for reuse.
            std::erase_if(busy_, [&](const Helper& h) { return h.socket == helper.socket; });
            if (reply) idle_.push_back(helper);
        }
        // Callers waiting for a helper and the destructor waiting for busy_ to empty share this
        // condition, so waking a single one could wake the wrong one.
        freed_.notify_all();
        if (reply) return *reply;
        close(helper.socket);
        spawn();
    }
    throw HashingUnavailable("no password-hashing helper answered");
}

std::string HashWorkerPool::hash(const HashCost& cost, const std::string& password) {
    return call("H" + std::to_string(cost.memoryKiB) + " " + std::to_string(cost.passes) + "\n" + password);
}

bool HashWorkerPool::verify(const std::string& encoded, const std::string& password) {
    // The encoded hash must hold no newline, as the helper splits at the first one. An empty reply
    // to a malformed request counts as false.
    return call("V" + encoded + "\n" + password) == "1";
}

bool HashWorkerPool::healthy() {
    std::lock_guard lock(mutex_);
    return !idle_.empty() || !busy_.empty();
}

std::vector<pid_t> HashWorkerPool::helperProcesses() {
    std::lock_guard lock(mutex_);
    std::vector<pid_t> pids;
    for (const auto& h : idle_) pids.push_back(h.pid);
    for (const auto& h : busy_) pids.push_back(h.pid);
    return pids;
}

}  // namespace tessera::cloud
