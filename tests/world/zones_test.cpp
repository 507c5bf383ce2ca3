// Damage zones and bursts: what each one makes, how long it lives, the caps and the rumble.
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "world/arena.hpp"

namespace {

// Stands in for the gameplay camera while the game's own is not registered.
struct t_camera : rt::actor {
    // The value is exposed through the field visitor under its name, which is how the test reads
    // it back with arena::field.
    double intensity = 0;
    void fields(rt::field_visitor& v) override { v.real("intensity", intensity); }
};

struct zones : ::testing::Test {
    void SetUp() override {
        arena::register_types();
        support::register_type<t_camera>("cam_p1");
    }
};

}  // namespace

// Only explo_zone is made by hand. The shockwave it makes accounts for the o_zonebomb, the
// exploart and the object32, as the shockwave row in the table below shows, and for the six
// particles too.
TEST_F(zones, an_explosion_makes_its_burst_flash_shake_and_sound) {
    arena::room a;
    rt::actor* cam = a.make("cam_p1", 640, 360);
    a.make("explo_zone", 300, 300);
    for (const char* t : {"explo_zone", "shockwave", "o_zonebomb", "exploart", "object32", "explo_flash", "snd_explo"})
        EXPECT_EQ(a.count(t), 1) << t;
    EXPECT_EQ(arena::field(*cam, "intensity"), 40);
    EXPECT_EQ(a.w().fx().total(), 6);  // a ring and five debris
    a.frames(9);
    EXPECT_EQ(a.count("explo_zone"), 1);
    a.frames(1);
    EXPECT_EQ(a.count("explo_zone"), 0);
    EXPECT_EQ(a.count("shockwave"), 0);
    EXPECT_EQ(a.count("o_zonebomb"), 0);
    // 10 frames have passed, so this makes 26, one more than the longest debris life.
    a.frames(16);
    EXPECT_EQ(a.w().fx().total(), 0);  // the debris lives at most 25 frames
}

// The five are made with no frame between them, so they compete for the same sound cap. The cap of
// three holds for the sound alone: the shockwaves and flashes still come one per explosion.
TEST_F(zones, five_explosions_at_once_sound_three_times) {
    arena::room a;
    for (int i = 0; i < 5; ++i) a.make("explo_zone", 100 + 200 * i, 300);
    EXPECT_EQ(a.count("shockwave"), 5);
    EXPECT_EQ(a.count("explo_flash"), 5);
    EXPECT_EQ(a.count("snd_explo"), 3);
}

// Companions and particles are counted right after creation, before a frame can end one of them.
// The zone is then checked one frame before its end and again at its end, which fixes its lifetime
// exactly.
TEST_F(zones, what_each_zone_makes_and_how_long_it_lives) {
    struct row { const char* zone; int life; std::vector<std::pair<const char*, int>> made; int particles; };
    const row rows[] = {
        {"gaz_zone", 10, {{"o_gaz", 6}, {"shockwave_gaz", 1}}, 21},
        {"electro_zone", 20, {}, 0},
        {"burp_zone", 10, {{"o_zonebomb", 1}, {"o_burp", 4}, {"snd_explodie", 1}}, 0},
        {"berk_zone", 10, {{"o_berk", 3}}, 0},
        {"o_zonebomb", 10, {}, 0},
        {"shockwave", 10, {{"o_zonebomb", 1}, {"exploart", 1}, {"object32", 1}}, 6},
        {"shockcar", 10, {{"o_zonebomb", 1}}, 11},  // a ring, five fireballs, five debris
        {"onde_helico", 10, {}, 1},
        {"shockwave_gaz", 10, {}, 21},
    };
    for (const row& r : rows) {
        arena::room a;
        a.make(r.zone, 300, 300);
        for (auto [type, n] : r.made) EXPECT_EQ(a.count(type), n) << r.zone << " " << type;
        EXPECT_EQ(a.w().fx().total(), r.particles) << r.zone;
        a.frames(r.life - 1);
        EXPECT_EQ(a.count(r.zone), 1) << r.zone;
        a.frames(1);
        EXPECT_EQ(a.count(r.zone), 0) << r.zone;
    }
}

// The zone itself is gone after 10 frames, so what is counted 490 frames later stands on its own.
TEST_F(zones, vomit_lies_until_the_room_ends) {
    arena::room a;
    a.make("berk_zone", 300, 300);
    a.frames(500);
    EXPECT_EQ(a.count("o_berk"), 3);
}

