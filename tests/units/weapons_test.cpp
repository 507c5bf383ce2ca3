// Player 1's weapons over the weapon table: shots in 30 frames of held fire, the rounds spent and
// the emptied gun thrown, the spreads and speeds, the sounds' pitches and gains, the flame's roar,
// weapon switching, the flash, rumble and laser, the gun in hand, the grenade throw and the kick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/camera.hpp"
#include "runtime/assets.hpp"
#include "runtime/skeleton.hpp"
#include "units/player_fixture.hpp"
#include "units/weapons.hpp"

namespace {

using player_test::level_room;

// Player 1 on the gamepad scheme in an open room, holding `wap` with `rounds` of it.
struct armed_room : level_room {
    // The weapon must be 1 to 11, as it indexes the kit at one less than its number. The default
    // of 500 rounds is far more than 30 frames of fire can spend, so a gun runs dry only in the
    // tests that ask for it.
    explicit armed_room(double wap, double rounds = 500, std::vector<rt::placed_actor> more = {})
        : level_room(with_solo(std::move(more))) {
        gamepad_scheme();
        frames(1);
        // The barrels the controller drops at the countdown would stop shots in the line of fire:
        // they are rolled into a corner (breaking them would set off blasts).
        for (rt::actor* b : all("red_barrel")) b->x = b->y = 50;
        // Weapon and rounds are written after the first frame, onto a player that is already set
        // up, so they replace whatever the controller's kit gave it.
        p1()->wap = wap;
        p1()->kit.wapb[static_cast<std::size_t>(wap - 1)] = rounds;
    }
    // Runs while the base class is still waiting for its arguments, when no member exists yet, so
    // it is static and works on its parameter alone.
    static std::vector<rt::placed_actor> with_solo(std::vector<rt::placed_actor> more) {
        more.insert(more.begin(), {"solo", 750, 750});
        return more;
    }
    // Sends the button state together with its analogue value. The state holds until the next
    // call, so one trigger(true) fires through all following frames.
    void trigger(bool down) { in().pad_button_event(0, rt::pad_button::rt, down, down ? 1 : 0); }

    // Runs `n` frames and gathers every projectile of the type made meanwhile.
    std::vector<rt::actor*> seen;
    // Ids decide whether a projectile is new, since an address could be used again after an actor
    // is gone. The set lasts across calls to watch, so a bullet already gathered is not counted
    // twice.
    std::set<std::uint64_t> ids;
    // Looks after each frame, so projectiles from before the call are gathered too if they are
    // still in the room. The pointers in seen may outlive their actors, so count them but do not
    // read through them later.
    void watch(const char* projectile, int n) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            for (rt::actor* a : w().each(player_test::type(projectile)))
                if (ids.insert(a->id()).second) seen.push_back(a);
        }
    }
    double rounds(int wap) { return p1()->kit.wapb[static_cast<std::size_t>(wap - 1)]; }
    std::vector<rt::started_sound> sounds() { return w().sound().take_started(); }
};

int count_named(const std::vector<rt::started_sound>& s, const std::string& name) {
    return static_cast<int>(std::count_if(s.begin(), s.end(), [&](const rt::started_sound& x) { return x.name == name; }));
}

// One row of the weapon table for player 1. A shot costs one round however many projectiles it
// makes, so shots_in_30 is also the number of rounds spent, except for weapon 1. The shake is the
// camera intensity as written at the shot.
struct weapon_row {
    int wap;
    const char* projectile;
    int per_shot;
    int shots_in_30;
    const char* sound;
    double shake;
};
// Weapon 5, for example, makes 6 projectiles a shot and shoots twice in 30 frames: 12 projectiles,
// but 2 rounds and 2 sounds. Weapon 6 makes 20 projectiles for the same 2 rounds.
const weapon_row weapon_rows[] = {
    {1, "bulletplay_niv1", 1, 10, "assault1_snd", 15},  {2, "bulletplay_niv1", 1, 15, "trai_snd", 15},
    {3, "bulletplay_niv1", 1, 15, "heavyass", 18},      {4, "bulletplay_niv1", 3, 2, "cutsaw_snd", 20},
    {5, "bulletplay_niv1", 6, 2, "pompe_snd", 20},      {6, "bulletplay_niv1", 10, 2, "sniper_snd", 20},
    {7, "o_fire", 1, 6, "fire_snd", 10},                {8, "bulletplay_niv2", 1, 1, "rocket_snd", 25},
    {9, "grenade_bullet", 1, 1, "rocket_snd", 25},      {10, "bulletplay_niv1", 1, 30, "m4a1_snd", 20},
    {11, "bulletplay_niv3", 1, 1, "elec_snd", 20},
};

}  // namespace

