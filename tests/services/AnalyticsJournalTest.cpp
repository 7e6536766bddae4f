/*
 * Checks the journal that analytics calls are written to, both as a writer and as a reader. The
 * writing half drives the service through the hub and compares three results of a call: the file's
 * bytes, the answer in the call log and the engine's error log. The reading half needs no world:
 * it lays down files by hand and reads them back with ReadLast, Describe and Time. In the writing
 * tests the cloud has to be made ready before a call can reach the file, and the clock is fixed
 * first so that the time in each line is known.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsJournal.h"
#include "tests/services/ServicesTestSupport.h"

namespace services {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Opens in binary so that the comparison sees the line breaks exactly as they were written. A file
// that cannot be opened gives an empty string rather than a failure.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed at the
// end of the statement and the text is on disk before a test reads it.
void WriteAll(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// A data folder whose cloud is ready; the wall clock stands at 2024-05-01 09:30:00.25 UTC.
class AnalyticsJournalTest : public testing::RunsTest {
protected:
    // The base SetUp has to run first, since the world and the folder used below come from it.
    void SetUp() override {
        RunsTest::SetUp();
        world->clock().SetUtcNow(
            engine::DateTime(2024, 5, 1, 9, 30, 0, 250, engine::DateTimeKind::Utc));
        // The path is asked of the journal class itself, so the tests follow the writer if the
        // file's name changes.
        journal = AnalyticsJournal::FileIn(dir);
    }
    // The dependency check answers in a later frame, so one frame is stepped before readiness is
    // tested. The ASSERT leaves only this helper when it fails; the calling test carries on.
    void Ready() {
        hub->analytics().CheckAndFixDependencies(nullptr, nullptr);
        Frames(1);
        ASSERT_TRUE(hub->analytics().cloudReady());
    }

    fs::path journal;
};

// Covers the three kinds of line (event, user property, user id) plus an event without parameters,
// in one file, so that their order is checked along with their form.
TEST_F(AnalyticsJournalTest, WhatTheCloudTakesIsOneLineEachInOrder) {
    Ready();
    IAnalytics& cloud = hub->analytics();
    // The parameters are not in alphabetical order, so the expected text also shows that they are
    // written in the order given. The literal picks the kind: 100.0 is a double and 3LL an
    // integer.
    cloud.LogEvent("vantor_earn_currency", {{"position", std::string("completequest")},
                                            {"volume", 100.0},
                                            {"count", 3LL},
                                            {"total", 0.06}});
    cloud.SetUserProperty("level_reach", "2");
    cloud.SetUserId("3f2b8c1e-9a4d-4c7e-b1f0-5d6e7a8b9c0d");
    cloud.LogEvent("Switch_Role_Show", {});

    // The clock's 250 milliseconds come out as .25, without a trailing zero, and Z marks the time
    // as UTC.
    const std::string time = R"({"time":"2024-05-01T09:30:00.25Z",)";
    // Compares the whole file, so an extra line, a changed order or a missing break after the last
    // line fails as well.
    EXPECT_EQ(ReadAll(journal),
              time +
                  R"("name":"vantor_earn_currency","parameters":{"position":"completequest",)"
                  R"("volume":100.0,"count":3,"total":0.06}})"
                  "\n" +
                  time + R"("userProperty":"level_reach","value":"2"})" + "\n" + time +
                  R"("userId":"3f2b8c1e-9a4d-4c7e-b1f0-5d6e7a8b9c0d"})" + "\n" + time +
                  R"("name":"Switch_Role_Show","parameters":{}})" + "\n");

    // Read back, the values keep their kinds: a double stays a double, a count an integer.
    const Lines lines = AnalyticsJournal::ReadLast(journal, 4);
    // Has to stop the test on a mismatch, because lines[0] is indexed next.
    ASSERT_EQ(lines.size(), 4u);
    const engine::Json event = *engine::ParseJson(lines[0]);
    EXPECT_TRUE(event["parameters"]["volume"].is_number_float());
    EXPECT_TRUE(event["parameters"]["count"].is_number_integer());
    EXPECT_TRUE(event["parameters"]["position"].is_string());

    EXPECT_EQ(AnswerOf("analytics", "LogEvent"), "sent");
    // The id is in the journal, which the cloud would hold; the log names only its length.
    EXPECT_EQ(hub->log().Of("analytics", "SetUserId").back()->arguments, "an id of 36 characters");
}

// One call that must leave no journal behind. Either the cloud is not ready (ready false), or it
// is ready and the settings make the call itself fail (failingCall set).
struct RefusedCase {
    const char* name;
    bool ready;
    const char* failingCall;  // a call the settings fail; none when null
    // A plain function pointer, so the lambdas in the table cannot capture anything; what they
    // need comes in through the parameter.
    void (*call)(IAnalytics&);
    const char* callName;
    const char* answer;
};

const RefusedCase kRefused[] = {
    {"EventBeforeTheCloud", false, nullptr, [](IAnalytics& a) { a.LogEvent("early", {}); },
     "LogEvent", "refused: the cloud platform is not ready"},
    {"UserPropertyBeforeTheCloud", false, nullptr,
     [](IAnalytics& a) { a.SetUserProperty("level_reach", "1"); }, "SetUserProperty",
     "refused: the cloud platform is not ready"},
    {"UserIdBeforeTheCloud", false, nullptr, [](IAnalytics& a) { a.SetUserId("id"); }, "SetUserId",
     "refused: the cloud platform is not ready"},
    {"FailingEvent", true, "LogEvent", [](IAnalytics& a) { a.LogEvent("lost", {}); }, "LogEvent",
     "failed: down"},
    {"FailingUserProperty", true, "SetUserProperty",
     [](IAnalytics& a) { a.SetUserProperty("user_type", "default"); }, "SetUserProperty",
     "failed: down"},
};

// Joins the journal fixture to the table, so each row starts with its own folder and can check
// that no file appears.
class RefusedTest : public AnalyticsJournalTest,
                    public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedTest, WritesNothing) {
    ServiceSettings settings = testing::QuickSettings(0.25);
    if (GetParam().failingCall) {
        // Taken by reference so that both changes land in the settings handed to the hub below.
        CallSettings& fails = settings.analytics.calls[GetParam().failingCall];
        fails.succeed = false;
        fails.error = "down";
    }
    // The settings go in before Ready() and the call. The rows fail only LogEvent or
    // SetUserProperty, not the dependency check, so Ready() still succeeds with them.
    hub->SetSettings(settings);
    if (GetParam().ready) Ready();
    GetParam().call(hub->analytics());
    EXPECT_EQ(AnswerOf("analytics", GetParam().callName), GetParam().answer);
    // Not even an empty file may appear: a refused or failed call must not open the journal at
    // all.
    EXPECT_FALSE(fs::exists(journal));
}

// The row's name becomes part of the test's name, so names must be unique and hold only characters
// that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Analytics, RefusedTest, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsJournalTest, AnUnwritableJournalIsReportedOnceAndTheGameGoesOn) {
    fs::create_directories(journal);  // a folder where the file should be: no write can work
    Ready();
    hub->analytics().LogEvent("first", {});
    hub->analytics().SetUserProperty("level_reach", "2");
    hub->analytics().LogEvent("second", {});

    // The reason is the system's own text for opening a directory as a file, so it is tied to
    // platforms that word it this way.
    const std::string note = "; not written to analytics.jsonl: Is a directory";
    // Index 0 is the first event, while AnswerOf below gives the second one. Both carry the note:
    // the call log repeats it for each call, and only the engine's log is held to one error.
    EXPECT_EQ(hub->log().Of("analytics", "LogEvent")[0]->answer, "sent" + note);
    EXPECT_EQ(AnswerOf("analytics", "SetUserProperty"), "set" + note);
    EXPECT_EQ(AnswerOf("analytics", "LogEvent"), "sent" + note);
    // Three writes fail in this test, yet one error is expected. The loop also requires any error
    // found to be the journal's, so an unrelated one cannot make up the count.
    int errors = 0;
    for (const engine::LogEntry& entry : engine::Log::Recent()) {
        if (entry.level != engine::LogLevel::Error) continue;
        ++errors;
        EXPECT_NE(entry.text.find(journal.string() + " cannot be written (Is a directory)"),
                  std::string::npos)
            << entry.text;
    }
    EXPECT_EQ(errors, 1) << "once a run";

    // The services still answer.
    std::optional<std::string> id;
    hub->analytics().GetInstallationId(nullptr,
                                       [&id](const ServiceResult& r, const std::string& got) {
                                           if (r.ok) id = got;
                                       });
    // The id comes through a reply, which needs a frame to be delivered. The optional it fills is
    // a local that outlives this step.
    Frames(1);
    EXPECT_TRUE(id);
}

TEST_F(AnalyticsJournalTest, WithoutAStoreOnlyTheCallLogHasTheEvents) {
    // Taken away before the cloud is made ready, so that everything after it runs without a store.
    engine::Prefs::SetStore(nullptr);
    Ready();
    hub->analytics().LogEvent("kept", {});
    EXPECT_EQ(AnswerOf("analytics", "LogEvent"), "sent");
    EXPECT_FALSE(fs::exists(journal));
    // Having no store is not an error, unlike a file that cannot be written: the answer is a plain
    // "sent" and nothing is logged.
    EXPECT_TRUE(engine::Log::Recent().empty());
}

TEST_F(AnalyticsJournalTest, ALineTornByACrashIsClosedSoTheNextStaysWhole) {
    const std::string whole = R"({"time":"t","name":"before","parameters":{}})";
    const std::string torn = R"({"time":"t","name":"cut sh)";
    // There is no break after the torn part, as when a write stops midway. Appending straight on
    // would join the new event to it and spoil both. The writer has to close that line first,
    // which gives three lines: whole, torn, new.
    WriteAll(journal, whole + "\n" + torn);
    Ready();
    hub->analytics().LogEvent("after", {});

    const Lines lines = AnalyticsJournal::ReadLast(journal, 3);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], whole);
    EXPECT_EQ(lines[1], torn);
    // Described instead of compared as text, so the time in the line does not matter here. It has
    // no parameters, so only the quoted name remains.
    EXPECT_EQ(AnalyticsJournal::Describe(lines[2]), "\"after\"");
    EXPECT_EQ(AnalyticsJournal::Describe(lines[1]),
              "unreadable line: \"" + std::string(R"({\"time\":\"t\",\"name\":\"cut sh)") + "\"");
}

// The file's text, how many lines are asked for, and the lines expected, oldest first.
struct LastCase {
    const char* name;
    const char* text;
    size_t n;
    Lines expected;
};

// Needs no world or hub, only a fresh folder that is removed after each test.
class ReadLastTest : public ::testing::TestWithParam<LastCase> {
protected:
    void SetUp() override { dir = testing::TestFolder(); }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_P(ReadLastTest, GivesTheLastLinesOldestFirst) {
    const fs::path file = dir / "analytics.jsonl";
    WriteAll(file, GetParam().text);
    EXPECT_EQ(AnalyticsJournal::ReadLast(file, GetParam().n), GetParam().expected);
}

// Blank lines are skipped before counting: in "a\n\n  \nb\n\n" the two last lines are a and b,
// although three blank ones lie around them. A carriage return is dropped with its break, and a
// last line without a break still counts.
INSTANTIATE_TEST_SUITE_P(
    Journal, ReadLastTest,
    ::testing::Values(LastCase{"Empty", "", 3, {}}, LastCase{"Two", "a\nb\nc\n", 2, {"b", "c"}},
                      LastCase{"MoreThanThereAre", "a\nb\nc\n", 5, {"a", "b", "c"}},
                      LastCase{"NoLastBreak", "a\nb", 1, {"b"}},
                      LastCase{"BlankLinesDoNotCount", "a\n\n  \nb\n\n", 2, {"a", "b"}},
                      LastCase{"WindowsBreaks", "a\r\nb\r\n", 2, {"a", "b"}},
                      LastCase{"None", "a\n", 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReadLastTest, AMissingFileHasNoLines) {
    EXPECT_TRUE(AnalyticsJournal::ReadLast(dir / "absent.jsonl", 10).empty());
}

TEST_F(ReadLastTest, ABigFileGivesItsLastLinesAcrossTheBlocksItIsReadIn) {
    const fs::path file = dir / "analytics.jsonl";
    {
        // The inner block closes the stream, so all of its output is on disk before the size is
        // taken and the file is read.
        std::ofstream out(file, std::ios::binary);
        for (int i = 0; i < 60000; ++i)
            out << R"({"time":"2024-05-01T09:30:00Z","name":"select_content","parameters":{"n":)"
                << i << "}}\n";
    }
    // Makes sure the file is really big. A line with a five-digit number takes 81 bytes, so 60000
    // of them come to about 4.85 million bytes, above the 4194304 asked for.
    ASSERT_GT(fs::file_size(file), 4u * 1024 * 1024);
    // Each line carries its own number, so a lost, repeated or shifted line shows up as a wrong
    // value.
    const auto nOf = [](const std::string& line) {
        return (*engine::ParseJson(line))["parameters"]["n"].get<int>();
    };
    const Lines last = AnalyticsJournal::ReadLast(file, 3);
    ASSERT_EQ(last.size(), 3u);
    EXPECT_EQ(nOf(last[0]), 59997);
    EXPECT_EQ(nOf(last[2]), 59999);

    // More than one block of lines: none lost or cut where two blocks meet.
    const Lines many = AnalyticsJournal::ReadLast(file, 5000);
    // About 405000 bytes of lines, numbered 55000 to 59999. The loop below checks each of them and
    // stops at the first that is wrong.
    ASSERT_EQ(many.size(), 5000u);
    for (size_t i = 0; i < many.size(); ++i)
        ASSERT_EQ(nOf(many[i]), 55000 + int(i)) << many[i];
}

TEST_F(ReadLastTest, ALastLineLongerThanABlockComesWhole) {
    const fs::path file = dir / "analytics.jsonl";
    // 204800 characters without a break, so the start of the line can only be found by going back
    // through more than one block.
    const std::string longLine(size_t{200} * 1024, 'x');
    WriteAll(file, "first\n" + longLine + "\n");
    EXPECT_EQ(AnalyticsJournal::ReadLast(file, 1), Lines{longLine});
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(AnalyticsJournal::ReadLast(file, 2), (Lines{"first", longLine}));
}

struct DescribeCase {
    const char* name;
    const char* line;
    const char* text;
};

class DescribeTest : public ::testing::TestWithParam<DescribeCase> {};

TEST_P(DescribeTest, ReadsAsOneLine) {
    EXPECT_EQ(AnalyticsJournal::Describe(GetParam().line), GetParam().text);
}

// Strings are quoted and names are not; a double without a fraction loses it (100.0 reads 100)
// while 15.5 stays. An empty parameter list drops its braces. A user id line tells only that an id
// was set. Text that does not parse, that is not an object, or that has none of the known fields
// is shown escaped as an unreadable line.
INSTANTIATE_TEST_SUITE_P(
    Journal, DescribeTest,
    ::testing::Values(
        DescribeCase{"Event",
                     R"({"time":"t","name":"vantor_earn_currency","parameters":{"position":)"
                     R"("completequest","volume":100.0,"currency":"money","total":15.5}})",
                     R"("vantor_earn_currency" {position: "completequest", volume: 100, )"
                     R"(currency: "money", total: 15.5})"},
        DescribeCase{"WholeNumbers",
                     R"({"time":"t","name":"complete_step","parameters":)"
                     R"({"quest":12,"step":3}})",
                     R"("complete_step" {quest: 12, step: 3})"},
        DescribeCase{"NoParameters", R"({"time":"t","name":"Switch_Role_Show","parameters":{}})",
                     R"("Switch_Role_Show")"},
        DescribeCase{"OtherValuesAsJson", R"({"name":"e","parameters":{"flag":true,"list":[1,2]}})",
                     R"("e" {flag: true, list: [1,2]})"},
        DescribeCase{"UserProperty", R"({"time":"t","userProperty":"level_reach","value":"2"})",
                     R"(user property level_reach = "2")"},
        DescribeCase{"UserIdWithoutTheId", R"({"time":"t","userId":"secret-id"})", "user id set"},
        DescribeCase{"NotJson", "{\"time\":", R"(unreadable line: "{\"time\":")"},
        DescribeCase{"NotAnObject", "[1]", R"(unreadable line: "[1]")"},
        DescribeCase{"UnknownObject", R"({"time":"t"})", R"(unreadable line: "{\"time\":\"t\"}")"}),
    [](const auto& info) { return std::string(info.param.name); });

// The time is handed back as the text in the line, without being parsed or reformatted. A line
// that is not JSON gives an empty string, so a caller needs no check of its own first.
TEST(AnalyticsJournalTimeTest, IsTheTimeWritten) {
    EXPECT_EQ(AnalyticsJournal::Time(R"({"time":"2024-05-01T09:30:00Z","userId":"x"})"),
              "2024-05-01T09:30:00Z");
    EXPECT_EQ(AnalyticsJournal::Time("torn"), "");
}

}  // namespace
}  // namespace services
