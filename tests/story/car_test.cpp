// The steering car of the first drive: its inputs by layout and gamepad, its tilt and steps, the
// end of its drive, its hits, its wreck, and what it shows.
#include <gtest/gtest.h>

#include "runtime/assets.hpp"
#include "story/episode_fixture.hpp"
#include "story/road.hpp"

namespace {

using episodes_test::level;

const rt::sound_ref klaxon{"klaxon"};
const rt::sound_ref carengine{"carengine"};

// The first drive's room as the game holds it: the road controller, the camera, the car on the
// road's middle, and the marker across the bottom.
std::vector<rt::placed_actor> drive(std::vector<rt::placed_actor> more = {}) {
    rt::placed_actor end{"scroll_end", 0, 1600};
    end.scale_x = 47;
    // The list copies the marker, so its scale has to be set before this line. Extra actors go in
    // after the car.
    std::vector<rt::placed_actor> a{{"scroll_gestion_screen0"}, end, {"cam_p1", 750, 1344}, {"car_player", 750, 1344}};
    a.insert(a.end(), more.begin(), more.end());
    return a;
}

// The constructor runs one frame, so a test starts with frame 1 already spent. Frame counts below
// allow for it, as in 1349 - 1.
struct drive_room : level {
    explicit drive_room(std::vector<rt::placed_actor> more = {}) : level(drive(std::move(more))) { frames(1); }
    rt::actor& car() { return one("car_player"); }
    double f(const char* name) { return support::field(car(), name); }
    // The release is only queued here: the car first sees the key up in the next frame the test
    // runs.
    void hold_key(int key, int n) {
        in().key_event(key, true);
        frames(n);
        in().key_event(key, false);
    }
    // Gives player 1 the first pad, which takes control 2 as well as a connected pad.
    void pad_slot_0() {
        in().pad_connect(0, true, 100);
        g().control = 2;
        g().set_pad_slots();
    }
};

}  // namespace

