// Positional sound actors (the linear falloff heard from the listener, the sets that stay silent
// on a sound already playing, the lives, the emitters that follow their actor and stop with it)
// and the rumble pulses of both players' pads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/core_fixture.hpp"
#include "runtime/assets.hpp"

namespace {

using core_test::play_room;

// Searches from the back of the list, so when one sound has several voices the last listed is
// returned, and null when it has none. The pointer leads into the mixer's own list, so the tests
// look a voice up again after running frames.
const rt::voice* voice_of(rt::world& w, const char* sound) {
    const int id = rt::sound_id(sound);
    const auto& v = w.sound().voices();
    auto it = std::find_if(v.rbegin(), v.rend(), [&](const rt::voice& x) { return x.sound == id; });
    return it == v.rend() ? nullptr : &*it;
}

}  // namespace

// With d the distance in space, the expected gain is 1 - (d - ref) / span. The explosion has ref
// 300 and span 700: at dx 650, d is about 650.8 and the gain about 0.499. Nearer than ref the gain
// rises above 1, and at dx 1200 the formula would give about -0.29, which has to come out as 0.
TEST(sound_actors, a_sound_at_a_point_falls_off_linearly_from_the_listener) {
    struct row { const char* type; const char* sound; double dx; double gain; };
    // Heard from height 32 above the listener's plane: at its own spot d is 32.
    const row rows[] = {
        {"snd_explo", "explo_snd", 0, 1 + (300 - 32) / 700.0},                               // 1.3829
        {"snd_explo", "explo_snd", 300, 1 - (std::hypot(300, 32) - 300) / 700},
        {"snd_explo", "explo_snd", 650, 1 - (std::hypot(650, 32) - 300) / 700},
        {"snd_explo", "explo_snd", 1200, 0},
        {"snd_crate", "caise_destroy", 0, 1 + (200 - 32) / 400.0},
        {"snd_turretpomp", "pompfriend_snd", 350, 1 - (std::hypot(350, 32) - 100) / 500},
    };
    for (const row& c : rows) {
        play_room r;
        r.start();
        // No frame runs between the creation and the check, so the listener has to be in place
        // before the actor starts its sound.
        r.w().sound().set_listener(400, 400, 0);
        r.create(c.type, 400 + c.dx, 400);
        const rt::voice* v = voice_of(r.w(), c.sound);
        ASSERT_NE(v, nullptr) << c.type;
        EXPECT_NEAR(v->gain_now, c.gain, 1e-4) << c.type << " at " << c.dx;
        EXPECT_FALSE(v->loop);
    }
    EXPECT_NEAR(1 + (300 - 32) / 700.0, 1.3829, 1e-4);
}

TEST(sound_actors, each_lives_its_frames_while_its_sound_plays_on) {
    struct row { const char* type; int life; };
    // One frame short of its life the actor must still be there, and one frame later it must be
    // gone, which pins the count exactly. Each row gets a room of its own, so no voice left by an
    // earlier row can keep a set actor silent.
    for (const row& c : {row{"snd_explo", 5}, row{"snd_zombdie", 5}, row{"snd_crate", 50}, row{"snd_assaultlite", 10}}) {
        play_room r;
        r.start();
        r.create(c.type, 100, 100);
        r.frames(c.life - 1);
        EXPECT_EQ(r.count(c.type), 1) << c.type;
        r.frames(1);
        EXPECT_EQ(r.count(c.type), 0) << c.type;
    }
}

TEST(sound_actors, the_light_rifle_plays_without_position) {
    play_room r;
    r.start();
    r.create("snd_assaultlite", 5000, 5000);
    const rt::voice* v = voice_of(r.w(), "assault1_snd");
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->positional);
    EXPECT_NEAR(v->gain_now, 0.8, 1e-9);
    EXPECT_EQ(v->priority, 1);
}

TEST(sound_actors, a_set_actor_that_picks_a_sound_already_playing_stays_silent_and_ends) {
    play_room r;
    r.start();
    // Every sound of the death set already plays (the growls among them: a spawn growl counts).
    for (const char* s : {"zomb_growl1", "zomb_growl2", "zomb_growl3", "zomb_cry1", "zomb_cry2", "zomb_cry3"})
        r.w().sound().play(rt::sound_id(s), 1, false);
    const std::size_t before = r.w().sound().voices().size();
    r.create("snd_zombdie", 100, 100);
    // With all six sounds playing, the outcome is the same whichever one is picked. No frame has
    // run, so the actor must already be gone when its creation returns.
    EXPECT_EQ(r.count("snd_zombdie"), 0);
    EXPECT_EQ(r.w().sound().voices().size(), before);
    // A pain cry takes the higher priority.
    r.create("snd_zombecra", 100, 100);
    const rt::voice* pain = nullptr;
    // Which of the three cries was picked is not known here, so each is looked up and the one that
    // plays is kept.
    for (const char* s : {"zomb_pain1", "zomb_pain2", "zomb_pain3"})
        if (const rt::voice* v = voice_of(r.w(), s)) pain = v;
    ASSERT_NE(pain, nullptr);
    EXPECT_EQ(pain->priority, 10);
}

