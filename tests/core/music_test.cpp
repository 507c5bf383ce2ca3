// The theme and the ambience of a room, and the battle loop that follows the fight: its track,
// its cross-fade against the ambience, the music switch, and its end.
#include <gtest/gtest.h>

#include <set>

#include "core/music.hpp"
#include "waves/waves_fixture.hpp"

namespace {

using waves_test::wave_room;

// A room where nobody plays, so no countdown comes and goes by itself.
struct music_room : wave_room {
    explicit music_room(std::vector<rt::placed_actor> placed = {}) : wave_room(std::move(placed)) { start(); }
    core::loops_logic& loop() { return *w().one<core::loops_logic>(); }
    int track() { return static_cast<int>(loop().msc); }
};

}  // namespace

TEST(battle_loop, it_picks_one_of_three_tracks_and_starts_it_silent_and_looping) {
    std::set<int> picked;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        wave_room r({}, seed);
        r.start();
        auto* loop = static_cast<core::loops_logic*>(r.create("loops_logic"));
        const int track = static_cast<int>(loop->msc);
        picked.insert(track);
        EXPECT_EQ(r.w().sound().gain(track), 0);
        ASSERT_TRUE(r.w().sound().is_playing(track));
        for (const rt::voice& v : r.w().sound().voices())
            if (v.sound == track) {
                EXPECT_TRUE(v.loop);
            }
    }
    EXPECT_EQ(picked.size(), 3u);
    for (const char* name : {"battleloop1", "battleloop2", "battleloop3"}) EXPECT_TRUE(picked.count(rt::sound_id(name)));
}

TEST(battle_loop, enemies_bring_the_track_up_and_the_ambience_down_and_their_end_the_other_way) {
    music_room r;
    r.create("loops_logic");
    // No enemy: the first frame lifts the ambience a step before the floor takes over.
    r.frames(1);
    EXPECT_NEAR(r.gain("ambient1"), 1.1, 1e-9);
    r.frames(1);
    EXPECT_NEAR(r.gain("ambient1"), 0.3, 1e-9);
    EXPECT_EQ(r.w().sound().gain(r.track()), 0);
    // The fight: the ambience falls from its floor and is stopped in the 20th frame.
    r.w().sound().play(rt::sound_id("ambient1"), 5, true);
    r.create("t_enemy");
    r.frames(19);
    EXPECT_TRUE(r.playing("ambient1"));
    r.frames(1);
    EXPECT_FALSE(r.playing("ambient1"));
    r.frames(90);
    EXPECT_NEAR(r.loop().gainz, 1.1, 1e-9) << "110 frames of enemies bring the track to 1.1";
    r.frames(5);
    EXPECT_NEAR(r.loop().gainz, 1.1, 1e-9);
    EXPECT_NEAR(r.w().sound().gain(r.track()), 1.11, 1e-9) << "each frame's step lands on the track before the limit";
    EXPECT_FALSE(r.playing("ambient1")) << "the loop never starts the ambience again";
    // The wave cleared: 11 frames bring the track to silence.
    r.first("t_enemy")->remove();
    r.frames(10);
    EXPECT_GT(r.loop().gainz, 0);
    r.frames(1);
    EXPECT_EQ(r.loop().gainz, 0);
    EXPECT_EQ(r.loop().gainz2, 0.2);
}

TEST(battle_loop, with_the_music_off_nothing_moves) {
    music_room r({{"t_enemy"}});
    r.g().music = 0;
    r.create("loops_logic");
    r.frames(50);
    EXPECT_EQ(r.loop().gainz, 0);
    EXPECT_EQ(r.w().sound().gain(r.track()), 0);
    EXPECT_TRUE(r.w().sound().is_playing(r.track())) << "it plays on, silent";
}

TEST(battle_loop, its_timer_and_the_room_end_stop_the_track) {
    music_room r;
    r.create("loops_logic");
    const int track = r.track();
    r.loop().set_timer(core::loops_logic::end_timer, 3);
    r.frames(3);
    EXPECT_EQ(r.count("loops_logic"), 0);
    EXPECT_FALSE(r.w().sound().is_playing(track));
    r.create("loops_logic");
    const int next = r.track();
    r.w().goto_next_room();
    r.frames(1);
    EXPECT_EQ(r.w().room_name(), "t_next");
    EXPECT_FALSE(r.w().sound().is_playing(next));
}

TEST(battle_loop, a_spawner_that_a_room_holds_starts_one_and_end_wave_removes_it) {
    music_room r({{"zomb_gen"}});
    EXPECT_EQ(r.count("loops_logic"), 1);
    r.create("end_wave");
    EXPECT_EQ(r.count("loops_logic"), 0);
    r.create("start_wave");
    EXPECT_EQ(r.count("end_wave"), 0) << "a wave start replaces the wave-end banner";
    EXPECT_EQ(r.count("loops_logic"), 1);
    r.create("start_wave");
    EXPECT_EQ(r.count("loops_logic"), 1) << "one at a time";
}

TEST(theme, music_logic_keeps_the_theme_going_and_silences_the_ambience) {
    music_room r({{"music_logic"}});
    EXPECT_TRUE(r.playing("action2"));
    EXPECT_NEAR(r.gain("action2"), 0.8, 1e-9);
    r.w().sound().play(rt::sound_id("ambient1"), 5, true);
    r.frames(1);
    EXPECT_FALSE(r.playing("ambient1"));
    r.w().sound().stop(rt::sound_id("action2"));
    r.frames(1);
    EXPECT_TRUE(r.playing("action2")) << "started again once it has ended";
    r.g().music = 0;
    r.frames(1);
    EXPECT_FALSE(r.playing("action2"));
    r.frames(1);
    EXPECT_FALSE(r.playing("action2"));
}

TEST(theme, a_room_with_no_zik_plays_the_ambience_even_with_the_music_off) {
    music_room r({{"music_logic"}, {"no_zik"}});
    r.g().music = 0;
    r.frames(1);
    EXPECT_FALSE(r.playing("action2"));
    EXPECT_TRUE(r.playing("ambient1"));
    EXPECT_NEAR(r.gain("ambient1"), 0.2, 1e-9);
    // Started again under a battle loop, it comes in at the loop's ambience gain.
    r.g().music = 1;
    auto* loop = static_cast<core::loops_logic*>(r.create("loops_logic"));
    r.w().sound().stop(rt::sound_id("ambient1"));
    loop->gainz2 = 0.65;
    loop->set_timer(core::loops_logic::end_timer, -1);
    r.g().music = 0;  // the loop holds its gains
    r.frames(1);
    EXPECT_NEAR(r.gain("ambient1"), 0.65, 1e-9);
}
