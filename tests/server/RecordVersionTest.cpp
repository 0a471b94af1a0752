// Record versions: ETag on every read and write, 412 on a stale If-Match.
#include <gtest/gtest.h>

#include "tests/server/TestService.h"

namespace tessera::cloud::test {
namespace {

using nlohmann::json;

// The account starts without a record in every test, so the versions expected below can be counted
// from 1.
class RecordVersionTest : public ::testing::Test {
protected:
    httplib::Result get() {
        return service_.client().Get(TestService::recordPath(ann_["accountId"]),
                                     TestService::bearer(ann_["idToken"]));
    }

    TestService service_;
    json ann_ = service_.createAccount("ann@example.com");
};

TEST_F(RecordVersionTest, TwoDevicesNeverOverwriteEachOther) {
    ASSERT_EQ(get()->status, 404);
    // If-None-Match with * means create only: it succeeds because nothing is stored yet.
    auto created = service_.putRecord(ann_, R"({"gem":20})", {{"If-None-Match", "*"}});
    ASSERT_EQ(created->status, 200);
    EXPECT_EQ(created->get_header_value("ETag"), "\"1\"");

    // Both devices read before either writes, so both hold version 1.
    auto phone = get()->get_header_value("ETag");
    auto tablet = get()->get_header_value("ETag");
    ASSERT_EQ(service_.putRecord(ann_, R"({"gem":30})", {{"If-Match", phone}})->status, 200);

    // The phone's save made version 2, so the tablet's "1" no longer matches. The 412 carries the
    // current version in both the body and the ETag.
    auto stale = service_.putRecord(ann_, R"({"gem":25})", {{"If-Match", tablet}});
    ASSERT_EQ(stale->status, 412);
    EXPECT_EQ(json::parse(stale->body)["version"], 2);
    EXPECT_EQ(json::parse(stale->body)["error"]["code"], "version_mismatch");
    EXPECT_EQ(stale->get_header_value("ETag"), "\"2\"");

    auto reloaded = get();  // the tablet loads, merges and saves again
    EXPECT_EQ(reloaded->body, R"({"gem":30})");
    auto merged = service_.putRecord(ann_, R"({"gem":30,"life":5})",
                                     {{"If-Match", reloaded->get_header_value("ETag")}});
    EXPECT_EQ(merged->status, 200);
    // Creation, the phone's save and this merge make 3; the refused write used up no number.
    EXPECT_EQ(json::parse(merged->body), (json{{"version", 3}}));
    EXPECT_EQ(get()->body, R"({"gem":30,"life":5})");
}

TEST_F(RecordVersionTest, PreconditionsOnAMissingOrPresentRecord) {
    // If-Match with * needs an existing record; a missing one is reported as version 0.
    auto mustExist = service_.putRecord(ann_, "{}", {{"If-Match", "*"}});
    EXPECT_EQ(mustExist->status, 412);
    EXPECT_EQ(json::parse(mustExist->body)["version"], 0);
    // Version 0 stands for "no record yet", so this matches and creates version 1.
    EXPECT_EQ(service_.putRecord(ann_, "{}", {{"If-Match", "\"0\""}})->status, 200);
    EXPECT_EQ(service_.putRecord(ann_, "{}", {{"If-None-Match", "*"}})->status, 412);
    EXPECT_EQ(service_.putRecord(ann_, "{}", {{"If-Match", "*"}})->status, 200);
    // The write before this one made version 2, and the weak form W/"2" is accepted as a match for
    // it.
    EXPECT_EQ(service_.putRecord(ann_, "{}", {{"If-Match", "W/\"2\""}})->status, 200);
    EXPECT_EQ(service_.putRecord(ann_, "{}")->status, 200) << "no precondition writes regardless";
    // Six writes were tried and two were refused, which leaves version 4.
    EXPECT_EQ(get()->get_header_value("ETag"), "\"4\"");
}

TEST_F(RecordVersionTest, UnreadablePreconditionsAreRefused) {
    // In turn: a tag without quotes, a negative version, If-None-Match with a version instead of
    // *, and both headers at once.
    for (const auto& header :
         {httplib::Headers{{"If-Match", "abc"}}, httplib::Headers{{"If-Match", "\"-1\""}},
          httplib::Headers{{"If-None-Match", "\"1\""}},
          httplib::Headers{{"If-Match", "\"1\""}, {"If-None-Match", "*"}}}) {
        auto res = service_.putRecord(ann_, "{}", header);
        EXPECT_EQ(res->status, 400);
        EXPECT_EQ(json::parse(res->body)["error"]["code"], "invalid_precondition");
    }
    // None of the refused writes may have created the record.
    EXPECT_EQ(get()->status, 404);
}

}  // namespace
}  // namespace tessera::cloud::test
