// The thrown-away guns (their slide, their stop on a throw_wall, their 100 frames; the market's
// drop) and the ammunition pick-ups (taken with gamepad X within 50 px, up to their limits).
#include <gtest/gtest.h>

#include "runtime/draw.hpp"
#include "units/player_fixture.hpp"
#include "units/thrown_guns.hpp"

namespace {

using player_test::level_room;

const rt::type_ref t_o_gunzj1{"o_gunzj1"};
const rt::type_ref t_o_gunzj2{"o_gunzj2"};

// Placed at y = 0 and stretched 40 times downward, so that a gun sliding along y = 700 has to meet
// it.
rt::placed_actor wall_column(double x) {
    rt::placed_actor p{"throw_wall", x, 0};
    p.scale_y = 40;
    return p;
}

}  // namespace

// launchwap is called between two frames, so the slide seen here is 14 + 13 + ... + 1 = 105 px,
// from 400 to 505. The 120 of the name is reached only with a further step of 15.
TEST(thrown_guns, an_emptied_gun_slides_120_px_lies_still_and_vanishes_after_100_frames) {
    level_room r({{"solo", 400, 700}});
    r.frames(1);
    r.p1()->set_facing(0);
    units::launchwap(*r.p1(), t_o_gunzj1, 4);
    // A handle, not a plain pointer: the last checks ask whether the gun still exists, which a
    // pointer could not answer.
    rt::handle<> gun(r.first("o_gunzj1"));
    EXPECT_EQ(gun->image_index, 4);
    EXPECT_EQ(r.p1()->gre, 1);
    r.frames(20);
    EXPECT_NEAR(gun->x, 400 + 14 * 15 / 2.0, 1e-9) << "14 + 13 + ... + 1, thrown between two frames";
    EXPECT_EQ(gun->speed, 0);
    // 20 + 79 = 99 frames after the throw the gun must still lie there; the next frame is its
    // hundredth.
    r.frames(79);
    EXPECT_TRUE(gun);
    r.frames(1);
    EXPECT_FALSE(gun);
}

TEST(thrown_guns, a_gun_stops_dead_on_a_throw_wall) {
    level_room r({{"solo", 400, 700}, wall_column(460)});
    r.frames(1);
    r.p1()->set_facing(0);
    units::launchwap(*r.p1(), t_o_gunzj1, 1);
    rt::actor* gun = r.first("o_gunzj1");
    // A free gun would still be moving after 10 frames, with 4 + 3 + 2 + 1 px to go, so a speed of
    // 0 here can only come from the wall.
    r.frames(10);
    EXPECT_EQ(gun->speed, 0);
    EXPECT_LT(gun->bbox().left, 460);
    EXPECT_GT(gun->bbox().right, 460) << "it stops overlapping the wall";
}

TEST(thrown_guns, a_market_drops_the_old_gun_only_when_it_still_held_rounds) {
    // 1 is the edge case: the last single round is enough to leave a gun behind, 0 is not.
    for (double ammo : {0.0, 1.0, 37.0}) {
        level_room r({{"solo", 400, 700}});
        r.frames(1);
        units::lachwap(ammo, *r.p1(), t_o_gunzj1, 7);
        ASSERT_EQ(r.count("o_gunzj1"), ammo >= 1 ? 1 : 0) << ammo;
        if (ammo < 1) continue;
        rt::actor* gun = r.first("o_gunzj1");
        EXPECT_EQ(gun->image_index, 7);
        EXPECT_EQ(gun->x, 400);
        EXPECT_EQ(r.p1()->gre, 0) << "no throw pose for a dropped gun";
    }
}

