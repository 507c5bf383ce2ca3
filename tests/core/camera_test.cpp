// The gameplay camera: whom it follows, the course of its zoom, the shake and its tilt, the
// listener one frame behind, the fade from black it opens with; the shake pulse; the two-player
// zoom.
#include <gtest/gtest.h>

#include <cmath>

#include "core/camera.hpp"
#include "units/player_fixture.hpp"

namespace {

using player_test::level_room;

// The lookup gives a pointer that is dereferenced unchecked, so call this only while the room
// holds a camera.
core::cam_p1& cam(level_room& r) { return *r.w().one<core::cam_p1>(); }

}  // namespace

TEST(cam_p1, follows_player_1_player_2_their_midpoint_or_stands_still) {
    level_room r({{"solo", 400, 500}});
    r.frames(1);
    EXPECT_EQ(cam(r).x, 400);
    EXPECT_EQ(cam(r).y, 500);
    EXPECT_NEAR(r.w().view().center_x(), 400, 1e-9) << "the view stands on the camera";
    EXPECT_NEAR(r.w().view().center_y(), 500, 1e-9);
    rt::actor* p2 = r.create("solo2", 800, 700);
    r.frames(1);
    // The midpoint: (400 + 800) / 2 = 600 and (500 + 700) / 2 = 600.
    EXPECT_EQ(cam(r).x, 600);
    EXPECT_EQ(cam(r).y, 600);
    r.p1()->remove();
    r.frames(1);
    EXPECT_EQ(cam(r).x, 800);
    EXPECT_EQ(cam(r).y, 700);
    p2->remove();
    // After three frames the strength would still be 3, so a shake is running while the position
    // is compared exactly.
    cam(r).intensity = 6;
    r.frames(3);
    EXPECT_EQ(cam(r).x, 800) << "with nobody to follow it stands, shake or not";
    EXPECT_EQ(cam(r).y, 700);
    EXPECT_EQ(r.count("cam_p1"), 1);
}

// The width is 1280 * 1.17 = 1497.6 and the height 720 * 1.17 = 842.4 before any frame has run.
// The factor then loses 0.0001 a frame: 1.17 - 50 * 0.0001 = 1.165, and 1.16 after 100 frames.
TEST(cam_p1, opens_the_room_from_black_and_narrows_the_view_from_1_17_to_1_16_in_100_frames) {
    level_room r({{"solo", 750, 750}});
    EXPECT_EQ(r.count("fadeoutnoir"), 1);
    EXPECT_NEAR(r.w().view().w, 1497.6, 1e-9);
    EXPECT_NEAR(r.w().view().h, 842.4, 1e-9);
    r.frames(50);
    EXPECT_NEAR(cam(r).zooming, 1.165, 1e-9);
    r.frames(50);
    EXPECT_NEAR(cam(r).zooming, 1.16, 1e-9);
    r.frames(200);
    EXPECT_NEAR(cam(r).zooming, 1.16, 1e-9) << "it settles";
    EXPECT_EQ(cam(r).rezoom, 0);
    EXPECT_NEAR(r.w().view().w, 1280 * 1.16, 1e-6);
    EXPECT_NEAR(r.w().view().h, 720 * 1.16, 1e-6);
    EXPECT_EQ(r.count("fadeoutnoir"), 0) << "the fade from black is long over";
}

TEST(cam_p1, a_shake_of_n_shakes_and_tilts_the_next_n_minus_1_frames_within_their_ranges) {
    for (double n : {1.0, 2.0, 8.0, 40.0}) {
        level_room r({{"solo", 750, 750}});
        r.frames(1);
        cam(r).intensity = n;
        bool moved = false;
        // 45 frames outlast even the shake of 40, so the tilt check after the loop sees each shake
        // finished.
        for (int f = 1; f <= 45; ++f) {
            r.frames(1);
            // The strength drops by one before the offsets are drawn, so n = 8 allows 7 in the
            // first frame and 0 from the eighth on.
            double range = std::max(0.0, n - f);
            EXPECT_EQ(cam(r).intensity, range);
            EXPECT_LE(std::fabs(cam(r).shake_xoffset), std::ceil(range)) << n << " frame " << f;
            EXPECT_LE(std::fabs(cam(r).shake_yoffset), std::ceil(range)) << n << " frame " << f;
            // Offsets are whole numbers, which is why the bounds above round the range up.
            EXPECT_EQ(cam(r).shake_xoffset, std::round(cam(r).shake_xoffset));
            // The tilt follows the horizontal offset alone: an offset of 26 would turn the view by
            // 2.
            EXPECT_NEAR(r.w().view().angle, cam(r).shake_xoffset / 13, 1e-12);
            EXPECT_EQ(cam(r).x, 750 + cam(r).shake_xoffset);
            moved |= cam(r).shake_xoffset != 0 || cam(r).shake_yoffset != 0;
        }
        if (n == 1) {
            EXPECT_FALSE(moved) << "strength 1 gives no offset and no tilt";
        }
        // n = 2 is in neither check: only its first frame has a range above 0, and that range is
        // just 1.
        if (n >= 8) {
            EXPECT_TRUE(moved);
        }
        EXPECT_EQ(r.w().view().angle, 0) << "the tilt returns with the shake";
    }
}

