/*
 * Reads and writes single JSON documents, with a version check that stops one writer from silently
 * overwriting another. Open only parses and keeps the address; Get and Put copy it into a job,
 * which checks on the worker that it can be sent, sends it through the shared session and packs
 * the result. Deliver wraps that result for the main thread and discards it if the database is
 * gone. Versions are bare text to callers and quoted on the wire.
 */
#include "platform/services/HttpCloudDatabase.h"

#include <utility>

#include "platform/engine/Log.h"
#include "platform/services/CloudHttpClient.h"
#include "platform/services/CloudReply.h"
#include "platform/services/CloudSession.h"

namespace tessera {

namespace {

// The version of an ETag, "\"7\"" -> "7".
std::string VersionOf(std::string etag) {
    // The length test matters for a lone quote, which is both front and back: 1 - 2 would wrap
    // round. Anything not fully quoted, including an empty tag, is returned unchanged.
    if (etag.size() >= 2 && etag.front() == '"' && etag.back() == '"') return etag.substr(1, etag.size() - 2);
    return etag;
}

constexpr int kPreconditionFailed = 412;
constexpr int kNotFound = 404;

// Why a request cannot go out at all: no address was accepted (a failure), or the account
// signed out before its turn came (a cancellation). Nothing when it can.
std::optional<ServiceOutcome> Unsendable(const std::optional<ServiceAddress>& address,
                                         const CloudSession& session, const std::string& what) {
    // Asked on the worker when the job's turn comes, since a sign-out queued earlier may have
    // ended the session by then.
    if (!address) return ServiceOutcome::Failed("", what + ": the database has no accepted address");
    if (!session.signedIn()) return ServiceOutcome::Canceled();
    return std::nullopt;
}

// The lock is tried when the returned function runs, not when it is built, so destroying the
// database in between still silences the callback.
template <class Answer>
std::function<void()> Deliver(std::weak_ptr<HttpCloudDatabase*> self, std::function<void(const Answer&)> done,
                              Answer answer) {
    return [self = std::move(self), done = std::move(done), answer = std::move(answer)] {
        if (self.lock() && done) done(answer);
    };
}

}  // namespace

HttpCloudDatabase::HttpCloudDatabase(CloudHttpClient& http, std::shared_ptr<CloudSession> session)
    : http_(http), session_(std::move(session)), self_(std::make_shared<HttpCloudDatabase*>(this)) {}

HttpCloudDatabase::~HttpCloudDatabase() = default;

bool HttpCloudDatabase::Open(std::string_view serviceAddress) {
    std::string refusal;
    // A refused address also discards the one accepted before, so later reads and writes fail
    // until Open succeeds.
    address_ = ServiceAddress::Parse(serviceAddress, refusal);
    // Once per address: the game opens the database at every save point.
    if (!address_ && refusedAddress_ != serviceAddress) Log::Error(refusal);
    // Opening the same bad address twice logs once; a good address in between empties this, and
    // the bad one is logged again.
    refusedAddress_ = address_ ? "" : std::string(serviceAddress);
    return address_.has_value();
}

void HttpCloudDatabase::Get(std::string path, std::function<void(const Document&)> done) {
    std::weak_ptr<HttpCloudDatabase*> self = self_;
    // The address is copied now, so a later Open does not redirect requests already queued.
    http_.Submit(
        [session = session_, address = address_, path = std::move(path), done = std::move(done), self] {
            Document document;
            if (auto refused = Unsendable(address, *session, "reading " + path)) {
                document.outcome = std::move(*refused);
            } else {
                // Set for every request because the session is shared and another user of it may
                // have set a different address.
                session->SetAddress(*address);
                const auto answer = session->SendSignedIn({"GET", "/v1/db/" + path, "", {}});
                // A document that does not exist is a successful read with `exists` left false.
                // Both tests are needed: a 404 with another error code, such as for an unknown
                // route, goes on to be judged as an ordinary answer.
                if (answer.status == kNotFound && CloudReply::ErrorCode(answer) == "not_found") {
                    document.outcome = ServiceOutcome::Completed();
                } else {
                    document.outcome = CloudReply::Outcome(answer, "reading " + path);
                    document.exists = document.outcome.completed();
                    if (document.exists) {
                        document.json = answer.body;
                        document.version = VersionOf(answer.etag);
                    }
                }
            }
            return Deliver(self, done, std::move(document));
        });
}

void HttpCloudDatabase::Put(std::string path, std::string json, std::string expectedVersion,
                            std::function<void(const Written&)> done) {
    std::weak_ptr<HttpCloudDatabase*> self = self_;
    http_.Submit([session = session_, address = address_, path = std::move(path), json = std::move(json),
                  expectedVersion = std::move(expectedVersion), done = std::move(done), self] {
        Written written;
        if (auto refused = Unsendable(address, *session, "writing " + path)) {
            written.outcome = std::move(*refused);
        } else {
            // The header makes the service do the comparison. With no expected version,
            // "If-None-Match: *" lets the write through only if the document does not exist yet;
            // version 7 is sent as If-Match with the quotes put back that VersionOf took off.
            CloudHttpClient::Request request{"PUT", "/v1/db/" + path, json, {}};
            if (expectedVersion.empty())
                request.headers.emplace_back("If-None-Match", "*");
            else
                request.headers.emplace_back("If-Match", "\"" + expectedVersion + "\"");
            session->SetAddress(*address);
            const auto answer = session->SendSignedIn(std::move(request));
            written.outcome = CloudReply::Outcome(answer, "writing " + path);
            // Set beside the outcome so that callers can tell a lost race from other failures. A
            // write that was never sent leaves it alone.
            written.conflict = answer.status == kPreconditionFailed;
            written.version = VersionOf(answer.etag);
        }
        return Deliver(self, done, std::move(written));
    });
}

}  // namespace tessera