TEST(thrown_guns, player_2s_gun_is_left_only_at_high_detail_and_draws_out_of_view) {
    for (double details : {0.0, 1.0}) {
        level_room r({});
        // Has to be set before the guns are made, because the count below is taken before a frame
        // runs.
        r.g().details = details;
        r.create("o_gunzj2", 5000, 5000);
        r.create("o_gunzj1", 5000, 5000);
        EXPECT_EQ(r.count("o_gunzj2"), details > 0 ? 1 : 0);
        r.frames(1);
        // Both guns share one sprite, so the drawings are counted together. At detail 0 only
        // player 1's gun is there and the count is 0, which ties the single drawing at detail 1 to
        // player 2's gun.
        int drawn = 0;
        for (const auto& cmd : r.w().lists().world)
            if (const auto* s = std::get_if<rt::cmd_sprite>(&cmd))
                if (s->sprite == rt::sprite_id("spr_gunz")) ++drawn;
        EXPECT_EQ(drawn, details > 0 ? 1 : 0) << "player 1's gun out of view is not drawn";
    }
}

TEST(pickups, gamepad_x_within_50_px_takes_a_pickup_and_stocks_below_the_limit) {
    struct row { const char* type; int wap; double stock, gap; double after; int left; };
    // The limit is tested before the stock is added and does not cap the result: 499 rounds become
    // 649. At 500 nothing is added, yet the pick-up is still used up.
    const row rows[] = {
        {"super_assault", 3, 499, 10, 649, 0},  {"super_assault", 3, 500, 10, 500, 0},
        {"super_assault", 3, 0, 70, 0, 1},      {"super_shotgun", 5, 59, 10, 79, 0},
        {"super_shotgun", 5, 60, 10, 60, 0},
    };
    for (const row& c : rows) {
        // The pick-up's box and player 1's box stand `gap` px apart edge to edge.
        level_room r({{"solo", 700, 700}});
        r.gamepad_scheme();
        r.frames(1);
        const double half = (r.p1()->bbox().right - r.p1()->bbox().left) / 2;
        rt::actor* p = r.create(c.type, 0, 700);
        // The last term is the distance from the pick-up's origin to its left edge, so that edge
        // lands at 700 + half + gap wherever the sprite has its origin.
        p->x = 700 + half + c.gap + (p->x - p->bbox().left);
        // Weapon numbers count from 1 and wapb from 0: weapon 3 keeps its rounds in wapb[2].
        r.p1()->kit.wapb[static_cast<std::size_t>(c.wap - 1)] = c.stock;
        // Empties the list of started sounds, so that the click looked for below can only come
        // from the frame of the press.
        r.w().sound().take_started();
        r.in().pad_button_event(0, rt::pad_button::x, true);
        r.frames(1);
        EXPECT_EQ(r.p1()->kit.wapb[static_cast<std::size_t>(c.wap - 1)], c.after) << c.type << " " << c.stock;
        EXPECT_EQ(r.count(c.type), c.left) << c.type << " " << c.stock;
        auto s = r.w().sound().take_started();
        const bool clicked = std::any_of(s.begin(), s.end(), [](auto& x) { return x.name == "click_snd"; });
        EXPECT_EQ(clicked, c.left == 0);
    }
}

TEST(pickups, the_hint_shows_while_player_1_stands_near_and_the_pickup_lights_its_side) {
    level_room r({{"solo", 700, 700}, {"super_assault", 730, 700}});
    r.frames(1);
    bool hint = false;
    for (const auto& t : rt::texts_of(r.w().lists().overlay[1]))
        if (t.text == "Touch the screen to Continue" && t.x == 640) hint = true;
    EXPECT_TRUE(hint);
    std::vector<int> frames;
    for (const auto& cmd : r.w().lists().world)
        if (const auto* s = std::get_if<rt::cmd_sprite>(&cmd))
            if (s->sprite == rt::sprite_id("spr_wapedit")) frames.push_back(s->frame);
    EXPECT_EQ(frames, (std::vector<int>{0, 1})) << "player 2's layer, then player 1's lit";
    // On the keyboard scheme player 1's pad slot is one no pad uses.
    r.pad_on(0);
    // The pick-up is in reach, as the hint showed, so only the scheme keeps this press from taking
    // it.
    r.in().pad_button_event(0, rt::pad_button::x, true);
    r.frames(1);
    EXPECT_EQ(r.count("super_assault"), 1);
}
