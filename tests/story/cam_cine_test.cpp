// The cinematic camera: where each anchor puts it, how a shake dies out, and the slow rocking
// and breathing of the view, which never leave their bounds.
#include <gtest/gtest.h>

#include <cmath>

#include "story/story_fixture.hpp"

using story_test::scene;

// The camera is made at (750, 750), away from both targets, so a row that expects 750, 750 shows
// that nothing moved it. The colonel stands at (300, 200), which puts anchor 1 at y 200 + 40 =
// 240.
TEST(cam_cine, each_anchor_puts_the_camera_on_its_speaker_or_the_fixed_point_and_a_missing_one_leaves_it) {
    struct row { double pos; bool colonel_there; double x, y; };
    const row rows[] = {
        {0, true, 640, 360},          // the room's middle, whatever stands there
        {1, true, 300, 240},          // 40 below the colonel
        {2, true, 750, 750},          // no soldier_ash: where it was made
        {1, false, 750, 750},         // the colonel gone
        {55, true, 750, 750},         // an anchor that follows nothing
        {1.5, true, 750, 750},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.pos);
        scene s({{"colo_cine", 300, 200}});
        rt::actor* cam = s.create("cam_cine", 750, 750);
        // Removed before the first frame, so the camera has never had a colonel to follow.
        if (!r.colonel_there) s.first("colo_cine")->remove();
        support::set_field(*cam, "pos", r.pos);
        s.frames(3);
        EXPECT_NEAR(cam->x, r.x, 1e-9);
        EXPECT_NEAR(cam->y, r.y, 1e-9);
    }
}

// The strength is 15 as soon as cam_choc is made and loses 1 a frame: 14 after frame 1, 0 after
// frame 15. Frame 16 checks that it stops at 0.
TEST(cam_cine, a_shake_of_15_dies_out_in_15_frames_within_its_strength_and_never_at_the_fixed_point) {
    for (double pos : {0.0, 1.0}) {
        SCOPED_TRACE(pos);
        scene s({{"colo_cine", 300, 200}});
        rt::actor* cam = s.create("cam_cine", 750, 750);
        support::set_field(*cam, "pos", pos);
        s.create("cam_choc");
        EXPECT_EQ(s.field("cam_cine", "intensity"), 15);
        bool moved = false;
        for (int f = 1; f <= 16; ++f) {
            s.frames(1);
            const double i = s.field("cam_cine", "intensity");
            EXPECT_EQ(i, std::max(0, 15 - f));
            const double dx = cam->x - (pos == 0 ? 640 : 300), dy = cam->y - (pos == 0 ? 360 : 240);
            // The bound is the strength left after this frame, so at frame 15 the camera must be
            // exactly back on its anchor.
            EXPECT_LE(std::fabs(dx), i);
            EXPECT_LE(std::fabs(dy), i);
            moved = moved || dx != 0 || dy != 0;
        }
        EXPECT_EQ(moved, pos != 0) << "anchor 0 never shakes";
    }
}

TEST(cam_cine, the_view_rocks_between_minus_and_plus_2_8_degrees_and_breathes_between_1_12_and_1_14) {
    scene s({});
    rt::actor* cam = s.create("cam_cine", 750, 750);
    // The zoom limits start outside the expected range, so the first frame replaces both.
    double lo = 0, hi = 0, zlo = 2, zhi = 0;
    int first_low = -1, first_high = -1, zoom_top = -1;
    for (int f = 1; f <= 2000; ++f) {
        s.frames(1);
        const double a = s.w().view().angle, z = support::field(*cam, "zooming");
        lo = std::min(lo, a);
        hi = std::max(hi, a);
        zlo = std::min(zlo, z);
        zhi = std::max(zhi, z);
        // 2.8 degrees in 280 frames is 0.01 a frame, and the 5.6 from end to end takes 560. The
        // 1e-6 absorbs the rounding of so many small steps.
        if (first_low < 0 && a <= -2.8 + 1e-6) first_low = f;
        if (first_low > 0 && first_high < 0 && a >= 2.8 - 1e-6) first_high = f;
        if (zoom_top < 0 && z >= 1.14 - 1e-6) zoom_top = f;
        EXPECT_NEAR(s.w().view().w, 1280 * z, 1e-9);
        EXPECT_NEAR(s.w().view().h, 720 * z, 1e-9);
    }
    EXPECT_GE(lo, -3);
    EXPECT_LE(hi, 3);
    // The 0.011 allows one 0.01 step past the turning point.
    EXPECT_NEAR(lo, -2.8, 0.011);
    EXPECT_NEAR(hi, 2.8, 0.011);
    EXPECT_EQ(first_low, 280) << "it first rocks toward -2.8";
    EXPECT_EQ(first_high - first_low, 560) << "from one end to the other";
    EXPECT_GE(zlo, 1.12 - 1e-9);
    EXPECT_LE(zhi, 1.14 + 1e-9);
    EXPECT_EQ(zoom_top, 201) << "the first frame only turns the breathing upward";
}