TEST(sound_actors, an_emitter_follows_its_actor_from_its_first_update_and_its_end_stops_the_sound) {
    play_room r;
    r.start();
    rt::actor* a = r.create("snd_m4a1", 300, 200);
    // The handle is copied out of the actor because the last checks need it after the actor is
    // gone.
    const int e = static_cast<int>(rt::field_or(*a, "emitter", 0));
    ASSERT_TRUE(r.w().sound().emitter_alive(e));
    const rt::emitter_info& info = *r.w().sound().emitter(e);
    EXPECT_EQ(info.x, 0) << "at the room's origin until the first update";
    EXPECT_EQ(info.gain, 5);
    EXPECT_EQ(info.ref_dist, 10);
    EXPECT_EQ(info.max_dist, 400);
    r.frames(1);
    EXPECT_EQ(r.w().sound().emitter(e)->x, 300);
    // Together with the frame above these make ten, the whole life of the shot.
    r.frames(9);
    EXPECT_EQ(r.count("snd_m4a1"), 0);
    EXPECT_FALSE(r.w().sound().emitter_alive(e));
    EXPECT_EQ(voice_of(r.w(), "m4a1_snd"), nullptr) << "freeing the emitter stopped the shot";
}

TEST(sound_actors, a_long_fight_of_shots_keeps_as_many_emitters_as_sound_at_once) {
    play_room r;
    r.start();
    // A shot with an emitter every frame for five minutes, each shot living 10 frames.
    for (int f = 0; f < 9000; ++f) {
        r.create(f % 2 ? "snd_m4a1" : "snd_trail", 100 + f % 300, 200);
        r.frames(1);
    }
    // The list also holds freed emitters, as the alive flag below shows, so this bound proves that
    // they are reused; otherwise 9000 shots would leave 9000 entries. At most ten shots live at
    // once, which leaves one entry to spare.
    EXPECT_LE(r.w().sound().emitters().size(), 11u);
    const auto& all = r.w().sound().emitters();
    // One living emitter for each living shot: more would be a leak, fewer a shot whose emitter
    // was freed too early.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const rt::emitter_info& e) { return e.alive; }),
              r.count("snd_m4a1") + r.count("snd_trail"));
}

TEST(sound_actors, the_flame_turret_loop_sounds_once_and_a_room_end_frees_the_emitter) {
    play_room r;
    r.start();
    rt::actor* first = r.create("snd_fireturret", 100, 100);
    r.create("snd_fireturret", 200, 100);
    // The second actor finds the loop already playing and ends at once. The one left is the first,
    // whose emitter is followed below.
    EXPECT_EQ(r.count("snd_fireturret"), 1);
    ASSERT_NE(voice_of(r.w(), "fire_snd"), nullptr);
    EXPECT_TRUE(voice_of(r.w(), "fire_snd")->loop);
    const int e = static_cast<int>(rt::field_or(*first, "emitter", 0));
    r.w().goto_room("t_next");
    r.frames(1);
    EXPECT_FALSE(r.w().sound().emitter_alive(e));
    EXPECT_EQ(voice_of(r.w(), "fire_snd"), nullptr);
}

TEST(rumble, each_pulse_runs_both_motors_of_its_players_pad_at_0_8_for_5_frames) {
    struct row { const char* type; double control; int slot; bool rumbles; };
    const row rows[] = {
        {"o_vibrap1", 2, 0, true},  {"o_vibrap1b", 2, 0, true}, {"o_vibrap1", 1, 3, false},
        {"o_vibrap2", 2, 1, true},  {"o_vibrap2b", 1, 0, true}, {"o_vibrap2", 1, 0, true},
    };
    // Player 2's pulse goes to slot 1 when player 1 holds a pad (scheme 2) and to slot 0 when
    // player 1 is on the keyboard (scheme 1). Player 1's pulse rumbles nothing under scheme 1, yet
    // its actor still lives its 5 frames.
    for (const row& c : rows) {
        play_room r;
        r.start();
        r.w().input().pad_connect(0, true, 10);
        r.w().input().pad_connect(1, true, 11);
        r.g().control = c.control;
        // The slots depend on the scheme, so they are worked out again after it is set and before
        // the pulse picks its pad.
        r.g().set_pad_slots();
        r.create(c.type, 0, 0);
        EXPECT_EQ(r.w().input().motor_left(c.slot), c.rumbles ? 0.8 : 0) << c.type << " scheme " << c.control;
        EXPECT_EQ(r.w().input().motor_right(c.slot), c.rumbles ? 0.8 : 0) << c.type << " scheme " << c.control;
        r.frames(4);
        EXPECT_EQ(r.count(c.type), 1);
        r.frames(1);
        EXPECT_EQ(r.count(c.type), 0);
        EXPECT_EQ(r.w().input().motor_left(c.slot), 0);
    }
}

TEST(rumble, the_first_of_two_pulses_to_end_stops_the_motors_and_a_scheme_change_leaves_them) {
    play_room r;
    r.start();
    r.w().input().pad_connect(1, true, 11);
    r.create("o_vibrap2", 0, 0);
    r.frames(2);
    r.create("o_vibrap2b", 0, 0);
    // Five frames in all for the first pulse, which ends here; the second has run three and has
    // two left.
    r.frames(3);
    EXPECT_EQ(r.count("o_vibrap2b"), 1);
    EXPECT_EQ(r.w().input().motor_left(r.g().pad2()), 0) << "the first pulse's end stopped them";

    play_room k;
    k.start();
    k.w().input().pad_connect(0, true, 10);
    k.g().control = 2;
    k.g().set_pad_slots();
    k.create("o_vibrap1", 0, 0);
    // The pulse began under scheme 2 and ends under scheme 1, so what its end does must depend on
    // the scheme at that moment.
    k.g().control = 1;  // player 1 went back to the keyboard during the pulse
    k.frames(5);
    EXPECT_EQ(k.count("o_vibrap1"), 0);
    EXPECT_EQ(k.w().input().motor_left(0), 0.8) << "its end leaves the motors as they are";
}
