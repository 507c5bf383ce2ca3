// Work made away from the frame: in the order asked, one job at a time, never twice at once, and
// a job needed at once is made (or waited for) without waiting for the rest of the line.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "runtime/background.hpp"

namespace {

using namespace std::chrono_literals;

// Jobs that wait at a gate until the test opens it, and say who made them.
struct gated {
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    std::atomic<int> calls{0};
    std::vector<std::size_t> order;

    std::thread::id make(std::size_t i) {
        ++calls;
        {
            std::unique_lock<std::mutex> hold(m);
            cv.wait(hold, [&] { return open; });
            order.push_back(i);
        }
        return std::this_thread::get_id();
    }
    void let_through() {
        {
            std::lock_guard<std::mutex> hold(m);
            open = true;
        }
        cv.notify_all();
    }
};

template <class T>
std::vector<std::pair<std::size_t, T>> wait_for_done(rt::background_jobs<T>& jobs, std::size_t n) {
    std::vector<std::pair<std::size_t, T>> all;
    for (int tries = 0; all.size() < n && tries < 2000; ++tries) {
        for (auto& d : jobs.take_done()) all.push_back(std::move(d));
        std::this_thread::sleep_for(1ms);
    }
    return all;
}

}  // namespace

TEST(background_jobs, made_in_the_order_asked_each_handed_over_once_and_again_on_request) {
    std::atomic<int> idles{0};
    std::vector<int> made_count(4, 0);
    std::mutex m;
    rt::background_jobs<int> jobs(
        4,
        [&](std::size_t i) {
            std::lock_guard<std::mutex> hold(m);
            ++made_count[i];
            return static_cast<int>(i) * 10;
        },
        [&] { ++idles; });
    for (std::size_t i : {2u, 0u, 2u, 3u}) jobs.queue(i);  // asking twice makes it once
    auto done = wait_for_done(jobs, 3);
    ASSERT_EQ(done.size(), 3u);
    EXPECT_EQ(done[0].first, 2u);
    EXPECT_EQ(done[1].first, 0u);
    EXPECT_EQ(done[2].first, 3u);
    EXPECT_EQ(done[2].second, 30);
    EXPECT_TRUE(jobs.take_done().empty());
    // A result taken can be asked for again (a buffer given back and needed later).
    jobs.hurry(2);
    done = wait_for_done(jobs, 1);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(made_count[2], 2);
    EXPECT_EQ(made_count[1], 0);
    for (int tries = 0; idles < 1 && tries < 1000; ++tries) std::this_thread::sleep_for(1ms);
    EXPECT_GE(idles.load(), 1);
}

// The background is held up on job 0; job 1, needed now, is made on the caller's thread at once,
// and job 0, needed now too, is waited for rather than made a second time.
TEST(background_jobs, one_needed_now_is_made_here_or_waited_for) {
    gated g;
    rt::background_jobs<std::thread::id> jobs(3, [&](std::size_t i) { return g.make(i); });
    jobs.queue(0);
    jobs.queue(1);
    jobs.queue(2);
    for (int tries = 0; g.calls < 1 && tries < 1000; ++tries) std::this_thread::sleep_for(1ms);
    ASSERT_EQ(g.calls, 1);  // job 0 is under way

    std::thread::id maker_of_1;
    std::thread needs_1([&] { maker_of_1 = jobs.take_now(1); });
    for (int tries = 0; g.calls < 2 && tries < 1000; ++tries) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(g.calls, 2);  // started without waiting for job 0
    g.let_through();
    needs_1.join();
    EXPECT_NE(maker_of_1, std::thread::id{});

    std::thread::id maker_of_0 = jobs.take_now(0);
    EXPECT_NE(maker_of_0, std::this_thread::get_id());  // the background's, not made again here
    EXPECT_NE(jobs.take_now(2), std::thread::id{});
    EXPECT_EQ(g.calls, 3);
    EXPECT_TRUE(jobs.idle());
}

// Quitting does not wait for the line: only for the job under way.
TEST(background_jobs, dropped_with_work_in_line_finishes_only_the_job_under_way) {
    std::atomic<int> calls{0};
    {
        rt::background_jobs<int> jobs(50, [&](std::size_t) {
            ++calls;
            std::this_thread::sleep_for(5ms);
            return 0;
        });
        for (std::size_t i = 0; i < 50; ++i) jobs.queue(i);
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_LT(calls.load(), 10);
}
