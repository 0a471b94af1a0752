#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ICloudDatabase.h"

namespace tessera {

// The signed-in account's copy of the player record, the document at "users"/<account id>.
// Every write names the version last read or written, so two devices never write over each
// other's progress blindly: a write refused for a newer version reads that version, has it
// merged into the live record and writes the merge, a few times at most. One write is in
// flight at a time; texts saved meanwhile wait, and only the latest of them is sent.
class CloudRecord {
public:
    // Merges a newer cloud document into the live record; the text to write in its place,
    // or nothing when the document cannot be read (it is then left as it is).
    using MergeNewer = std::function<std::optional<std::string>(const ICloudDatabase::Document&)>;
    // Takes a read document into the live record; true when it could, which makes its
    // version the one the next write replaces.
    using TakeLoaded = std::function<bool(const ICloudDatabase::Document&)>;

    static constexpr int kMaxConflicts = 3;

    explicit CloudRecord(MergeNewer mergeNewer);

    // Follows another account (or none); answers of the earlier one are dropped.
    void Bind(ICloudDatabase* database, std::string accountId);
    const std::string& path() const { return path_; }

    void Load(TakeLoaded take);
    void Write(std::string json);
    // Runs `then` once no write is in flight or waiting: at once when none is.
    void WhenSettled(std::function<void()> then);

private:
    // Wraps a completion so that it runs only while the binding it was made for holds.
    template <class Answer>
    std::function<void(const Answer&)> ForThisBinding(std::function<void(const Answer&)> handle);

    void Send(std::string json);
    void Written(const ICloudDatabase::Written& written);
    void MergeAndResend(const ICloudDatabase::Document& newer);
    void Settle();

    MergeNewer mergeNewer_;
    ICloudDatabase* database_ = nullptr;
    std::string path_;
    // Empty until a version is known: the first write then only creates the document.
    std::string version_;
    bool writing_ = false;
    int conflicts_ = 0;
    std::optional<std::string> waiting_;
    std::vector<std::function<void()>> whenSettled_;
    // Replaced on every Bind: completions hold it weakly and fall silent once it is gone.
    struct Binding {};
    std::shared_ptr<Binding> binding_ = std::make_shared<Binding>();
};

}  // namespace tessera
