// CloudHttpClient in a page: a page has no threads to wait on, so a job runs when it is
// submitted and its requests go out as the browser's own requests to the service (the page's
// origin, or one that answers its CORS), waited for there; what a job answers for the main
// thread still goes through the main-thread queue, so the rules see answers as on the
// desktop, at the next frame. Built instead of CloudHttpClient.cpp by the web build.
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "app/web/WebHost.h"
#include "platform/services/CloudHttpClient.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/ServiceAddress.h"

namespace tessera {

CloudHttpClient::CloudHttpClient(MainThreadQueue& mainThread) : mainThread_(mainThread) {}

// Jobs ran as they came, so none is left to finish.
CloudHttpClient::~CloudHttpClient() { stopping_ = true; }

void CloudHttpClient::Submit(Job job) {
    if (stopping_) return;
    std::function<void()> onMainThread = job();
    if (onMainThread) mainThread_.Post(std::move(onMainThread));
}

void CloudHttpClient::Work() {}

CloudHttpClient::Answer CloudHttpClient::Send(const ServiceAddress& address, const Request& request) const {
    nlohmann::json headers = nlohmann::json::array();
    for (const auto& [name, value] : request.headers) headers.push_back({name, value});
    const std::string url = address.origin() + address.basePath() + request.path;
    char* reply =
        tessera_host_http(request.method.c_str(), url.c_str(), headers.dump().c_str(), request.body.c_str());
    Answer answer;
    if (reply == nullptr) {
        answer.transportError = "the browser made no request";
        return answer;
    }
    const nlohmann::json parsed = nlohmann::json::parse(reply, nullptr, false);
    std::free(reply);
    if (!parsed.is_object()) {
        answer.transportError = "the page's answer was not understood";
        return answer;
    }
    answer.status = parsed.value("status", 0);
    answer.body = parsed.value("body", std::string());
    answer.etag = parsed.value("etag", std::string());
    answer.transportError = parsed.value("error", std::string());
    return answer;
}

}  // namespace tessera
