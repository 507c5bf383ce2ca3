// Work done away from the frame: jobs numbered 0 to n - 1, made one at a time on a thread of
// their own in the order they were asked for, while the caller goes on. The caller collects
// what is finished, or needs one job at once: it is then made on the caller's own thread if
// the background has not started it, or waited for if it has, so it is never made twice at once.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace rt {

template <class T>
class background_jobs {
public:
    // `make` runs on the background thread and on callers of take_now, never twice at once for
    // one job. `on_idle` (may be empty) runs on the background thread each time it runs out of
    // work, after at least one job.
    background_jobs(std::size_t n, std::function<T(std::size_t)> make, std::function<void()> on_idle = {})
        : make_(std::move(make)), on_idle_(std::move(on_idle)), state_(n, held::no), results_(n) {
        worker_ = std::thread([this] { work(); });
    }
    // Waits for the job under way; the rest are dropped.
    ~background_jobs() {
        {
            std::lock_guard<std::mutex> hold(m_);
            stop_ = true;
            queue_.clear();
        }
        wake_.notify_all();
        worker_.join();
    }
    background_jobs(const background_jobs&) = delete;
    background_jobs& operator=(const background_jobs&) = delete;

    // At the back of the line, unless it is in line, under way or finished already. A job whose
    // result was taken can be asked for again.
    void queue(std::size_t i) { ask(i, false); }
    // At the front of the line.
    void hurry(std::size_t i) { ask(i, true); }

    // Job i's result now.
    T take_now(std::size_t i) {
        std::unique_lock<std::mutex> hold(m_);
        finished_.wait(hold, [&] { return state_[i] != held::running; });
        if (state_[i] == held::done) return take(i);
        if (state_[i] == held::queued) std::erase(queue_, i);
        state_[i] = held::running;
        hold.unlock();
        T made = make_(i);
        hold.lock();
        state_[i] = held::no;
        finished_.notify_all();
        return made;
    }

    // Results finished in the background since the last call, each handed over once.
    std::vector<std::pair<std::size_t, T>> take_done() {
        std::lock_guard<std::mutex> hold(m_);
        std::vector<std::pair<std::size_t, T>> out;
        for (std::size_t i : done_)
            if (state_[i] == held::done) out.emplace_back(i, take(i));
        done_.clear();
        return out;
    }

    // Nothing in line or under way.
    bool idle() const {
        std::lock_guard<std::mutex> hold(m_);
        return queue_.empty() && !busy_;
    }

private:
    enum class held : unsigned char { no, queued, running, done };

    void ask(std::size_t i, bool front) {
        {
            std::lock_guard<std::mutex> hold(m_);
            if (state_[i] == held::queued && front) std::erase(queue_, i);
            else if (state_[i] != held::no) return;
            state_[i] = held::queued;
            if (front) queue_.push_front(i);
            else queue_.push_back(i);
        }
        wake_.notify_one();
    }

    T take(std::size_t i) {
        T out = std::move(*results_[i]);
        results_[i].reset();
        state_[i] = held::no;
        return out;
    }

    void work() {
        std::unique_lock<std::mutex> hold(m_);
        bool worked = false;
        for (;;) {
            if (queue_.empty() && worked && on_idle_) {
                worked = false;
                hold.unlock();
                on_idle_();
                hold.lock();
                continue;
            }
            wake_.wait(hold, [&] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            std::size_t i = queue_.front();
            queue_.pop_front();
            state_[i] = held::running;
            busy_ = true;
            hold.unlock();
            std::optional<T> made;
            made.emplace(make_(i));
            hold.lock();
            busy_ = false;
            results_[i] = std::move(made);
            state_[i] = held::done;
            done_.push_back(i);
            worked = true;
            finished_.notify_all();
        }
    }

    std::function<T(std::size_t)> make_;
    std::function<void()> on_idle_;
    mutable std::mutex m_;
    std::condition_variable wake_, finished_;
    std::deque<std::size_t> queue_;
    std::vector<held> state_;
    std::vector<std::optional<T>> results_;
    std::vector<std::size_t> done_;
    bool stop_ = false, busy_ = false;
    std::thread worker_;
};

}  // namespace rt
