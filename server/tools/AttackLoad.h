#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

namespace tessera::cloud::tools {

// What an attacker with no account does to the service, from many loopback addresses at once:
// connections that trickle their headers a line at a time (reopened whenever the service cuts
// them), connections that made one request and then sit idle, and a stream of requests built
// to hurt (a gzip bomb, oversized headers, bad UTF-8, a bad Content-Length). Loopback only;
// it runs until stop() and is bounded by its counts.
class AttackLoad {
public:
    struct Counts {
        std::size_t slow = 1000;
        std::size_t idle = 1000;
    };
    struct Tally {
        std::size_t slowOpen = 0;
        std::size_t idleOpen = 0;
        std::size_t slowReopened = 0;
        std::size_t hostileSent = 0;
        std::size_t hostileRefused = 0;  // answered 4xx, as they should be
    };

    AttackLoad(int port, Counts counts);
    AttackLoad(const AttackLoad&) = delete;
    AttackLoad& operator=(const AttackLoad&) = delete;
    ~AttackLoad();

    void start();  // opens the connections, then keeps them up in the background
    void stop();
    Tally tally() const;  // once stopped

private:
    void trickle();
    void hostile();
    int open(std::size_t index);  // a connection from 127.0.(1 + index / 100).(1 + index % 100)

    int port_;
    Counts counts_;
    std::vector<int> slow_;
    std::vector<int> idle_;
    std::atomic<bool> stopping_{false};
    std::atomic<std::size_t> reopened_{0};
    std::atomic<std::size_t> hostileSent_{0};
    std::atomic<std::size_t> hostileRefused_{0};
    std::thread trickler_;
    std::thread hostile_;
};

}  // namespace tessera::cloud::tools