TEST(weapons, thirty_frames_of_held_fire_give_each_weapon_its_shots_rounds_sound_and_shake) {
    for (const weapon_row& c : weapon_rows) {
        armed_room r(c.wap);
        // Empties the sound list of what the setup frame started, so the count below begins with
        // the first shot.
        r.sounds();
        r.trigger(true);
        r.frames(1);
        // Written at the shot; the camera's own update has taken 1 off since.
        EXPECT_EQ(r.w().one<core::cam_p1>()->intensity, c.shake - 1) << "weapon " << c.wap;
        // Together with the frame above this makes 30. The first frame's projectiles are still in
        // the room when the watch starts, so they are counted: for weapon 8 that single rocket is
        // the whole result.
        r.watch(c.projectile, 29);
        EXPECT_EQ(static_cast<int>(r.seen.size()), c.shots_in_30 * c.per_shot) << "weapon " << c.wap;
        const double spent = 500 - r.rounds(c.wap);
        EXPECT_EQ(spent, c.wap == 1 ? 0 : c.shots_in_30) << "weapon " << c.wap;
        // The flame's roar starts again only once it has ended (its own test counts it).
        const int sounded = count_named(r.sounds(), c.sound);
        if (c.wap == 7) {
            EXPECT_GE(sounded, 1);
        } else {
            EXPECT_EQ(sounded, c.shots_in_30) << "weapon " << c.wap;
        }
    }
}

TEST(weapons, the_endless_rifle_fires_with_any_count_and_never_spends) {
    // The count is 0 from the start, which would stop another weapon. The rifle still fires every
    // third frame, 10 times in 30.
    armed_room r(1, 0);
    r.trigger(true);
    r.watch("bulletplay_niv1", 30);
    EXPECT_EQ(r.seen.size(), 10u);
    EXPECT_EQ(r.rounds(1), 0);
    EXPECT_EQ(r.p1()->wap, 1);
}

TEST(weapons, the_last_round_is_fired_then_the_gun_flies_off_along_the_facing_with_the_throw_pose) {
    for (int wap = 2; wap <= 11; ++wap) {
        // With one round loaded, a single frame must do it all: fire, bring the count to 0, throw
        // the gun and put weapon 1 in hand.
        armed_room r(wap, 1);
        r.trigger(true);
        r.frames(1);
        EXPECT_EQ(r.rounds(wap), 0) << wap;
        EXPECT_EQ(r.p1()->wap, 1) << wap;
        EXPECT_EQ(r.p1()->gre, 1) << wap;
        EXPECT_EQ(r.p1()->skeleton()->animation(), "launch") << wap;
        rt::actor* gun = r.first("o_gunzj1");
        ASSERT_NE(gun, nullptr) << wap;
        // The thrown gun's pictures count from 0, so weapon 2 shows picture 1 and weapon 11
        // picture 10.
        EXPECT_EQ(gun->image_index, wap - 1);
        EXPECT_NEAR(gun->direction, r.p1()->facing(), 1e-9);
    }
}

TEST(weapons, counts_below_zero_are_clamped_and_the_rifle_is_left_alone) {
    armed_room r(1, 999);
    // Index 0 is the rifle, whose count is not touched even below zero. Index 5 holds the one
    // positive value, 4, which shows that the clamp raises negatives to 0 and leaves good counts
    // as they are.
    r.p1()->kit.wapb = {-5, -1, -2, 0, -3, 4, -1, 0, -1, -7, -2};
    r.frames(1);
    EXPECT_EQ(r.p1()->kit.wapb[0], -5);
    for (std::size_t i = 1; i < 11; ++i) EXPECT_EQ(r.p1()->kit.wapb[i], i == 5 ? 4 : 0) << "weapon " << i + 1;
}

