/*
 * Hands out job indices from one shared atomic counter, so whichever thread is free takes the
 * next. The calling thread works too, then joins the others. Only then is a stored fault rethrown.
 */
#include "runtime/parallel.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace rt {

void in_parallel(std::size_t n, const std::function<void(std::size_t)>& job) {
    const std::size_t workers = std::min<std::size_t>(n, std::max(1u, std::thread::hardware_concurrency()));
    if (workers <= 1) {
        for (std::size_t i = 0; i < n; ++i) job(i);
        return;
    }
    std::atomic<std::size_t> next{0};
    std::exception_ptr fault;
    std::mutex fault_lock;
    auto work = [&] {
        // A job that throws does not end the loop: the remaining indices still run, and the first
        // fault caught is kept.
        for (std::size_t i; (i = next.fetch_add(1)) < n;) {
            try {
                job(i);
            } catch (...) {
                std::lock_guard<std::mutex> hold(fault_lock);
                if (!fault) fault = std::current_exception();
            }
        }
    };
    std::vector<std::thread> threads;
    for (std::size_t t = 1; t < workers; ++t) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();
    if (fault) std::rethrow_exception(fault);
}

}  // namespace rt
