/*
 * Checks the analytics writer by reading back the file it leaves in a temporary folder. A
 * hand-driven clock makes the time stamps exact, and a log capture shows that events are also
 * reported in the log. The second test takes the file away and expects events to go on with a
 * single complaint.
 */
#include "engine/services/analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

std::vector<nlohmann::json> ReadLines(const std::string& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    // Parsing without exceptions turns a broken line into a discarded value, which the caller's
    // is_object check then reports with its index.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line, nullptr, false));
    return lines;
}

TEST(AnalyticsTest, EachEventIsOneJsonLineWithAUtcTime) {
    testing_support::TempDir dir;
    // 12:00:00.250 UTC, shown in a zone east of UTC: the file still says UTC.
    ManualClock clock(TimePoint{std::chrono::milliseconds(1768478400250)}, 3 * 3600);
    log::Capture capture;
    {
        FileAnalytics analytics(dir.Str(), &clock);
        analytics.Start();
        // The repeated Start must add nothing: four lines are expected in all, with one
        // session_start.
        analytics.Start();
        analytics.DesignEvent("Win Red");
        clock.Advance(std::chrono::seconds(90));
        // The quotes and the line break must be escaped, or this event would spread over two lines
        // of the file.
        analytics.DesignEvent("Say \"hi\"\n");
    }
    {
        FileAnalytics later(dir.Str(), &clock);  // a second run appends
        // No Start in this run, so no second session_start appears.
        later.DesignEvent("Rate Yes");
    }

    std::vector<nlohmann::json> lines = ReadLines(dir.Sub("analytics.jsonl"));
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<std::pair<std::string, std::string>> expected{
        {"session_start", "2026-01-15T12:00:00.250Z"},
        {"Win Red", "2026-01-15T12:00:00.250Z"},
        {"Say \"hi\"\n", "2026-01-15T12:01:30.250Z"},
        {"Rate Yes", "2026-01-15T12:01:30.250Z"},
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        ASSERT_TRUE(lines[i].is_object()) << i;
        EXPECT_EQ(lines[i].size(), 2u);
        EXPECT_EQ(lines[i]["event"], expected[i].first);
        EXPECT_EQ(lines[i]["time"], expected[i].second);
    }
    EXPECT_TRUE(capture.Contains("analytics: Win Red"));
    EXPECT_TRUE(capture.Contains("analytics: session_start"));
}

TEST(AnalyticsTest, UnwritableFolderLogsOnceAndGoesOn) {
    testing_support::TempDir dir;
    // A plain file takes the name, so no folder can be made beneath it.
    std::ofstream(dir.Sub("file")) << "not a folder";
    log::Capture capture;
    FileAnalytics analytics(dir.Sub("file/sub"));
    analytics.Start();
    analytics.DesignEvent("Win BLUE");
    analytics.DesignEvent("Win Red");
    int errors = 0;
    // Each comparison adds 0 or 1, which counts the matching lines.
    for (const std::string& line : capture.Lines()) errors += line.find("cannot write") != std::string::npos;
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(capture.Contains("analytics: Win Red"));
}

}  // namespace
}  // namespace engine