TEST(weapons, spreads_and_speeds_stay_in_their_bounds_and_the_sniper_fires_one_line) {
    struct row { int wap; const char* projectile; double spread, low, high; };
    // The spread is the largest angle off the facing to either side; low and high bound the speed.
    // Equal bounds, as with weapon 6 at 80 or weapon 9 at 21, mean the speed does not vary.
    const row rows[] = {
        {1, "bulletplay_niv1", 3, 69, 71}, {3, "bulletplay_niv1", 3, 69, 73}, {4, "bulletplay_niv1", 6, 69, 71},
        {5, "bulletplay_niv1", 4, 69, 73}, {6, "bulletplay_niv1", 0, 80, 80}, {8, "bulletplay_niv2", 3, 49, 51},
        {9, "grenade_bullet", 0, 21, 21},  {11, "bulletplay_niv3", 3, 39, 41},
    };
    for (const row& c : rows) {
        armed_room r(c.wap);
        r.trigger(true);
        r.frames(1);
        std::vector<rt::actor*> made = r.w().each(player_test::type(c.projectile));
        ASSERT_FALSE(made.empty());
        const double facing = r.p1()->facing();
        double mx = 0, my = 0;
        // Worked out after the shot, which gives the same point only because the player neither
        // moves nor turns in this frame.
        units::muzzle_point(*r.p1(), mx, my);
        EXPECT_NEAR(rt::point_distance(r.p1()->x, r.p1()->y, mx, my), 32, 1e-9);
        for (rt::actor* p : made) {
            // The difference is signed and wraps around the circle, so a facing near 0 does not
            // turn a small spread into one near 360 degrees.
            const double off = rt::angle_difference(p->direction, facing);
            EXPECT_GE(off, -c.spread - 1e-9) << "weapon " << c.wap;
            EXPECT_LE(off, c.spread + 1e-9) << "weapon " << c.wap;
            EXPECT_GE(p->speed, c.low - 1e-9) << "weapon " << c.wap;
            EXPECT_LE(p->speed, c.high + 1e-9) << "weapon " << c.wap;
            // Rockets keep the creator's rotation; a standard bullet turns to its direction as it draws.
            EXPECT_NEAR(p->image_angle, std::string(c.projectile) == "bulletplay_niv1" ? p->direction : facing, 1e-9);
            // The starting point is compared and not the current one, since a projectile may
            // already have moved away from the muzzle.
            EXPECT_NEAR(p->xstart, mx, 1e-9);
            EXPECT_NEAR(p->ystart, my, 1e-9);
        }
        if (c.wap == 6) {
            // The directions are compared exactly, without a tolerance, as the ten projectiles of
            // one shot share a single line.
            for (rt::actor* p : made) EXPECT_EQ(p->direction, made.front()->direction) << "one line";
        }
    }
}

TEST(weapons, the_sound_takes_its_pitch_and_gain_and_the_grenade_launcher_keeps_the_rockets_pitch) {
    armed_room r(8);
    // Index 8 is weapon 9, loaded here so that the change of weapon further down finds rounds to
    // fire.
    r.p1()->kit.wapb[8] = 10;
    r.trigger(true);
    r.frames(1);
    auto s = r.sounds();
    auto rocket = std::find_if(s.begin(), s.end(), [](const rt::started_sound& x) { return x.name == "rocket_snd"; });
    ASSERT_NE(rocket, s.end());
    // The pitch is one of three values chosen at the shot, so the test accepts any of them and
    // remembers which one it was.
    EXPECT_TRUE(rt::approx(rocket->pitch, 1) || rt::approx(rocket->pitch, 1.1) || rt::approx(rocket->pitch, 1.2));
    EXPECT_EQ(rocket->gain, 1);
    const double rocket_pitch = rocket->pitch;
    // The weapon changes while the trigger stays held. The 30 frames that follow leave time for
    // the wait after the rocket to pass and for the grenade to be fired.
    r.p1()->wap = 9;
    r.frames(30);
    s = r.sounds();
    auto grenade = std::find_if(s.begin(), s.end(), [](const rt::started_sound& x) { return x.name == "rocket_snd"; });
    ASSERT_NE(grenade, s.end());
    EXPECT_EQ(grenade->pitch, rocket_pitch);

    armed_room m(10);
    m.trigger(true);
    m.frames(1);
    s = m.sounds();
    auto m4 = std::find_if(s.begin(), s.end(), [](const rt::started_sound& x) { return x.name == "m4a1_snd"; });
    ASSERT_NE(m4, s.end());
    EXPECT_NEAR(m4->gain, 0.6, 1e-9);
    EXPECT_TRUE(rt::approx(m4->pitch, 0.97) || rt::approx(m4->pitch, 1) || rt::approx(m4->pitch, 1.03));
}

