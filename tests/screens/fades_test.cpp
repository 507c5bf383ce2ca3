// The fades and flashes over the whole screen: in which updates each draws, in which one it
// goes and where the game goes with it; and that none of them minds the pause.
#include <gtest/gtest.h>

#include "screens/screens_fixture.hpp"

using screens_test::screen_room;

namespace {

enum class drawn_in { world, overlay_begin, overlay_end };

struct cover_row {
    const char* type;
    drawn_in where;
    rt::colour col;
    double step;               // how far its opacity moves in an update
    int draws_from, draws_to;  // the updates after which it draws something
    int removed_in;            // the update that removes it
    const char* room_after;    // where the game is once it has gone
};

const cover_row covers[] = {
    {"fadein", drawn_in::overlay_end, rt::c_black, 0.02, 26, 75, 76, "t_next"},
    {"fadeinlong", drawn_in::overlay_end, rt::c_black, 0.005, 101, 300, 301, "t_next"},
    {"fadetostory", drawn_in::overlay_end, rt::c_black, 0.02, 26, 75, 76, "r_menu"},
    {"fade_to_mission", drawn_in::overlay_end, rt::c_black, 0.02, 26, 75, 76, "r_menu"},
    {"fadeoutnoir", drawn_in::overlay_end, rt::c_black, 0.03, 1, 33, 35, "t_play"},
    {"fadeoutlong", drawn_in::overlay_end, rt::c_black, 0.02, 1, 49, 51, "t_play"},
    {"explo_flash", drawn_in::world, rt::c_white, 0.03, 1, 9, 11, "t_play"},
    {"alarm_flash", drawn_in::overlay_begin, rt::make_colour(255, 0, 0), 0.03, 1, 9, 11, "t_play"},
};

double drawn_alpha(screen_room& r, const cover_row& c) {
    switch (c.where) {
    case drawn_in::world: return screen_room::rect_alpha(r.w().lists().world, c.col);
    case drawn_in::overlay_begin: return screen_room::rect_alpha(r.overlay(screens_test::begin_pass), c.col);
    case drawn_in::overlay_end: return screen_room::rect_alpha(r.overlay(screens_test::end_pass), c.col);
    }
    return 0;
}

}  // namespace

TEST(fades, each_draws_in_its_updates_goes_in_its_own_and_leads_on_paused_or_not) {
    for (const cover_row& c : covers) {
        for (bool paused : {false, true}) {
            const std::string what = std::string(c.type) + (paused ? " paused" : "");
            screen_room r;
            if (paused) r.create("o_pause");
            rt::handle<> cover = r.create(c.type);
            int update = 0;
            double last = 0;
            while (cover && update < 400) {
                r.frames(1);
                ++update;
                if (!cover) break;
                const double a = drawn_alpha(r, c);
                const bool draws = update >= c.draws_from && update <= c.draws_to;
                EXPECT_EQ(a > 0, draws) << what << " after update " << update << ": " << a;
                if (draws && update > c.draws_from) {
                    EXPECT_NEAR(std::abs(a - last), c.step, 1e-9) << what << " evenly";
                }
                last = a;
            }
            EXPECT_EQ(update, c.removed_in) << what;
            EXPECT_EQ(r.room(), c.room_after) << what;
        }
    }
}
