// The money pick-ups: what a human player's touch pays, how long one waits, and where it shows.
#include <gtest/gtest.h>

#include <cmath>

#include "waves/waves_fixture.hpp"

namespace {

using waves_test::wave_room;

}  // namespace

// The enemy stands on the very spot of the pick-up, so its survival for three frames shows that
// the kind of actor matters, not just the contact. Money starts at 5000, hence 5500 and then 6000.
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
    // Taken on the very next frame, while the first jingle still sounds: the money is paid again
    // but the sound is not restarted.
    r.create("bonus_money", 300, 300);
    r.frames(1);
    EXPECT_EQ(r.g().money, 6000);
    EXPECT_EQ(wave_room::times(r.started(), "bonus_snd"), 0) << "still playing";
}

TEST(money_pickup, a_coin_pays_100_silently) {
    wave_room r({{"t_enemy", 300, 300}});
    r.start();
    r.create("bonus_coin", 300, 300);
    r.create("t_human", 300, 300);
    r.started();
    r.frames(1);
    EXPECT_EQ(r.count("bonus_coin"), 0);
    EXPECT_EQ(r.g().money, 5100);
    EXPECT_TRUE(r.started().empty());
}

// The lifetime is drawn at random within a range, so it is read from the timer of each pick-up and
// the frame of its removal is worked out from that.
TEST(money_pickup, left_alone_it_turns_and_goes_in_a_puff_after_its_time) {
    struct row { const char* kind; double shortest, longest; };
    for (const row c : {row{"bonus_money", 1000, 1500}, row{"bonus_coin", 500, 1000}}) {
        double low = 1e9, high = 0;
        // Twelve seeds give twelve repeatable lifetimes, enough to compare their spread with the
        // range.
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            wave_room r({{"t_enemy"}}, seed);
            r.start();
            rt::actor* p = r.create(c.kind, 200, 200);
            const double life = p->timer[0];
            low = std::min(low, life);
            high = std::max(high, life);
            EXPECT_GE(life, c.shortest) << c.kind;
            EXPECT_LT(life, c.longest) << c.kind;
            r.frames(10);
            EXPECT_EQ(p->image_angle, 10);
            EXPECT_EQ(p->image_speed, 0.3);
            // Ten frames have already run, so this stops at one less than the lifetime rounded up.
            // A timer of 1200.4 gives 1201 - 11 = 1190 more, 1200 in all, with 0.4 left; the next
            // frame ends it.
            r.frames(static_cast<int>(std::ceil(life)) - 11);
            EXPECT_EQ(r.count(c.kind), 1);
            r.frames(1);
            EXPECT_EQ(r.count(c.kind), 0);
            EXPECT_EQ(r.g().money, 5000) << "nobody took it";
        }
        // A fifth of the range is asked for: 100 frames for either kind, since both ranges are 500
        // wide.
        EXPECT_GT(high - low, (c.longest - c.shortest) / 5) << c.kind << ": lifetimes spread over the range";
    }
}

TEST(money_pickup, a_frozen_player_still_collects_and_the_pause_runs_its_time) {
    wave_room r({{"t_enemy"}});
    r.start();
    r.create("o_pause");
    rt::actor* p = r.create("bonus_coin", 200, 200);
    const double life = p->timer[0];
    r.frames(5);
    // One is taken off per frame even with the pause object present.
    EXPECT_EQ(p->timer[0], life - 5);
    r.create("t_human", 200, 200);
    r.frames(1);
    EXPECT_EQ(r.g().money, 5100);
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
    // All sprites of the world list are counted, so the one expected is the pick-up at 200, 200;
    // the one at 1450, 1450 lies outside the view and adds nothing.
    EXPECT_EQ(sprites, 1);
}
