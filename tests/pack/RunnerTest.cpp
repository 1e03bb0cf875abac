/*
 * Tests the runner that turns jobs into files in a package folder and redoes no more than needed.
 * Successive runs in a test share that folder, so each one builds on what the last left behind. A
 * job that fails is listed in the report, whereas a clash of outputs is thrown.
 */
#include "tools/pack/frame/Runner.h"

#include <gmock/gmock.h>

#include "tests/support/TempDir.h"

namespace pack {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Runner : public testing::Test {
protected:
    // The source place given here is what an error message starts with, as in "source:3: out of
    // ink".
    static Job job(const std::string& output, const std::string& bytes) {
        return Job::ofBytes({"source", 3}, output, bytes);
    }
    RunReport run(const Jobs& jobs) { return runJobs(jobs, folder / "package", 2); }

    TempDir folder;
};

TEST_F(Runner, RedoesOnlyWhatChangedOrIsGone) {
    EXPECT_EQ(run({job("a", "1"), job("sub/b c", "2"), job("d", "3")}).made, 3);
    fs::remove(folder / "package/d");

    // The changed a and the deleted d are made again, while the output in a subfolder with a space
    // in its name is recognised as up to date.
    const RunReport report = run({job("a", "new"), job("sub/b c", "2"), job("d", "3")});
    EXPECT_EQ(report.made, 2);
    EXPECT_EQ(report.upToDate, 1);
    EXPECT_EQ(folder.read("package/a"), "new");
    EXPECT_EQ(folder.read("package/d"), "3");
}

TEST_F(Runner, RemovesItsOwnStaleOutputsAndNothingElse) {
    run({job("a", "1"), job("b", "2")});
    // The runner did not make this file, so it must stay when b, no longer asked for, is removed.
    folder.write("package/stranger", "x");
    run({job("a", "1")});
    EXPECT_THAT(listFiles(folder / "package"), testing::ElementsAre(folder / "package/a", folder / "package/stranger"));
}

TEST_F(Runner, FailedJobKeepsItsOldOutputAndIsTriedAgain) {
    run({job("a", "old")});
    Job failing = job("a", "new");
    failing.make = []() -> std::vector<std::string> { throw std::runtime_error("out of ink"); };

    EXPECT_THAT(run({failing, job("b", "2")}).errors, testing::ElementsAre("source:3: out of ink"));
    EXPECT_EQ(folder.read("package/a"), "old");
    EXPECT_EQ(folder.read("package/b"), "2");
    // Only a is made: its failure was not recorded as done, and b is up to date from the run
    // before.
    EXPECT_EQ(run({job("a", "new"), job("b", "2")}).made, 1);
}

TEST_F(Runner, RefusesClashingAndEscapingOutputs) {
    EXPECT_THAT([&] { run({job("a", "1"), job("a", "2")}); }, ThrowsMessage<Error>(HasSubstr("also made by")));
    EXPECT_THAT([&] { run({job("../a", "1")}); }, ThrowsMessage<Error>(HasSubstr("within the package")));
}

}  // namespace
}  // namespace pack