TEST(cam_p1, between_two_players_the_shake_counts_half) {
    level_room r({{"solo", 700, 700}, {"solo2", 800, 800}});
    r.frames(1);
    double worst = 0;
    for (int i = 0; i < 20; ++i) {
        // Set again before each frame, so each one shakes at 40 - 1 = 39. Halved, that is at most
        // 19.5 from the midpoint at 750, hence the bound of 20; the lower bound shows that it
        // shakes at all.
        cam(r).intensity = 40;
        r.frames(1);
        worst = std::max({worst, std::fabs(cam(r).x - 750), std::fabs(cam(r).y - 750)});
    }
    EXPECT_LT(worst, 20);
    EXPECT_GT(worst, 5);
}

TEST(cam_p1, the_listener_lags_the_camera_by_one_frame) {
    level_room r({{"solo", 750, 750}});
    r.frames(1);
    r.p1()->x = 1000;
    r.frames(1);
    EXPECT_EQ(cam(r).x, 1000);
    EXPECT_EQ(r.w().sound().listener_x(), 750) << "heard from where the camera stood";
    r.frames(1);
    EXPECT_EQ(r.w().sound().listener_x(), 1000);
}

TEST(cam_choc, sets_15_on_every_camera_even_over_a_stronger_shake_and_lasts_10_frames) {
    level_room r({{"solo", 750, 750}});
    r.frames(1);
    cam(r).intensity = 40;
    // The strength is down to 37 here, still above the 15 that the new pulse puts in its place at
    // creation, before a frame runs.
    r.frames(3);
    r.create("cam_choc");
    EXPECT_EQ(cam(r).intensity, 15);
    r.frames(9);
    EXPECT_EQ(r.count("cam_choc"), 1);
    r.frames(1);
    EXPECT_EQ(r.count("cam_choc"), 0);
}

TEST(o_zoom, widens_the_view_while_the_two_players_stand_apart_and_ends_once_back_at_1280) {
    level_room r({{"solo", 200, 750}, {"solo2", 1300, 750}});
    auto* z = static_cast<core::o_zoom*>(r.create("o_zoom"));
    r.frames(40);
    // 1280 * 1.17 = 1497.6 is still below 1500 and 1280 * 1.18 = 1510.4 is past it, so the factor
    // comes to rest at 1.18 however long the players stay apart.
    EXPECT_NEAR(z->zoom_factor, 1.18, 1e-9) << "it stops once the view passes 1500 wide";
    r.w().one<units::solo2>()->x = 250;
    // Close together again, the players let the whole 0.18 come off within these 18 frames.
    r.frames(18);
    EXPECT_NEAR(z->zoom_factor, 1, 1e-9);
    r.w().one<units::solo2>()->remove();
    r.frames(20);
    EXPECT_EQ(r.count("o_zoom"), 1) << "no narrowing left, so no timer armed";
    // Apart again, then alone: it narrows and goes 20 frames after the last step.
    r.create("solo2", 1300, 750);
    r.frames(10);
    r.w().one<units::solo2>()->remove();
    // As many frames to narrow as there were to widen, so the factor is back at 1 while the 20
    // frames before removal still run.
    r.frames(10);
    EXPECT_NEAR(z->zoom_factor, 1, 1e-9);
    EXPECT_EQ(r.count("o_zoom"), 1);
    r.frames(20);
    EXPECT_EQ(r.count("o_zoom"), 0);
}

TEST(cam_p1, the_view_stands_on_it_from_its_creation_inside_a_room_that_keeps_the_view_in) {
    // Size of the room, position of the camera, then the expected top left corner of the view. At
    // 100, 2900 a centred view would start at -648.8 and 2478.8; it is held at 0 and 2157.6
    // instead.
    struct row { double room_w, room_h, x, y, view_x, view_y; };
    // The view is 1497.6 x 842.4 at creation.
    const row rows[] = {
        {3000, 3000, 1500, 1500, 1500 - 748.8, 1500 - 421.2},  // free to stand centred
        {3000, 3000, 100, 2900, 0, 3000 - 842.4},               // held at the room's edges
        {1000, 600, 500, 300, -248.8, -121.2},                  // a small room: centred on it
    };
    for (const row& c : rows) {
        support::sandbox box({support::room("t_cam", c.room_w, c.room_h), support::room("t_after")});
        box.w().start();
        // No frame runs after this, so the view position checked below comes from the creation
        // alone.
        box.w().create(rt::registry::global().find("cam_p1"), c.x, c.y);
        EXPECT_NEAR(box.w().view().x, c.view_x, 1e-9) << c.room_w << " " << c.x;
        EXPECT_NEAR(box.w().view().y, c.view_y, 1e-9) << c.room_h << " " << c.y;
    }
}
