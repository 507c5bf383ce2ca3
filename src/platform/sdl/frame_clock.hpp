// The windowed loop's pacing: the logic runs at exactly 30 frames per second of real time. After
// a short hitch it catches up a few frames; a long stall (a dragged window, a debugger) is
// dropped, not replayed, so the game never races through seconds of play at once.
#pragma once

namespace platform {

class frame_clock {
public:
    static constexpr double frame_seconds = 1.0 / 30.0;
    static constexpr int max_catch_up = 4;        // frames run back to back at most
    static constexpr double max_lag = 0.25;       // seconds; more than this is dropped

    explicit frame_clock(double now) : next_(now) {}
    // How many logic frames are due at `now` (seconds); 0 while it is not yet time.
    int due(double now);
    // Seconds until the next frame is due (0 when one is due already).
    double wait(double now) const { return next_ > now ? next_ - now : 0; }
    long long dropped_frames() const { return dropped_; }

private:
    double next_;  // when the next frame is due
    long long dropped_ = 0;
};

}  // namespace platform