TEST_F(zones, the_gas_and_vomit_sounds_play_without_position) {
    arena::room a;
    // Taking the list empties it of sounds started while the room was set up, so the second take
    // below holds only what the two zones started.
    a.w().sound().take_started();
    a.make("gaz_zone", 300, 300);
    a.make("berk_zone", 600, 300);
    std::vector<std::string> names;
    for (const auto& s : a.w().sound().take_started()) names.push_back(s.name);
    EXPECT_NE(std::find(names.begin(), names.end(), "gaz_snd"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "burp"), names.end());
    for (const auto& v : a.w().sound().voices())
        if (v.sound == rt::sound_id("gaz_snd")) {
            EXPECT_FALSE(v.positional);
            EXPECT_EQ(v.priority, 5);
        }
}

// Pulses are counted as actors right after the explosion, not as motor strength, so no pad has to
// be connected. Under the gamepad scheme, player 1 being present adds a pulse: without players
// each pad gets one, with player 1 the first pad gets two.
TEST_F(zones, an_explosion_rumbles_by_control_scheme_and_players) {
    struct row { double control; bool p1, p2; int p1_pulses, p2_pulses; };
    const row rows[] = {
        {1, false, false, 0, 0},
        {2, false, false, 1, 1},
        {1, true, false, 0, 0},  // keyboard scheme, player 1 alone: nothing
        {1, true, true, 0, 1},   // with player 2: its pad
        {2, true, false, 2, 1},  // gamepad scheme, no car
    };
    for (const row& r : rows) {
        arena::room a;
        // The scheme and the players must be in place before the zone is made, because the pulses
        // are chosen during its creation.
        a.set("control", r.control);
        if (r.p1) a.make("solo", 600, 600);
        if (r.p2) a.make("solo2", 700, 600);
        a.make("explo_zone", 300, 300);
        EXPECT_EQ(a.count("o_vibrap1b"), r.p1_pulses) << r.control << r.p1 << r.p2;
        EXPECT_EQ(a.count("o_vibrap2b"), r.p2_pulses) << r.control << r.p1 << r.p2;
    }
}

// No scheme is set and no player is made, in contrast to the explosion above: these zones give one
// pulse to each pad regardless.
TEST_F(zones, the_other_bursts_pulse_both_pads) {
    for (const char* zone : {"gaz_zone", "electro_zone", "burp_zone", "berk_zone"}) {
        arena::room a;
        a.make(zone, 300, 300);
        EXPECT_EQ(a.count("o_vibrap1b"), 1) << zone;
        EXPECT_EQ(a.count("o_vibrap2b"), 1) << zone;
    }
}

// The motors start when the pulse is created, hold 0.8 through frame 4 and drop to 0 on frame 5,
// when the pulse actors end too.
TEST_F(zones, a_pulse_runs_both_motors_for_five_frames) {
    arena::room a;
    a.w().input().pad_connect(0, true);  // the gamepad scheme holds only with a pad on slot 0
    a.set("control", 2);
    // These two settings map the players to pad slots: player 1's pulse goes to slot 0 and player
    // 2's to slot 1, which is why the checks below ask for motors 0 and 1.
    a.set("gampadj1", 0);
    a.set("gampadj2", 1);
    a.make("o_vibrap1b", 0, 0);
    a.make("o_vibrap2b", 0, 0);
    EXPECT_EQ(a.w().input().motor_left(0), 0.8);
    EXPECT_EQ(a.w().input().motor_right(1), 0.8);
    a.frames(4);
    EXPECT_EQ(a.w().input().motor_left(0), 0.8);
    a.frames(1);
    EXPECT_EQ(a.w().input().motor_left(0), 0);
    EXPECT_EQ(a.w().input().motor_left(1), 0);
    EXPECT_EQ(a.count("o_vibrap1b") + a.count("o_vibrap2b"), 0);
    // On the keyboard scheme player 1's pulse leaves its pad alone.
    a.set("control", 1);
    // The motor was left at 0 by the pulse before, so a value other than 0 here could only come
    // from this new one.
    a.make("o_vibrap1b", 0, 0);
    EXPECT_EQ(a.w().input().motor_left(0), 0);
}