TEST(weapons, the_flame_roars_and_shakes_only_when_its_sound_has_ended) {
    armed_room r(7);
    r.trigger(true);
    int roars = 0, shakes = 0;
    for (int f = 0; f < 45; ++f) {
        // Set to 0 before each frame, so a positive value afterwards can only come from a shake in
        // that frame and not from the fading rest of an earlier one.
        r.w().one<core::cam_p1>()->intensity = 0;
        r.frames(1);
        roars += count_named(r.sounds(), "fire_snd");
        shakes += r.w().one<core::cam_p1>()->intensity > 0 ? 1 : 0;
    }
    // Flames every 5 frames; the 27-frame roar (22.5 at the highest pitch) restarts at the first
    // flame after it ends: at frame 26 or 31, and not again before frame 49.
    EXPECT_EQ(500 - r.rounds(7), 9);
    EXPECT_EQ(roars, 2);
    EXPECT_EQ(shakes, 2);
    EXPECT_EQ(r.p1()->drawfire, 0) << "no flash for the flame";
}

TEST(weapons, running_and_kicking_hold_the_fire_and_releasing_the_run_fires_at_once) {
    armed_room r(1);
    r.trigger(true);
    r.in().pad_axis_event(0, rt::pad_axis::lx, 1);
    r.in().pad_button_event(0, rt::pad_button::lb, true);
    // The rifle left to itself would have fired in frames 1, 4, 7 and 10 of these ten. Since no
    // shot was made, no wait is running either, and the single frame after the release is enough
    // for a bullet.
    r.watch("bulletplay_niv1", 10);
    EXPECT_TRUE(r.seen.empty());
    r.in().pad_button_event(0, rt::pad_button::lb, false);
    r.watch("bulletplay_niv1", 1);
    EXPECT_EQ(r.seen.size(), 1u);

    armed_room k(1);
    k.trigger(true);
    // The kick flag is written directly, with no kick input behind it, so it is the flag alone
    // that has to hold the fire.
    k.p1()->attack = 1;
    k.watch("bulletplay_niv1", 5);
    EXPECT_TRUE(k.seen.empty());
}

TEST(weapons, switching_lands_on_the_next_weapon_with_rounds_in_the_chosen_direction) {
    struct row { std::vector<int> loaded; double from; bool next, prev; double to; };
    // Empty weapons are passed over and the count wraps at both ends, with the endless rifle as a
    // stop. From 1 downward with only 5 loaded it wraps to 11 and goes down to 5; from 8 upward it
    // finds 9 to 11 empty and wraps to 1. Both directions at once end where they began.
    const row rows[] = {
        {{}, 1, true, false, 1},        {{}, 1, false, true, 1},        {{5}, 1, true, false, 5},
        {{5}, 1, false, true, 5},       {{11}, 1, true, false, 11},     {{2, 11}, 2, false, true, 1},
        {{3, 8}, 3, true, false, 8},    {{3, 8}, 8, true, false, 1},    {{3, 8}, 3, true, true, 3},
        {{4}, 11, true, false, 1},
    };
    for (const row& c : rows) {
        armed_room r(1);
        for (int n = 2; n <= 11; ++n) r.p1()->kit.wapb[static_cast<std::size_t>(n - 1)] = 0;
        for (int n : c.loaded) r.p1()->kit.wapb[static_cast<std::size_t>(n - 1)] = 30;
        r.p1()->wap = c.from;
        // The bundle refers to the player's own fields, so the change made through it can be read
        // back from the player. No frame is run, which keeps the inputs out of the result.
        units::armed a = r.p1()->arms();
        units::switch_weapons(a, c.next, c.prev);
        EXPECT_EQ(r.p1()->wap, c.to) << "from " << c.from << (c.next ? " next" : "") << (c.prev ? " prev" : "");
    }
}

