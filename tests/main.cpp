/*
 * Runs the test program. With more than one test selected, each runs in a process of its own;
 * otherwise the ordinary run is used. SelectedTests lists the full names that pass the filter
 * flag, and RunEachInItsOwnProcess then sets that flag to a single name for each run, so the list
 * has to be complete before the runs begin.
 */
#include <fnmatch.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "tools/command/Processes.h"

namespace vantrel {
namespace {

bool MatchesAny(const std::string& name, const std::string& patterns) {
    return std::ranges::any_of(Strings::Split(patterns, ':'), [&](const std::string& pattern) {
        return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
    });
}

std::vector<std::string> SelectedTests() {
    // A filter such as "A.*:B.*-A.x" splits into what to run, "A.*:B.*", and what to leave out,
    // "A.x". An empty first part, as in "-A.x", stands for every test.
    const std::vector<std::string> filter = Strings::Split(GTEST_FLAG_GET(filter), '-');
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    std::vector<std::string> names;
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const std::string name = fmt::format("{}.{}", suite.name(), suite.GetTestInfo(t)->name());
            const bool isExcluded = filter.size() > 1 && MatchesAny(name, filter[1]);
            if (MatchesAny(name, filter[0].empty() ? "*" : filter[0]) && !isExcluded) names.push_back(name);
        }
    }
    return names;
}

/// Prints failures only; the process above reports the rest.
class FailurePrinter : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (!result.failed()) return;
        fmt::print("{}:{}: {}\n", result.file_name() ? result.file_name() : "", result.line_number(), result.message());
    }
};

/// The game keeps state for the life of its process, so every test gets its own.
int RunEachInItsOwnProcess(const std::vector<std::string>& names) {
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    // Release hands the printer to the caller, which must delete it. Append takes ownership of the
    // new one.
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new FailurePrinter());

    const auto run = [&](size_t index) {
        // A full name without wildcards matches one test, so RUN_ALL_TESTS runs just that one; it
        // returns 0 on success.
        GTEST_FLAG_SET(filter, names[index]);
        return RUN_ALL_TESTS();
    };
    size_t failed = 0;
    RunInProcesses(names.size(), 1, run, [&](size_t index, bool hasPassed) {
        if (!hasPassed) fmt::print("FAILED {}\n\n", names[index]);
        failed += !hasPassed;
    });
    fmt::print("{} passed, {} failed\n", names.size() - failed, failed);
    return failed == 0 ? 0 : 1;
}

}  // namespace
}  // namespace vantrel

int main(int argc, char** argv) {
    // This parses the command line into the flags, so it has to precede SelectedTests and the
    // check of list_tests.
    testing::InitGoogleMock(&argc, argv);
    vantrel::Log::SetConsoleLevel(vantrel::Log::Level::Warning);
    const std::vector<std::string> names = vantrel::SelectedTests();
    if (names.size() <= 1 || GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    return vantrel::RunEachInItsOwnProcess(names);
}
