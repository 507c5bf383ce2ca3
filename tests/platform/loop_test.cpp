// The windowed loop's pacing and the system services that can be tried without a person.
#include <gtest/gtest.h>

#include "platform/sdl/frame_clock.hpp"
#include "platform/sdl/sdl_system.hpp"

TEST(frame_clock, thirty_frames_a_second_a_little_catch_up_and_stalls_dropped) {
    const double f = platform::frame_clock::frame_seconds;
    platform::frame_clock c(10.0);
    EXPECT_EQ(c.due(10.0), 1);           // the first frame at once
    EXPECT_EQ(c.due(10.0 + f * 0.5), 0);
    EXPECT_NEAR(c.wait(10.0 + f * 0.5), f * 0.5, 1e-9);
    EXPECT_EQ(c.due(10.0 + f * 1.01), 1);
    // Over a second of even steps: exactly 30 frames.
    int total = 0;
    for (int ms = 1; ms <= 1000; ++ms) total += c.due(10.0 + f * 1.01 + ms / 1000.0);
    EXPECT_EQ(total, 30);
    // A hitch of three frames is caught up at once...
    double t = 11.05;
    c.due(t);
    EXPECT_EQ(c.due(t + 3 * f), 3);
    // ...a longer one only up to the cap, and a stall is dropped for a single frame.
    t += 3 * f;
    EXPECT_EQ(c.due(t + 7 * f), platform::frame_clock::max_catch_up);
    t += 7 * f;
    EXPECT_EQ(c.due(t + 2.0), 1);
    EXPECT_GT(c.dropped_frames(), 50);
    EXPECT_EQ(c.due(t + 2.0 + f * 0.5), 0);
    EXPECT_EQ(c.due(t + 2.0 + f * 1.01), 1);
}

TEST(sdl_system, only_web_addresses_go_to_the_browser) {
    platform::sdl_system sys;
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "xdg-open", "http://a b", ""}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(sys.open_url(bad)) << bad;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("refused"), std::string::npos) << bad;
    }
    sys.reset_statistics();  // a stand-in on this platform: nothing happens, nothing breaks
}