TEST(weapons, the_inputs_change_weapon_and_a_weapon_run_dry_after_a_change_is_skipped) {
    armed_room r(1);
    r.p1()->kit.wapb[2] = 40;
    r.p1()->kit.wapb[6] = 40;
    r.tap('L');
    EXPECT_EQ(r.p1()->wap, 3);
    EXPECT_EQ(r.p1()->varnext, 1);
    // Weapon 3 loses its rounds while in hand. Since varnext is still 1, the search goes on upward
    // past the empty 4, 5 and 6 to the loaded 7.
    r.p1()->kit.wapb[2] = 0;  // the upward pass runs on every frame
    r.frames(1);
    EXPECT_EQ(r.p1()->wap, 7);
    // A wheel turn of -1 goes downward. Weapons 6 to 2 hold nothing by now, so from 7 the search
    // ends at the rifle.
    r.in().wheel_event(-1);
    r.frames(1);
    EXPECT_EQ(r.p1()->wap, 1);
    EXPECT_EQ(r.p1()->varprev, 1);
    r.in().pad_button_event(0, rt::pad_button::dpad_left, true);
    r.frames(1);
    EXPECT_EQ(r.p1()->wap, 7) << "down from 1 wraps to 11 and passes down to the loaded 7";
}

TEST(weapons, the_flash_glow_and_rumble_last_the_flash_frames_one_pulse_at_a_time) {
    struct row { int wap; int flash; };
    for (const row& c : {row{1, 1}, row{5, 3}}) {
        armed_room r(c.wap);
        r.trigger(true);
        r.frames(1);
        // The trigger is let go after the first frame, so a second shot cannot lengthen the flash
        // being measured.
        r.trigger(false);
        // For weapon 5 this covers the first two of its three flash frames, and the check after it
        // covers the third. For weapon 1 the loop does not run, as its only flash frame is the one
        // already shown.
        for (int f = 1; f < c.flash; ++f) {
            EXPECT_EQ(r.p1()->drawfire, 1) << c.wap << " frame " << f;
            r.frames(1);
        }
        EXPECT_EQ(r.p1()->drawfire, 1);
        EXPECT_EQ(r.count("o_vibrap1"), 1);
        r.frames(1);
        EXPECT_EQ(r.p1()->drawfire, 0) << c.wap;
    }
    // Weapon 10 flashes every frame; its rumble pulses one after another.
    armed_room r(10);
    r.trigger(true);
    int pulses = 0;
    std::set<std::uint64_t> ids;
    for (int f = 0; f < 30; ++f) {
        r.frames(1);
        EXPECT_LE(r.count("o_vibrap1"), 1);
        // Pulses are told apart by id, because one follows another without a gap and the count in
        // the room stays at 1. Over 30 frames, 5 frames each give the 6 expected.
        if (rt::actor* p = r.first("o_vibrap1"))
            if (ids.insert(p->id()).second) ++pulses;
    }
    EXPECT_EQ(pulses, 6) << "a pulse lives 5 frames; the next is made in the frame the last one ends";
    EXPECT_NEAR(r.in().motor_left(0), 0.8, 1e-9);
}

TEST(weapons, no_firing_rumble_on_the_keyboard_scheme) {
    level_room r({{"solo", 750, 750}});
    r.frames(1);
    r.p1()->shoot = 1;
    r.frames(1);
    // Shows that the shot was really made, so the missing rumble below is due to the scheme and
    // not to a gun that did not fire.
    EXPECT_EQ(r.p1()->drawfire, 1);
    EXPECT_EQ(r.count("o_vibrap1"), 0);
}

