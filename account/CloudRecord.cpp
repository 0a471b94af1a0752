#include "account/CloudRecord.h"

#include <utility>

#include "account/ServiceErrorText.h"
#include "platform/engine/Log.h"

namespace tessera {

CloudRecord::CloudRecord(MergeNewer mergeNewer) : mergeNewer_(std::move(mergeNewer)) {}

void CloudRecord::Bind(ICloudDatabase* database, std::string accountId) {
    database_ = database;
    path_ = accountId.empty() ? "" : "users/" + accountId;
    version_.clear();
    writing_ = false;
    conflicts_ = 0;
    waiting_.reset();
    binding_ = std::make_shared<Binding>();
    // Answers of the earlier binding no longer arrive, so callers held by WhenSettled are released
    // here.
    Settle();
}

template <class Answer>
std::function<void(const Answer&)> CloudRecord::ForThisBinding(std::function<void(const Answer&)> handle) {
    // binding_ is the one strong owner, so a Bind or the end of this object expires the pointer;
    // that is what lets the handlers capture `this`.
    std::weak_ptr<Binding> binding = binding_;
    return [binding, handle = std::move(handle)](const Answer& answer) {
        if (binding.expired()) return;
        handle(answer);
    };
}

void CloudRecord::Load(TakeLoaded take) {
    if (!database_ || path_.empty()) return;
    database_->Get(path_, ForThisBinding<ICloudDatabase::Document>(
                              [this, take = std::move(take)](const ICloudDatabase::Document& document) {
                                  if (take(document)) version_ = document.version;
                              }));
}

void CloudRecord::Write(std::string json) {
    if (!database_ || path_.empty()) return;
    if (writing_) {
        waiting_ = std::move(json);
        return;
    }
    // Every text is the whole live record, so one held back by a failure is contained in this
    // newer one: sending it afterwards would put an older record over a newer.
    waiting_.reset();
    conflicts_ = 0;
    Send(std::move(json));
}

void CloudRecord::WhenSettled(std::function<void()> then) {
    if (!writing_) {
        then();
        return;
    }
    whenSettled_.push_back(std::move(then));
}

void CloudRecord::Send(std::string json) {
    // Set before Put, so that an answer given inside the call can still clear it.
    writing_ = true;
    database_->Put(path_, std::move(json), version_,
                   ForThisBinding<ICloudDatabase::Written>(
                       [this](const ICloudDatabase::Written& written) { Written(written); }));
}

void CloudRecord::Written(const ICloudDatabase::Written& written) {
    if (written.conflict) {
        // The refused write's version stays: the newer copy's version is taken only once that
        // copy has been read and merged, so nothing ever writes over a copy it has not seen.
        if (++conflicts_ > kMaxConflicts) {
            Log::Error("Cloud Save of " + path_ + " gave up after " + std::to_string(kMaxConflicts) +
                       " newer copies in a row; the cloud copy stays as it is until the next save point");
            Settle();
            return;
        }
        Log::Warning("Cloud Save of " + path_ + " met a newer cloud copy (version " + written.version +
                     "); merging it and saving again");
        database_->Get(path_, ForThisBinding<ICloudDatabase::Document>(
                                  [this](const ICloudDatabase::Document& newer) { MergeAndResend(newer); }));
        return;
    }
    if (written.outcome.completed()) {
        version_ = written.version;
    } else {
        Log::Error("Cloud Save of " + path_ + " failed (" + ServiceErrorText::Joined(written.outcome) +
                   "); the next save point writes the record again");
    }
    if (waiting_) {
        std::string json = std::move(*waiting_);
        waiting_.reset();
        conflicts_ = 0;
        Send(std::move(json));
        return;
    }
    Settle();
}

void CloudRecord::MergeAndResend(const ICloudDatabase::Document& newer) {
    if (!newer.outcome.completed()) {
        Log::Error("Cloud Save of " + path_ + " could not read the newer cloud copy (" +
                   ServiceErrorText::Joined(newer.outcome) +
                   "); it stays as it is until the next save point");
        Settle();
        return;
    }
    std::optional<std::string> merged = mergeNewer_(newer);
    if (!merged) {
        Settle();
        return;
    }
    // The read may return a later version than the refusal named; the resend must name the one
    // that was merged.
    version_ = newer.version;
    // The merge was made from the live record, so it holds whatever was waiting too.
    waiting_.reset();
    Send(std::move(*merged));
}

void CloudRecord::Settle() {
    writing_ = false;
    // Moved out first, so a callback that writes and calls WhenSettled again adds to a fresh list,
    // not to the one being walked.
    std::vector<std::function<void()>> then = std::move(whenSettled_);
    whenSettled_.clear();
    for (const auto& run : then) run();
}

}  // namespace tessera
