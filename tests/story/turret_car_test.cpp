// The turret car of the chase: its moves by keys and pad, its turret that only the right touch
// stick aims and fires (the mouse held over it is that stick on a desktop), the pair it fires a
// frame and the heat that stops it, what each rider it meets costs, and its wreck.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/assets.hpp"
#include "story/episode_fixture.hpp"
#include "story/road.hpp"

namespace {

using episodes_test::level;

const rt::sound_ref m4a1_snd{"m4a1_snd"};
const rt::sound_ref explo_snd{"explo_snd"};

// A chase room: the road controller keeping the road at full speed, the camera, the car.
std::vector<rt::placed_actor> chase(std::vector<rt::placed_actor> more = {}) {
    std::vector<rt::placed_actor> a{{"scroll_gestion_screen2"}, {"cam_p1", 752, 423}, {"car_player2", 752, 520}};
    a.insert(a.end(), more.begin(), more.end());
    return a;
}

struct chase_room : level {
    explicit chase_room(std::vector<rt::placed_actor> more = {}) : level(chase(std::move(more)), "t_chase", 1504, 1056) {
        frames(1);
    }
    rt::actor& car() { return one("car_player2"); }
    double f(const char* name) { return support::field(car(), name); }
    // The middle of the right stick's square on the overlay.
    std::pair<double, double> stick_middle() {
        rt::actor& s = one("o_stick_Rcar");
        const rt::view_state& v = w().view();
        const double rx = v.x + support::field(s, "analog_x") + 175, ry = v.y + support::field(s, "analog_y") + 175;
        return {(rx - v.x) * 1280 / v.w, (ry - v.y) * 720 / v.h};
    }
    // The left button goes down on the stick's middle and is dragged by (dx, dy) overlay units.
    void hold_stick(double dx, double dy) {
        const auto [mx, my] = stick_middle();
        in().mouse_move(mx, my);
        in().mouse_button_event(rt::mouse_button::left, true);
        frames(1);
        in().mouse_move(mx + dx, my + dy);
        frames(1);
    }
    void release_stick() {
        in().mouse_button_event(rt::mouse_button::left, false);
        frames(1);
    }
    int bullets() { return count("bulletplay_niv1"); }
    // Ids grow with each actor made: the bullets made after the one given.
    std::uint64_t newest_bullet() {
        std::uint64_t n = 0;
        for (rt::actor* b : all("bulletplay_niv1")) n = std::max(n, b->id());
        return std::max(n, last_seen_);
    }
    int bullets_after(std::uint64_t id) {
        int n = 0;
        for (rt::actor* b : all("bulletplay_niv1"))
            if (b->id() > id) {
                ++n;
                last_seen_ = std::max(last_seen_, b->id());
            }
        return n;
    }

private:
    std::uint64_t last_seen_ = 0;
};

}  // namespace

