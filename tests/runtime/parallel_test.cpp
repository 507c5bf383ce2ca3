/*
 * Checks that rt::in_parallel calls its job exactly once per index, for no jobs as for 500, and
 * that an exception from some jobs reaches the caller without costing the others their run.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "runtime/parallel.hpp"

namespace {

TEST(in_parallel, runs_every_job_once_and_throws_a_fault_after_the_others_ran) {
    for (std::size_t n : {0u, 1u, 7u, 500u}) {
        SCOPED_TRACE(n);
        std::vector<std::atomic<int>> runs(n);
        rt::in_parallel(n, [&](std::size_t i) { ++runs[i]; });
        for (const auto& r : runs) EXPECT_EQ(r.load(), 1);
    }
    std::vector<std::atomic<int>> runs(64);
    EXPECT_THROW(rt::in_parallel(runs.size(),
                                 [&](std::size_t i) {
                                     // Counted before the throw, so the faulty jobs 3, 13, 23, 33,
                                     // 43, 53 and 63 also show one run.
                                     ++runs[i];
                                     if (i % 10 == 3) throw std::runtime_error("damaged recipe");
                                 }),
                 std::runtime_error);
    for (const auto& r : runs) EXPECT_EQ(r.load(), 1);
}

}  // namespace
