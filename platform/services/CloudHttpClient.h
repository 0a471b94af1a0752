#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tessera {

class MainThreadQueue;
class ServiceAddress;

// Talks to the cloud service on a worker thread of its own, so the main thread never waits
// on the network. Work is a job run on the worker, which may send several requests one
// after another, and answers with the part to run on the main thread; that part goes
// through the main-thread queue. Jobs run one at a time, in the order they were submitted.
class CloudHttpClient {
public:
    struct Request {
        std::string method;
        // Below the address's base path: "/v1/sessions".
        std::string path;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
    };
    struct Answer {
        // 0 when no answer came (no connection, a time-out, a refused certificate).
        int status = 0;
        std::string body;
        std::string etag;
        std::string transportError;
        bool answered() const { return status != 0; }
        bool succeeded() const { return status >= 200 && status < 300; }
    };
    using Job = std::function<std::function<void()>()>;

    // Every request gives up after these: no answer is as good as a failure to the game.
    static constexpr int kConnectSeconds = 5;
    static constexpr int kReadSeconds = 15;
    static constexpr int kWriteSeconds = 15;

    explicit CloudHttpClient(MainThreadQueue& mainThread);
    // Runs the jobs already submitted (the save made at quit is among them), each bounded by
    // the time-outs; what they answer for the main thread is still posted, but a world that
    // is gone never drains it.
    ~CloudHttpClient();
    CloudHttpClient(const CloudHttpClient&) = delete;
    CloudHttpClient& operator=(const CloudHttpClient&) = delete;

    void Submit(Job job);
    // On the worker thread only, inside a job.
    Answer Send(const ServiceAddress& address, const Request& request) const;

private:
    void Work();

    MainThreadQueue& mainThread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace tessera
