// The money pick-ups: what a human player's touch pays, how long one waits, and where it shows.
#include <gtest/gtest.h>

#include "waves/waves_fixture.hpp"

namespace {

using waves_test::wave_room;

}  // namespace

TEST(money_pickup, a_human_player_takes_500_with_a_jingle_that_does_not_stack) {
    wave_room r({{"t_enemy", 300, 300}});
    r.start();
    r.create("bonus_money", 300, 300);
    r.frames(3);
    EXPECT_EQ(r.count("bonus_money"), 1) << "an enemy picks up nothing";
    r.create("t_human", 300, 300);
    r.started();
    r.frames(1);
    EXPECT_EQ(r.count("bonus_money"), 0);
    EXPECT_EQ(r.g().money, 5500);
    EXPECT_EQ(wave_room::times(r.started(), "bonus_snd"), 1);
    EXPECT_EQ(r.gain("bonus_snd"), 0.5);
    r.create("bonus_money", 300, 300);
    r.frames(1);
    EXPECT_EQ(r.g().money, 6000);
    EXPECT_EQ(wave_room::times(r.started(), "bonus_snd"), 0) << "still playing";
}

TEST(money_pickup, left_alone_it_turns_and_goes_in_a_puff_after_1000_to_1500_frames) {
    int shortest = 1 << 30, longest = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        wave_room r({{"t_enemy"}}, seed);
        r.start();
        rt::actor* bonus = r.create("bonus_money", 200, 200);
        const double life = bonus->timer[0];
        shortest = std::min(shortest, static_cast<int>(life));
        longest = std::max(longest, static_cast<int>(life));
        EXPECT_GE(life, 1000);
        EXPECT_LT(life, 1500);
        r.frames(10);
        EXPECT_EQ(bonus->image_angle, 10);
        EXPECT_EQ(bonus->image_speed, 0.3);
    }
    EXPECT_GT(longest - shortest, 100) << "lifetimes spread over the range";
}

TEST(money_pickup, it_draws_only_where_the_view_sees_it) {
    wave_room r({{"t_enemy"}});
    r.start();
    r.create("bonus_money", 200, 200);
    r.create("bonus_money", 1450, 1450);
    r.frames(1);
    int sprites = 0;
    for (const rt::draw_cmd& c : r.w().lists().world)
        if (std::holds_alternative<rt::cmd_sprite>(c)) ++sprites;
    EXPECT_EQ(sprites, 1);
}
