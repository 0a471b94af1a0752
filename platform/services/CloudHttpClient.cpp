/*
 * Runs submitted jobs on one worker thread and performs their HTTP requests. Submit appends a job
 * under the mutex and wakes Work, which runs it and posts the function it returns to the
 * main-thread queue. The mutex guards jobs_ and stopping_.
 */
#include "platform/services/CloudHttpClient.h"

#include <httplib.h>

#include "platform/services/MainThreadQueue.h"
#include "platform/services/ServiceAddress.h"

namespace tessera {

// The thread starts in the initializer list and uses the mutex, condition variable and job queue
// at once, so worker_ must stay the last member declared.
CloudHttpClient::CloudHttpClient(MainThreadQueue& mainThread)
    : mainThread_(mainThread), worker_([this] { Work(); }) {}

CloudHttpClient::~CloudHttpClient() {
    {
        // Without the lock the worker could find the flag unset, miss the notification and then
        // sleep forever, blocking the join.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void CloudHttpClient::Submit(Job job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void CloudHttpClient::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Being woken with no jobs means stopping_ is set. With two jobs left at that moment,
            // both still run before the loop ends.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs outside the lock, so Submit does not wait for a slow request.
        std::function<void()> onMainThread = job();
        if (onMainThread) mainThread_.Post(std::move(onMainThread));
    }
}

CloudHttpClient::Answer CloudHttpClient::Send(const ServiceAddress& address, const Request& request) const {
    httplib::Client client(address.origin());
    client.set_connection_timeout(kConnectSeconds, 0);
    client.set_read_timeout(kReadSeconds, 0);
    client.set_write_timeout(kWriteSeconds, 0);
    client.enable_server_certificate_verification(true);
    httplib::Headers headers(request.headers.begin(), request.headers.end());
    const std::string path = address.basePath() + request.path;
    constexpr const char* kJson = "application/json";
    // A method not listed here sends nothing and ends as a transport error with status 0.
    httplib::Result result = request.method == "GET"      ? client.Get(path, headers)
                             : request.method == "POST"   ? client.Post(path, headers, request.body, kJson)
                             : request.method == "PUT"    ? client.Put(path, headers, request.body, kJson)
                             : request.method == "PATCH"  ? client.Patch(path, headers, request.body, kJson)
                             : request.method == "DELETE" ? client.Delete(path, headers)
                                                          : httplib::Result(nullptr, httplib::Error::Unknown);
    Answer answer;
    if (!result) {
        answer.transportError = httplib::to_string(result.error());
        return answer;
    }
    answer.status = result->status;
    answer.body = result->body;
    answer.etag = result->get_header_value("ETag");
    return answer;
}

}  // namespace tessera