// Each row gets a new room, so no held input, tilt or position carries over to the next. A step is
// 12 px a frame whatever the input, and a stick pushed to 0.6 steers no faster than a key.
TEST(car_player, it_steers_by_the_layouts_keys_and_by_the_gamepad_whatever_the_scheme) {
    struct row {
        const char* what;
        double qwerty;
        int key;                 // held, or 0
        rt::pad_button button;   // held on pad slot 0 when `pad`
        double stick;            // left stick x on pad slot 0 when `pad`
        bool pad;
        double dx;               // the car's move in one frame
    };
    const row rows[] = {
        {"AZERTY Q", 0, 'Q', rt::pad_button::count, 0, false, -12},
        {"AZERTY D", 0, 'D', rt::pad_button::count, 0, false, 12},
        {"AZERTY A does nothing", 0, 'A', rt::pad_button::count, 0, false, 0},
        {"QWERTY A", 1, 'A', rt::pad_button::count, 0, false, -12},
        {"QWERTY Q does nothing", 1, 'Q', rt::pad_button::count, 0, false, 0},
        {"QWERTY D", 1, 'D', rt::pad_button::count, 0, false, 12},
        {"d-pad left", 0, 0, rt::pad_button::dpad_left, 0, true, -12},
        {"d-pad right", 0, 0, rt::pad_button::dpad_right, 0, true, 12},
        {"stick left", 0, 0, rt::pad_button::count, -0.6, true, -12},
        {"stick right", 0, 0, rt::pad_button::count, 0.6, true, 12},
        {"stick inside its dead zone", 0, 0, rt::pad_button::count, -0.3, true, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        drive_room d;
        d.g().qwerty = r.qwerty;
        if (r.pad) {
            d.pad_slot_0();
            // One frame with the pad connected but idle, so that the frame measured below differs
            // only by the button or stick.
            d.frames(1);
            if (r.button != rt::pad_button::count) d.in().pad_button_event(0, r.button, true);
            d.in().pad_axis_event(0, rt::pad_axis::lx, r.stick);
        } else if (r.key) {
            d.in().key_event(r.key, true);
        }
        const double x = d.car().x;
        d.frames(1);
        EXPECT_NEAR(d.car().x - x, r.dx, 1e-9);
        EXPECT_EQ(d.car().y, 1344);
    }
}

// A left turn tilts it to positive angles and a right turn to negative ones. Each frame of turning
// adds 3 and the return takes 2.7, so a held turn gains only 0.3 a frame and needs well over a
// hundred frames to near 40.
TEST(car_player, a_held_turn_tilts_it_toward_40_degrees_and_released_it_settles_near_upright) {
    drive_room d;
    d.hold_key('Q', 1);
    EXPECT_NEAR(d.f("tilt"), 0.3, 1e-9) << "+3 for the turn, -2.7 coming back";
    d.hold_key('Q', 300);
    EXPECT_LE(d.f("tilt"), 40);
    EXPECT_GT(d.f("tilt"), 37);
    // From 40, at 2.7 a frame, upright is 15 frames away, so 30 are ample. It may stop up to one
    // return step past zero, hence the range from -2.7 to 0.
    d.frames(30);
    EXPECT_GE(d.f("tilt"), -2.7);
    EXPECT_LE(d.f("tilt"), 0);
    d.hold_key('D', 300);
    // The limit on this side is one return step wider than on the other.
    EXPECT_GE(d.f("tilt"), -40 - 2.7);
    EXPECT_LT(d.f("tilt"), -37);
}

TEST(car_player, the_road_edge_stops_its_steps_and_its_tilt) {
    // A block 45 px to its left: the 40 px probe passes, the 50 px one meets it.
    drive_room d({{"o_noway", 0, 1300}});
    rt::actor& block = d.one("o_noway");
    // The 32 reaches from the block's x to its right edge, leaving a gap of 45. The first step of
    // 12 cuts it to 33, which the 40 px probe then meets. The key stays down for both frames.
    block.x = d.car().bbox().left - 45 - 32;
    const double x = d.car().x;
    d.in().key_event('Q', true);
    d.frames(1);
    EXPECT_NEAR(d.car().x, x - 12, 1e-9);
    EXPECT_EQ(d.f("tilt"), 0) << "no tilt toward the block";
    d.frames(1);
    EXPECT_NEAR(d.car().x, x - 12, 1e-9) << "now within 40 px: no step";
}

// sec starts at 45 and drops by one every 30 frames, and 45 * 30 = 1350. With the constructor's
// frame, the first run below stops at frame 1349 with one tick left, and the next frame brings the
// end.
TEST(car_player, its_drive_ends_after_1350_unpaused_frames_and_a_pause_holds_the_ticks) {
    drive_room d({{"cre_obj_scroll", 2000, 300}});  // dropping off the road, out of the car's way
    d.frames(1349 - 1);
    EXPECT_EQ(d.f("sec"), 1);
    EXPECT_EQ(d.count("fadein"), 0);
    d.frames(1);
    EXPECT_EQ(d.f("sec"), 0);
    EXPECT_EQ(d.field("scroll_gestion_screen0", "finish"), 1);
    EXPECT_EQ(d.count("cre_obj_scroll"), 0);
    EXPECT_EQ(d.count("fadein"), 1);

    drive_room p;
    // This makes 601 frames, just past the 20th tick. The ticks due at 630, 660 and 690 fall in
    // the pause, which ends at frame 691. The next comes at 720 and leaves 24, and 24 more ticks
    // of 30 frames end the drive at 1440.
    p.frames(600);
    p.pause(true);
    p.frames(90);  // three ticks fall due in the pause and are lost
    p.pause(false);
    EXPECT_EQ(p.f("sec"), 45 - 20);
    // The end comes the 90 frames later: at frame 1440 rather than 1350.
    p.frames(1439 - 691);
    EXPECT_EQ(p.count("fadein"), 0);
    p.frames(1);
    EXPECT_EQ(p.count("fadein"), 1);
}

// With no scroll_gestion_screen0 in the room, sec passes zero without ending anything. The 46th
// tick, at frame 1380, takes it to -1, so 1400 frames are enough to see it.
TEST(car_player, without_exactly_one_first_drive_controller_the_drive_runs_on_past_its_end) {
    rt::placed_actor end{"scroll_end", 0, 1600};
    level l({{"scroll_gestion_screen2"}, end, {"cam_p1", 750, 1344}, {"car_player", 750, 1344}});
    l.frames(1400);
    EXPECT_LT(support::field(l.one("car_player"), "sec"), 0);
    EXPECT_EQ(l.count("fadein"), 0);
}

TEST(car_player, barrels_and_trees_cost_a_life_until_the_drive_ends_and_walkers_never_do) {
    struct row {
        const char* rider;
        double sec;
        double lives_after;
        const char* leaves;
    };
    // The car starts with 3 lives. A barrel or tree costs one only while sec is above 0, so the
    // rows at 0 and -2 keep all three, yet the rider is still removed and leaves its effect.
    const row rows[] = {
        {"barrel_scroll", 30, 2, "explo_scroll"},
        {"barrel_scroll", 0, 3, "explo_scroll"},
        {"arbre_scroll", 30, 2, "treedie"},
        {"arbre_scroll", -2, 3, "treedie"},
        {"zomb_scroll", 30, 3, "bloodscroll"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.rider) + " with sec " + std::to_string(r.sec));
        drive_room d;
        support::set_field(d.car(), "sec", r.sec);
        d.started();
        d.create(r.rider, d.car().x, d.car().y - 20);
        d.frames(1);
        EXPECT_EQ(d.count(r.rider), 0) << "the car takes it off the road";
        EXPECT_EQ(d.f("life"), r.lives_after);
        EXPECT_EQ(d.count(r.leaves), 1);
        EXPECT_EQ(d.count("o_vibrap1b") + d.count("o_vibrap2b"), 2);
    }
}