TEST(car_player2, it_moves_four_ways_on_the_layouts_keys_and_the_gamepad_and_never_fires_from_them) {
    struct row {
        const char* what;
        double qwerty;
        int key;
        rt::pad_button button;
        rt::pad_axis axis;
        double value;
        double dx, dy;
    };
    const auto none = rt::pad_button::count;
    const row rows[] = {
        {"AZERTY Z", 0, 'Z', none, rt::pad_axis::lx, 0, 0, -8},
        {"AZERTY S", 0, 'S', none, rt::pad_axis::lx, 0, 0, 8},
        {"AZERTY Q", 0, 'Q', none, rt::pad_axis::lx, 0, -12, 0},
        {"AZERTY W does nothing", 0, 'W', none, rt::pad_axis::lx, 0, 0, 0},
        {"QWERTY W", 1, 'W', none, rt::pad_axis::lx, 0, 0, -8},
        {"QWERTY A", 1, 'A', none, rt::pad_axis::lx, 0, -12, 0},
        {"QWERTY D", 1, 'D', none, rt::pad_axis::lx, 0, 12, 0},
        {"d-pad up", 0, 0, rt::pad_button::dpad_up, rt::pad_axis::lx, 0, 0, -8},
        {"d-pad down", 0, 0, rt::pad_button::dpad_down, rt::pad_axis::lx, 0, 0, 8},
        {"stick up", 0, 0, none, rt::pad_axis::ly, -0.7, 0, -8},
        {"stick right", 0, 0, none, rt::pad_axis::lx, 0.7, 12, 0},
        {"stick inside its dead zone", 0, 0, none, rt::pad_axis::ly, 0.3, 0, 0},
        {"the gamepad's trigger fires nothing", 0, 0, rt::pad_button::rt, rt::pad_axis::lx, 0, 0, 0},
        {"the right stick aims nothing", 0, 0, none, rt::pad_axis::rx, 0.9, 0, 0},
        {"the gamepad's A is the horn, not the gun", 0, 0, rt::pad_button::a, rt::pad_axis::lx, 0, 0, 0},
        {"space fires nothing", 0, rt::key::space, none, rt::pad_axis::lx, 0, 0, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        chase_room c;
        c.g().qwerty = r.qwerty;
        if (!r.key) {
            c.in().pad_connect(0, true, 100);
            c.g().control = 2;
            c.g().set_pad_slots();
            c.frames(1);
        }
        if (r.key) c.in().key_event(r.key, true);
        if (r.button != none) c.in().pad_button_event(0, r.button, true);
        c.in().pad_axis_event(0, r.axis, r.value);
        const double x = c.car().x, y = c.car().y;
        c.frames(1);
        EXPECT_NEAR(c.car().x - x, r.dx, 1e-9);
        EXPECT_NEAR(c.car().y - y, r.dy, 1e-9);
        c.frames(2);
        EXPECT_EQ(c.bullets(), 0);
        EXPECT_EQ(c.f("shoot"), 0);
    }
}

// On a desktop the mouse is the first touch: its left button held over the turret's stick aims
// the gun where it is dragged and fires a pair every frame.
TEST(car_player2, the_left_button_held_on_the_right_stick_aims_and_fires_a_pair_every_frame) {
    chase_room c;
    c.hold_stick(0, 100);
    EXPECT_EQ(c.f("shoot"), 1);
    EXPECT_NEAR(rt::angle_difference(c.f("direx"), 270), 0, 1) << "dragged down the screen: down the road";
    for (int i = 0; i < 10; ++i) {
        const std::uint64_t newest = c.newest_bullet();
        c.frames(1);
        EXPECT_EQ(c.bullets_after(newest), 2) << "a pair every frame";
        EXPECT_EQ(c.f("drawfire"), 1);
    }
    for (rt::actor* b : c.all("bulletplay_niv1"))
        EXPECT_LE(std::abs(rt::angle_difference(b->direction, 270)), 4.5) << "within the fan round the aim";
    c.release_stick();
    EXPECT_EQ(c.f("shoot"), 0);
    c.frames(1);
    EXPECT_EQ(c.f("drawfire"), 0) << "the flash goes out a frame after the last shot";
    const std::size_t left = c.all("bulletplay_niv1").size();
    c.frames(1);
    EXPECT_LE(c.all("bulletplay_niv1").size(), left) << "no shot once the button is up";
}

TEST(car_player2, a_held_turret_overheats_and_fires_nothing_until_it_is_cold_again) {
    chase_room c;
    c.hold_stick(0, -100);
    int frames_to_overheat = 0;
    while (c.f("surchauffe") == 0 && frames_to_overheat < 400) {
        c.frames(1);
        ++frames_to_overheat;
    }
    ASSERT_EQ(c.f("surchauffe"), 1);
    // +2 a frame against -1.5 every 2 frames: 100 is reached after some 80 frames.
    EXPECT_NEAR(frames_to_overheat, 80, 4);
    int silent = 0;
    std::uint64_t newest = 0;
    while (c.f("surchauffe") == 1 && silent < 400) {
        newest = c.newest_bullet();
        c.frames(1);
        if (c.f("surchauffe") == 1) {
            EXPECT_EQ(c.bullets_after(newest), 0) << "overheated: no shot at frame " << silent;
        }
        ++silent;
    }
    // Cold again only at 0; the stick still held, it fires its pair in that very frame.
    EXPECT_EQ(c.f("chauffe"), 2);
    EXPECT_EQ(c.bullets_after(newest), 2);
    EXPECT_NEAR(silent, 134, 4) << "100 heat at 1.5 every 2 frames";
}

// What the car runs into: a table of the rider, whether it costs a life and makes the crash sound.
TEST(car_player2, each_rider_it_meets_is_gone_and_the_costly_ones_take_a_life) {
    struct row {
        const char* rider;
        double life_lost;
        bool crash;
        const char* burst;
        int bursts;
    };
    const row rows[] = {
        {"bullet_boss", 1, false, "explo_scroll", 1},
        {"barrel_scroll", 1, false, "shockcar", 1},
        {"spyder_scroll", 1, true, "explo_scroll", 1},
        {"spider_bullet", 1, true, "explo_scroll", 1},
        {"zomb_scroll", 0, true, "bloodbeam", 3},
        {"mini_spyder_scroll", 0, true, "bloodbeamgre", 1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.rider);
        chase_room c({{"mission_logic6"}});
        c.create(r.rider, c.car().x, c.car().y);
        const int before = c.count(r.burst);
        c.frames(1);
        const auto s = c.started();
        const int crash = c.times(s, "zomb_pain1") + c.times(s, "zomb_pain2") + c.times(s, "zomb_pain3");
        if (r.crash) {
            EXPECT_GE(crash, 1);
        } else {
            EXPECT_EQ(crash, 0);
        }
        EXPECT_EQ(c.count(r.rider), 0);
        EXPECT_EQ(c.f("life"), 3 - r.life_lost);
        EXPECT_GE(c.count(r.burst) - before, r.bursts);
        EXPECT_GE(c.count("o_vibrap1b"), 1);
        EXPECT_GE(c.count("o_vibrap2b"), 1);
        if (std::string(r.rider) == "barrel_scroll") {
            EXPECT_EQ(c.count("fire_croll"), 5);
        }
    }
}

// A car whose lives are gone is wrecked: the game is over, the road stops, and the trash and the
// spiders on the road go with it.
TEST(car_player2, its_wreck_ends_the_game_and_takes_the_spiders_and_the_trash_with_it) {
    chase_room c({{"mission_logic6"}, {"cre_obj_scroll2", 250, -60}, {"spyder_scroll", 400, 150}, {"mini_spyder_scroll", 900, 300}});
    rt::set_field(c.car(), "life", 0);
    c.frames(1);
    EXPECT_EQ(c.count("car_player2"), 0);
    EXPECT_EQ(c.count("o_dead_txt"), 1);
    EXPECT_EQ(c.count("cre_obj_scroll2"), 0);
    EXPECT_EQ(c.count("spyder_scroll"), 0);
    EXPECT_EQ(c.count("mini_spyder_scroll"), 0) << "the brood its fall lets loose goes too";
    EXPECT_EQ(c.count("spiderboss2"), 1) << "the giant spider's fall still brings the boss back";
    EXPECT_GE(c.count("explo_zone"), 1);
    EXPECT_GE(c.times(c.started(), "explo_snd"), 1);
    EXPECT_EQ(story::road_speed(c.w()), 0);
}

// The pause freezes the car where it stands, even with the move stick held, and its timers skip
// their effects; a pause opens only while the road runs at full speed.
TEST(car_player2, the_pause_holds_it_still_and_opens_only_at_full_speed) {
    chase_room c;
    c.frames(5);
    c.in().key_event(rt::key::backspace, true);
    c.frames(1);
    EXPECT_EQ(c.count("o_pause"), 1) << "Backspace held opens the pause";
    c.in().key_event(rt::key::backspace, false);
    c.car().speed = 12;  // as the left stick would leave it
    const double x = c.car().x, y = c.car().y;
    const int dust = c.count("o_smocar");
    c.frames(10);
    EXPECT_EQ(c.car().x, x);
    EXPECT_EQ(c.car().y, y);
    EXPECT_LE(c.count("o_smocar"), dust) << "no new dust while paused";
    c.pause(false);
    story::set_road_speed(c.w(), 10);
    rt::set_field(c.one("scroll_gestion_screen2"), "finish", 1);
    c.in().key_event(rt::key::backspace, true);
    c.frames(1);
    EXPECT_EQ(c.count("o_pause"), 0) << "the road running down: no pause";
}
