// The runner that every end-to-end test goes through: a program that hangs
// or dies must fail its test, not the suite and not silently.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <signal.h>

#include "run_program.h"

namespace {

// The limit of one call, far below the default one and the program's own
// run: the program is killed at the limit and the test is failed.
TEST(TestRunner, ProgramPastItsLimitIsKilledAndReported) {
    static RunResult r;  // the failure check below takes no local variables
    EXPECT_NONFATAL_FAILURE(r = runProgram("/bin/sh", {"-c", "exec sleep 50"}, "/", 1),
                            "ran longer than 1 s and was killed");
    EXPECT_TRUE(r.timedOut);
    EXPECT_EQ(r.status, 128 + SIGKILL);
}

TEST(TestRunner, ProgramEndedBySignalShowsIt) {
    const RunResult r = runProgram("/bin/sh", {"-c", "echo before; kill -TERM $$"}, "/");
    EXPECT_EQ(r.status, 128 + SIGTERM);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.out, "before\n");
}

}  // namespace