// Each walker may bring a different one of the three cries, so two in all is allowed. What must
// not happen is the same cry starting twice.
TEST(car_player, two_walkers_run_over_at_once_cry_once) {
    drive_room d;
    // Takes the sounds started so far, so the next call returns only those of the collision frame.
    d.started();
    d.create("zomb_scroll", d.car().x - 10, d.car().y);
    d.create("zomb_scroll", d.car().x + 10, d.car().y);
    d.frames(1);
    EXPECT_EQ(d.count("zomb_scroll"), 0);
    const auto s = d.started();
    const int cries = level::times(s, "zomb_pain1") + level::times(s, "zomb_pain2") + level::times(s, "zomb_pain3");
    EXPECT_GE(cries, 1);
    EXPECT_LE(cries, 2);
    for (const char* c : {"zomb_pain1", "zomb_pain2", "zomb_pain3"}) EXPECT_LE(level::times(s, c), 1) << c;
}

TEST(car_player, wrecked_it_ends_the_game_and_clears_the_road_of_its_hazards) {
    drive_room d({{"cre_obj_scroll", 400, 300}, {"cre_obj_scroll2", 400, 300}, {"barrel_scroll", 300, 500},
                  {"arbre_scroll", 900, 500}, {"trash", 600, 500}, {"zomb_scroll", 1000, 400}});
    // The wreck is carried out in the car's next update, not when the life is set.
    support::set_field(d.car(), "life", 0);
    d.frames(1);
    EXPECT_EQ(d.count("car_player"), 0);
    EXPECT_EQ(d.count("o_dead_txt"), 1);
    EXPECT_EQ(d.count("cre_obj_scroll"), 0);
    EXPECT_EQ(d.count("barrel_scroll"), 0);
    EXPECT_EQ(d.count("arbre_scroll"), 0);
    EXPECT_EQ(d.count("trash"), 1);
    EXPECT_EQ(d.count("zomb_scroll"), 1);
    EXPECT_EQ(d.count("cre_obj_scroll2"), 1);
    EXPECT_FALSE(d.w().sound().is_playing(carengine.id()));
    // The road stands still only for the frame of the wreck.
    EXPECT_EQ(story::road_speed(d.w()), 0);
    d.frames(1);
    EXPECT_EQ(story::road_speed(d.w()), 20) << "the road runs on under the game-over screen";
}