TEST(weapons, the_muzzle_glow_and_flash_are_drawn_around_the_figure_while_the_flash_shows) {
    armed_room r(1);
    r.trigger(true);
    r.frames(1);
    const auto& list = r.w().lists().world;
    const int glow = rt::sprite_id("sprite187"), flash = rt::sprite_id("spr_flash");
    // Records the drawing order as 0 for the glow, 1 for the torso and 2 for the flash. The
    // comparison at the end therefore checks that the glow lies under the body, the flash on top
    // of it, and that each is drawn exactly once.
    std::vector<int> order;
    for (const auto& cmd : list)
        if (const auto* s = std::get_if<rt::cmd_sprite>(&cmd)) {
            if (s->sprite == glow) {
                order.push_back(0);
                EXPECT_EQ(s->col, rt::make_colour(255, 255, 0));
                EXPECT_NEAR(s->alpha, 0.7, 1e-9);
            } else if (s->sprite == flash) {
                order.push_back(2);
            } else if (s->sprite == rt::sprite_id("spr_solo_torso")) {
                order.push_back(1);
            }
        }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST(weapons, the_sniper_laser_ends_in_a_throw_wall_or_after_2000_steps) {
    rt::placed_actor block{"throw_wall", 900, 0};
    block.scale_y = 60;
    armed_room r(6, 500, {block});
    r.p1()->set_facing(0);
    double ex = 0, ey = 0;
    units::laser_end(*r.p1(), ex, ey);
    // The laser advances in steps of 1 px, so its end may miss the wall's edge at 900 by up to one
    // step.
    EXPECT_NEAR(ex, 900, 1.0001);
    r.p1()->set_facing(180);
    units::laser_end(*r.p1(), ex, ey);
    double sx = 0, sy = 0;
    // The laser starts 38 px out from the player and not at the default 32 of the shots. Facing
    // left there is no wall, so it runs its full 2000 steps of 1 px from that point.
    units::muzzle_point(*r.p1(), sx, sy, 38);
    EXPECT_NEAR(rt::point_distance(sx, sy, ex, ey), 2000, 1e-6);
    // Drawn red and 3 px wide, with its mark, only while neither kicking nor running.
    r.frames(1);
    // Reads the drawing list anew at each call, so it can be used again after the next frame.
    // Colour, width and the range of alpha together pick the laser out from other lines.
    auto lines = [&] {
        int n = 0;
        for (const auto& cmd : r.w().lists().world)
            if (const auto* l = std::get_if<rt::cmd_line>(&cmd))
                if (l->col == rt::make_colour(255, 0, 0) && l->width == 3 && l->alpha >= 0.6 && l->alpha < 0.7) ++n;
        return n;
    };
    EXPECT_EQ(lines(), 1);
    r.p1()->attack = 1;
    r.frames(1);
    EXPECT_EQ(lines(), 0);
}

TEST(weapons, the_selected_weapon_is_worn_in_the_hand_its_muzzle_where_the_shots_leave) {
    for (int wap : {1, 6, 11}) {
        armed_room r(wap);
        // A facing other than 0 is needed for the figure's rotation to matter; at 0 a picture
        // placed without it would still fit.
        r.p1()->set_facing(30);
        r.frames(1);
        const int hand = rt::sprite_id("spr_hand_wap" + std::to_string(wap));
        bool worn = false;
        for (const auto& part : r.p1()->skeleton()->pose()) {
            if (part.sprite != hand) continue;
            worn = true;
            // The hand picture's muzzle, in room pixels.
            const auto& s = rt::assets::global().sprite(hand);
            double fx = 0, fy = 0;
            // Two steps lead from the picture to the room. The part's transform takes the point,
            // measured from the sprite's origin, into the figure, and the figure's rotation then
            // gives the offset from the player's position.
            part.xf.apply(41.5 - s.origin_x, 10.5 - s.origin_y, fx, fy);
            double ox = 0, oy = 0;
            rt::affine::rotate(r.p1()->image_angle).apply(fx, fy, ox, oy);
            double mx = 0, my = 0;
            units::muzzle_point(*r.p1(), mx, my);
            EXPECT_NEAR(r.p1()->x + ox, mx, 0.5) << wap;
            EXPECT_NEAR(r.p1()->y + oy, my, 0.5) << wap;
        }
        // Without this check a pose that lacks the hand picture would pass, since the loop would
        // then compare nothing.
        EXPECT_TRUE(worn) << wap;
    }
}

TEST(weapons, the_grenade_goes_at_the_pointer_only_standing_still_not_firing_and_between_no_countdown) {
    struct row { const char* why; double gretype, frag; bool walk, shoot, countdown; int thrown; };
    // The first row meets every condition and throws. Each of the others breaks exactly one of
    // them, so a row that throws points to the condition that is not being kept.
    const row rows[] = {
        {"thrown", 1, 5, false, false, false, 1}, {"no grenade left", 1, 0, false, false, false, 0},
        {"mine selected", 2, 5, false, false, false, 0}, {"walking", 1, 5, true, false, false, 0},
        {"firing", 1, 5, false, true, false, 0}, {"countdown", 1, 5, false, false, true, 0},
    };
    for (const row& c : rows) {
        // A walker far off keeps the controller from starting a countdown of its own.
        level_room r({{"solo", 750, 750}, {"zomb", 1450, 50}});
        r.frames(2);
        ASSERT_EQ(r.count("next_wave_in"), 0);
        r.p1()->gretype = c.gretype;
        r.p1()->kit.frag = c.frag;
        if (c.countdown) r.create("next_wave_in");
        if (c.walk) r.in().key_event('D', true);
        // The pointer 300 px below player 1, in room pixels.
        const double ox = r.w().room_to_overlay_x(r.p1()->x, r.p1()->y + 300);
        const double oy = r.w().room_to_overlay_y(r.p1()->x, r.p1()->y + 300);
        r.in().mouse_move(ox, oy);
        r.in().mouse_button_event(rt::mouse_button::right, true);
        if (c.shoot) r.p1()->shoot = 1;
        r.frames(1);
        r.in().mouse_button_event(rt::mouse_button::right, false);
        EXPECT_EQ(r.count("grenade_bullet"), c.thrown) << c.why;
        if (!c.thrown) continue;
        EXPECT_EQ(r.p1()->kit.frag, c.frag - 1);
        EXPECT_EQ(r.p1()->gre, 1);
        EXPECT_NEAR(r.p1()->direx, 270, 0.5) << "turned toward the pointer";
        EXPECT_EQ(r.p1()->skeleton()->animation(), "launch");
        // The button was released above, so this is a new press and not the old one held on. It
        // comes while the throw pose still plays, which is what has to refuse it.
        r.in().mouse_button_event(rt::mouse_button::right, true);
        r.frames(1);
        r.in().mouse_button_event(rt::mouse_button::right, false);
        // The one grenade counted here is the first throw still in flight, and the unchanged frag
        // count confirms that no second one was taken.
        EXPECT_EQ(r.count("grenade_bullet"), 1) << "a second press in the throw pose throws nothing";
        EXPECT_EQ(r.p1()->kit.frag, c.frag - 1);
    }
}

TEST(weapons, the_kick_sends_its_probe_5_frames_later_with_its_sound_and_shake) {
    armed_room r(1);
    r.sounds();
    r.in().pad_button_event(0, rt::pad_button::lt, true, 0.7);
    r.frames(1);
    EXPECT_EQ(r.p1()->attack, 1);
    // The press frame and these four make five frames without a probe; the sixth, five after the
    // press, brings it. The sounds are taken in between, so the s_melee found later belongs to
    // that sixth frame.
    r.frames(4);
    EXPECT_EQ(r.count("o_cross"), 0);
    EXPECT_EQ(count_named(r.sounds(), "s_melee"), 0);
    r.frames(1);
    ASSERT_EQ(r.count("o_cross"), 1);
    rt::actor* probe = r.first("o_cross");
    EXPECT_NEAR(rt::point_distance(probe->x, probe->y, r.p1()->x, r.p1()->y), 35, 1e-9);
    EXPECT_NEAR(probe->direction, r.p1()->facing(), 1e-9);
    auto s = r.sounds();
    ASSERT_EQ(count_named(s, "s_melee"), 1);
    EXPECT_NEAR(std::find_if(s.begin(), s.end(), [](auto& x) { return x.name == "s_melee"; })->gain, 0.4, 1e-9);
    // The kick writes 15 and the camera's own update takes 1 off in the same frame, as with the
    // weapons' shakes.
    EXPECT_EQ(r.w().one<core::cam_p1>()->intensity, 15 - 1);
    r.frames(1);
    EXPECT_EQ(r.count("o_cross"), 0) << "a probe lives one frame";
    EXPECT_EQ(r.p1()->attack, 1) << "the kick pose plays on";
}

namespace {

// Player 2's arms on a stand-in that holds its trigger and fires in its frame update.
struct t_trigger_p2 : rt::actor {
    // The trigger is down from the start, and attack and run stay 0, so nothing holds the fire and
    // the first shot comes with the first frame.
    double wap = 1, shoot = 1, attack = 0, run = 0, gre = 0, gretype = 1, drawfire = 0, varnext = 0, varprev = 0;
    core::player_kit kit;
    // The 2 selects player 2's side of the weapon code. The fields are handed over by reference,
    // so what firing changes, such as wap, gre or the kit, shows up on this actor for the tests to
    // read.
    units::armed arms() { return {*this, 2, wap, shoot, attack, run, gre, gretype, drawfire, varnext, varprev, kit}; }
    void on_step() override {
        units::armed a = arms();
        units::fire(a);
    }
    void on_timer(int index) override {
        units::armed a = arms();
        // The actor has to pass this timer on itself; without it drawfire would stay set after the
        // first shot.
        if (index == units::flash_timer) units::end_flash(a);
    }
    // Makes gre reachable by its name, for code that knows the actor only through its fields.
    void fields(rt::field_visitor& v) override { v.real("gre", gre); }
};

}  // namespace

TEST(weapons, player_2_fires_by_its_own_column_at_the_controllers_gain_without_shaking_the_camera) {
    // The type must be registered before the room is built, because the room places it by name.
    support::register_type<t_trigger_p2>("t_trigger_p2");
    struct row { int wap; const char* projectile; int made_in_30, spent_in_30; const char* sound; std::vector<double> pitches; };
    const std::vector<double> rifle{0.97, 1, 1.03}, heavy{0.9, 1, 1.1, 1.2};
    // Player 2 has rates of its own: weapon 3 fires in every frame where player 1 needs two, and
    // weapon 7 shoots 15 times against 6. Weapon 10 makes 60 bullets from 30 rounds, two for each
    // shot.
    const row rows[] = {
        {1, "bulletplay_niv1", 10, 0, "assault1_snd", rifle},  {3, "bulletplay_niv1", 30, 30, "heavyass", rifle},
        {7, "o_fire", 15, 15, "fire_snd", heavy},               {9, "grenade_bullet2", 1, 1, "rocket_snd", heavy},
        {10, "bulletplay_niv1", 60, 30, "m4a1_snd", rifle},     {11, "bulletplay_niv3", 1, 1, "elec_snd", heavy},
    };
    for (const row& c : rows) {
        // The camera is placed by hand, since this room has no player 1 and the shake check needs
        // a camera to read.
        level_room r({{"t_trigger_p2", 750, 750}, {"cam_p1", 750, 750}});
        // A gain that differs from those player 1's weapons are tested with, 1 and 0.6, so a match
        // shows that the controller's value was used.
        r.g().audi = 0.45;
        auto* p = static_cast<t_trigger_p2*>(r.first("t_trigger_p2"));
        p->wap = c.wap;
        p->kit.wapb[static_cast<std::size_t>(c.wap - 1)] = 100;
        std::set<std::uint64_t> made;
        int sounded = 0;
        for (int f = 0; f < 30; ++f) {
            r.frames(1);
            for (rt::actor* a : r.w().each(player_test::type(c.projectile))) made.insert(a->id());
            for (const rt::started_sound& s : r.w().sound().take_started()) {
                if (s.name != c.sound) continue;
                ++sounded;
                EXPECT_NEAR(s.gain, 0.45, 1e-9) << "weapon " << c.wap;
                EXPECT_TRUE(std::any_of(c.pitches.begin(), c.pitches.end(), [&](double v) { return rt::approx(s.pitch, v); }))
                    << "weapon " << c.wap << " pitch " << s.pitch;
            }
            // Shots never shake; the grenade's blast, 21 frames out, does.
            if (f < 20) {
                EXPECT_LE(r.w().one<core::cam_p1>()->intensity, 0) << "weapon " << c.wap;
            }
        }
        EXPECT_EQ(static_cast<int>(made.size()), c.made_in_30) << "weapon " << c.wap;
        EXPECT_EQ(100 - p->kit.wapb[static_cast<std::size_t>(c.wap - 1)], c.spent_in_30) << "weapon " << c.wap;
        EXPECT_GE(sounded, 1) << "weapon " << c.wap;
    }
}

TEST(weapons, player_2s_last_round_throws_its_own_gun) {
    support::register_type<t_trigger_p2>("t_trigger_p2");
    level_room r({{"t_trigger_p2", 750, 750}});
    r.g().details = 1;
    auto* p = static_cast<t_trigger_p2*>(r.first("t_trigger_p2"));
    p->wap = 5;
    p->kit.wapb[4] = 1;
    r.frames(1);
    EXPECT_EQ(p->wap, 1);
    EXPECT_EQ(p->gre, 1);
    // Neither gun may be taken for the other: player 2 must leave o_gunzj1 alone and throw
    // o_gunzj2, with picture 4 for weapon 5.
    EXPECT_EQ(r.count("o_gunzj1"), 0);
    ASSERT_EQ(r.count("o_gunzj2"), 1);
    EXPECT_EQ(r.first("o_gunzj2")->image_index, 4);
}
