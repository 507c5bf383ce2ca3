// The fade to black that ends a level: half a second of nothing, 50 frames of darkening, and in
// its 76th update the next room.
#include <gtest/gtest.h>

#include "core/core_fixture.hpp"
#include "runtime/draw.hpp"

TEST(fadein, it_darkens_and_then_goes_to_the_next_room) {
    core_test::play_room r;
    r.start();
    rt::actor* fade = r.create("fadein");
    auto cover = [&] {
        for (const rt::draw_cmd& c : r.w().lists().overlay[2])
            if (const auto* rect = std::get_if<rt::cmd_rect>(&c)) return rect->alpha;
        return 0.0;
    };
    r.frames(25);
    EXPECT_EQ(cover(), 0) << "nothing yet";
    r.frames(1);
    EXPECT_NEAR(cover(), 0.02, 1e-9);
    r.frames(49);
    EXPECT_NEAR(rt::field_or(*fade, "alpha", 0), 1, 1e-9);
    EXPECT_EQ(r.w().room_name(), "t_play");
    r.frames(1);
    EXPECT_EQ(r.w().room_name(), "t_next");
}
