#include "server/tools/AttackLoad.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <string>

namespace tessera::cloud::tools {

namespace {

constexpr auto kTrickleEvery = std::chrono::milliseconds(1000);
constexpr std::size_t kMaxHostileRequests = 100'000;

bool sendAll(int fd, const std::string& bytes) {
    return fd >= 0 &&
           send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

// The status of the answer, or 0 when none came within a second.
int statusOf(int fd) {
    char buffer[512];
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 1000) != 1) return 0;
    ssize_t n = recv(fd, buffer, sizeof buffer - 1, 0);
    if (n < 12) return 0;
    buffer[n] = '\0';
    return std::atoi(buffer + 9);
}

// A real gzip bomb: 64 MiB of zeros packed into about 64 KiB. A service that unpacked
// request bodies would hold the 64 MiB.
std::string gzipBomb() {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    std::string zeros(1 << 20, '\0');
    std::string packed(128 * 1024, '\0');
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    for (int mib = 0; mib < 64; ++mib) {
        stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(zeros.size());
        deflate(&stream, mib == 63 ? Z_FINISH : Z_NO_FLUSH);
    }
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

std::vector<std::string> hostileRequests() {
    const std::string bomb = gzipBomb();
    std::string hugeHeaders = "GET /healthz HTTP/1.1\r\nHost: x\r\n";
    for (int i = 0; i < 2000; ++i)
        hugeHeaders += "X-Pad-" + std::to_string(i) + ": " + std::string(100, 'p') + "\r\n";
    const std::string badText =
        "{\"email\":\"\xff\xfe@example.com\",\"password\":\"\xc0\xaf\xc0\xaf\xc0\xaf\xc0\xaf\"}";
    return {
        "POST /v1/sessions HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Encoding: "
        "gzip\r\n"
        "Content-Length: " +
            std::to_string(bomb.size()) + "\r\n\r\n" + bomb,
        hugeHeaders + "\r\n",
        "POST /v1/sessions HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: " +
            std::to_string(badText.size()) + "\r\n\r\n" + badText,
        "POST /v1/accounts HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\nContent-Length: 500\r\n\r\n{}",
        "POST /v1/sessions HTTP/1.1\r\nHost: x\r\nContent-Length: 12\r\n\r\n{\"a\":1e400}",
    };
}

}  // namespace

AttackLoad::AttackLoad(int port, Counts counts) : port_(port), counts_(counts) {}

AttackLoad::~AttackLoad() {
    stop();
    for (int fd : slow_)
        if (fd >= 0) close(fd);
    for (int fd : idle_)
        if (fd >= 0) close(fd);
}

int AttackLoad::open(std::size_t index) {
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl((127u << 24) | ((1u + static_cast<unsigned>(index / 100)) << 8) |
                                  (1u + static_cast<unsigned>(index % 100)));
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(port_));
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval patience{1, 0};  // a service whose listen queue is full is not waited for
    if (fd >= 0) setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        if (fd >= 0) close(fd);
        return -1;
    }
    return fd;
}

void AttackLoad::start() {
    for (std::size_t i = 0; i < counts_.idle; ++i) {
        int fd = open(i);
        // One whole request, its answer left unread; then the connection is kept alive and never
        // used again.
        sendAll(fd, "GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n");
        idle_.push_back(fd);
    }
    for (std::size_t i = 0; i < counts_.slow; ++i) {
        int fd = open(counts_.idle + i);
        sendAll(fd, "POST /v1/sessions HTTP/1.1\r\nHost: x\r\n");
        slow_.push_back(fd);
    }
    trickler_ = std::thread([this] { trickle(); });
    hostile_ = std::thread([this] { hostile(); });
}

void AttackLoad::trickle() {
    for (std::size_t round = 0; !stopping_; ++round) {
        auto next = std::chrono::steady_clock::now() + kTrickleEvery;
        for (std::size_t i = 0; i < slow_.size() && !stopping_; ++i) {
            if (sendAll(slow_[i], "X-Slow-" + std::to_string(round) + ": 1\r\n")) continue;
            if (slow_[i] >= 0) close(slow_[i]);
            slow_[i] = open(counts_.idle + i);
            if (sendAll(slow_[i], "POST /v1/sessions HTTP/1.1\r\nHost: x\r\n")) ++reopened_;
        }
        while (!stopping_ && std::chrono::steady_clock::now() < next)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void AttackLoad::hostile() {
    const auto requests = hostileRequests();
    for (std::size_t n = 0; n < kMaxHostileRequests && !stopping_; ++n) {
        int fd = open(counts_.idle + counts_.slow + n % 50);
        if (sendAll(fd, requests[n % requests.size()])) {
            ++hostileSent_;
            int status = statusOf(fd);
            if (status >= 400 && status < 500) ++hostileRefused_;
        }
        if (fd >= 0) close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void AttackLoad::stop() {
    stopping_ = true;
    if (trickler_.joinable()) trickler_.join();
    if (hostile_.joinable()) hostile_.join();
}

AttackLoad::Tally AttackLoad::tally() const {
    Tally t;
    for (int fd : slow_) t.slowOpen += fd >= 0 ? 1 : 0;
    for (int fd : idle_) t.idleOpen += fd >= 0 ? 1 : 0;
    t.slowReopened = reopened_;
    t.hostileSent = hostileSent_;
    t.hostileRefused = hostileRefused_;
    return t;
}

}  // namespace tessera::cloud::tools
