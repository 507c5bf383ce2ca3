#include "platform/sdl/frame_clock.hpp"

#include <cmath>

namespace platform {

int frame_clock::due(double now) {
    if (now < next_) return 0;
    double behind = now - next_;
    if (behind > max_lag) {
        // A stall: forget it and run one frame now, on a fresh schedule.
        dropped_ += static_cast<long long>(std::floor(behind / frame_seconds));
        next_ = now + frame_seconds;
        return 1;
    }
    int n = 1 + static_cast<int>(std::floor(behind / frame_seconds));
    if (n > max_catch_up) {
        dropped_ += n - max_catch_up;
        n = max_catch_up;
        next_ = now + frame_seconds;
        return n;
    }
    next_ += n * frame_seconds;
    return n;
}

}  // namespace platform