TEST(car_player, backspace_held_pauses_only_at_full_speed_and_the_engine_waits_with_it) {
    drive_room d;
    d.in().key_event(rt::key::backspace, true);
    d.frames(1);
    EXPECT_EQ(d.count("o_pause"), 1);
    d.frames(1);
    EXPECT_TRUE(d.w().sound().is_playing(carengine.id()));
    bool paused = false;
    // A paused voice still counts as playing, so is_playing alone can't tell that the engine
    // waits. Its voice has to be found and its paused flag read.
    for (const rt::voice& v : d.w().sound().voices()) paused |= v.sound == carengine.id() && v.paused;
    EXPECT_TRUE(paused);

    drive_room slow;
    // Setting finish starts the slowing, and the frame run before the key goes down takes the road
    // below full speed.
    support::set_field(slow.one("scroll_gestion_screen0"), "finish", 1);
    slow.frames(1);
    slow.in().key_event(rt::key::backspace, true);
    slow.frames(1);
    EXPECT_EQ(slow.count("o_pause"), 0);
}

TEST(car_player, once_the_road_slows_it_takes_no_input_and_drives_itself_to_the_middle) {
    drive_room d;
    // Twenty steps of 12 can carry it from 750 to 990. The assertion makes sure it is well off the
    // middle, or the return would prove nothing.
    d.hold_key('D', 20);
    ASSERT_GT(d.car().x, 900);
    support::set_field(d.one("scroll_gestion_screen0"), "finish", 1);
    // Held through all 60 frames: if the car still took input, this would keep it on the right.
    d.in().key_event('D', true);
    d.frames(60);
    EXPECT_NEAR(d.car().x, 750, 6);
}

TEST(car_player, the_horn_sounds_on_a_press_of_either_players_pad_and_not_again_while_it_plays) {
    drive_room d;
    d.in().pad_connect(0, true, 100);
    d.in().pad_connect(1, true, 101);
    // Returns how many horns started since the last reading, because each call to started() begins
    // a new list. The call just before the first press clears what came earlier.
    auto press = [&](int slot) {
        d.in().pad_button_event(slot, rt::pad_button::a, true);
        d.frames(1);
        d.in().pad_button_event(slot, rt::pad_button::a, false);
        return level::times(d.started(), "klaxon");
    };
    d.started();
    // On the keyboard scheme the first pad is player 2's.
    EXPECT_EQ(press(0), 1);
    EXPECT_EQ(press(0), 0) << "still sounding";
    // Time for the horn to end, as a press while it sounds starts no other.
    d.frames(25);
    d.g().control = 2;  // player 1 on the first pad
    // The change of scheme gets a frame to take effect before the next press.
    d.frames(1);
    EXPECT_EQ(press(0), 1);
    d.frames(25);
    EXPECT_EQ(press(1), 1) << "player 2's pad, now the second";
    d.frames(25);
    EXPECT_EQ(press(2), 0) << "no one's pad";
}

TEST(car_player, its_overlay_shows_the_speed_and_the_tip_for_200_frames) {
    drive_room d;
    // The number is padded to three places, so 80 has one space before it and 0 has two.
    EXPECT_TRUE(d.says(" 80 KMH"));
    EXPECT_TRUE(d.says("TIPS : USE [ LEFT STICK ] TO DODGE BARRIERS"));
    // With the constructor's frame this is frame 200, by which the tip is gone.
    d.frames(199);
    EXPECT_FALSE(d.says("TIPS : USE [ LEFT STICK ] TO DODGE BARRIERS"));
    d.pause(true);
    d.frames(1);
    EXPECT_TRUE(d.says("  0 KMH")) << "drawn over the pause too";
}
