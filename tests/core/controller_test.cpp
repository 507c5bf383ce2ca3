// The controller's rules: start-up, the end-of-wave test and its barrels, level-ups and their
// notices, the spider count, the economic win, pads and prompts, the two timers, room end.
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/assets.hpp"
#include "runtime/fields.hpp"
#include "core/core_fixture.hpp"

namespace {

using core_test::play_room;

bool started(rt::world& w, const std::string& sound) {
    // Kept in a local so that both ends of the search belong to the same list.
    auto s = w.sound().take_started();
    return std::any_of(s.begin(), s.end(), [&](const rt::started_sound& x) { return x.name == sound; });
}

}  // namespace

TEST(controller, creation_switches_off_screen_saving_and_puts_the_pointer_in_the_corner) {
    play_room r;
    r.start();
    const auto& calls = r.box.sys.calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "screen_saver off"), calls.end());
    // Neither value can pass for the expected corner, so the zeros below must have been written by
    // the warp.
    double x = -1, y = -1;
    EXPECT_TRUE(r.w().input().take_warp(x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    for (int slot : {0, 1}) EXPECT_EQ(r.w().input().deadzone(slot), 0.4);
    EXPECT_EQ(r.g().timer[core::game_logic::bonus_timer], 2000);
    EXPECT_EQ(r.g().j2.wapb[0], 999);
    EXPECT_EQ(r.g().j2.frag, 5);
}

TEST(controller, the_first_frame_of_a_level_starts_the_first_countdown_and_tops_up_the_barrels) {
    struct row { int barrels_standing; int barrels_after; };
    // With fewer than three barrels standing, three more are added, not just the missing ones: 2
    // becomes 5. From three upwards the number stays as it is.
    for (const row c : {row{0, 3}, row{2, 5}, row{3, 3}, row{4, 4}}) {
        std::vector<rt::placed_actor> placed{{"solo", 700, 700}};
        // y = 50 lies outside the 200 to 1300 area where new barrels land, so the count below can
        // tell placed barrels from added ones by y alone.
        for (int i = 0; i < c.barrels_standing; ++i) placed.push_back({"red_barrel", 100.0 * i, 50});
        play_room r(placed);
        r.start();
        r.frames(1);
        ASSERT_EQ(r.count("next_wave_in"), 1) << c.barrels_standing;
        EXPECT_EQ(r.g().wave, 1);
        EXPECT_EQ(rt::field_or(*r.first("next_wave_in"), "sec", 0), 45) << "the first wave of a level waits 45 s";
        EXPECT_EQ(r.count("red_barrel"), c.barrels_after) << c.barrels_standing;
        int added = 0;
        r.w().for_each(rt::registry::global().find("red_barrel"), [&](rt::actor& b) {
            if (b.y == 50) return;  // one of those placed
            ++added;
            EXPECT_GE(b.x, 200);
            EXPECT_LT(b.x, 1300);
            EXPECT_GE(b.y, 200);
            EXPECT_LT(b.y, 1300);
        });
        EXPECT_EQ(added, c.barrels_after - c.barrels_standing);
        // The countdown keeps the test from firing again.
        r.frames(5);
        EXPECT_EQ(r.count("next_wave_in"), 1);
        EXPECT_EQ(r.g().wave, 1);
    }
}

// Each of the first three rows fails one condition while a countdown is what would otherwise
// follow, so a condition lost from the controller shows up as 1 where 0 is expected. The last row
// meets them all without player 1.
TEST(controller, the_end_of_wave_test_needs_a_human_player_no_wave_and_no_tutorial_pad) {
    struct row { std::vector<rt::placed_actor> placed; int countdowns; };
    const row rows[] = {
        {{}, 0},                                               // a menu: nobody plays
        {{{"solo"}, {"turret_zone_tuto"}}, 0},                 // the training course
        {{{"solo"}, {"zomb_gen"}}, 0},                         // a wave is on
        {{{"solo2"}}, 1},                                      // player 2 alone is enough
    };
    for (const row& c : rows) {
        play_room r(c.placed);
        r.start();
        r.frames(1);
        EXPECT_EQ(r.count("next_wave_in"), c.countdowns) << c.placed.size();
    }
}

// Both rooms reach the end-of-wave test in their first frame and differ only in which player is
// placed, so the sound depends on player 1 and not on whether a wave ended.
TEST(controller, the_wave_end_jingle_is_silent_where_player_1_left_its_marker) {
    play_room with_p1({{"solo"}});
    with_p1.start();
    with_p1.frames(1);
    EXPECT_FALSE(started(with_p1.w(), "wavend"));
    play_room p2_only({{"solo2"}});
    p2_only.start();
    p2_only.frames(1);
    EXPECT_TRUE(started(p2_only.w(), "wavend"));
    EXPECT_EQ(p2_only.w().sound().gain(rt::sound_id("wavend")), 0.5);
}

TEST(controller, the_mission_ends_at_wave_11_and_the_next_countdown_runs_on) {
    play_room r({{"solo"}});
    r.start();
    // Set after the start and before the first frame, whose end-of-wave test raises it to 11 and
    // so ends the mission.
    r.g().wave = 10;
    r.frames(1);
    EXPECT_EQ(r.g().wave, 11);
    EXPECT_EQ(r.count("mission_in100"), 1);
    EXPECT_EQ(r.count("next_wave_in"), 0) << "removed at once";
    EXPECT_EQ(r.count("start_wave"), 0) << "the banner shows nothing once the mission is won";
    // The countdown was removed in the frame that made it, so nothing holds the test back and it
    // fires again here. That is why the wave goes on to 12, now with the ordinary 30 seconds
    // instead of the 45 of a first wave.
    r.frames(1);
    EXPECT_EQ(r.g().wave, 12);
    ASSERT_EQ(r.count("next_wave_in"), 1);
    EXPECT_EQ(rt::field_or(*r.first("next_wave_in"), "sec", 0), 30);
    // With the frame above this makes 100 since mission_in100 appeared. It stays after the text is
    // up, although the wave number is still past the end.
    r.frames(99);
    EXPECT_EQ(r.count("o_mission_complied"), 1);
    EXPECT_EQ(r.count("mission_in100"), 1);
}

TEST(controller, a_countdown_runs_out_into_one_spawner_per_wave_and_then_the_next_countdown) {
    play_room r({{"solo"}});
    r.start();
    r.g().wave = 2;  // the coming wave is 3
    r.frames(1);
    ASSERT_EQ(r.count("next_wave_in"), 1);
    // 30 seconds at 30 frames each. The coming wave is 3, so three spawners follow.
    r.frames(30 * 30);
    EXPECT_EQ(r.count("next_wave_in"), 0);
    EXPECT_EQ(r.count("zomb_gen"), 3);
    EXPECT_EQ(r.count("start_wave"), 1);
    // Each spawner lives 10 + 3 ticks of 30 frames; once the last enemy is gone too, the test
    // fires again.
    // Player 1 is kept alive: its death would end the wave another way.
    for (int i = 0; i < 13 * 30; ++i) {
        // Refilled before each frame, since damage would add up over the 390 frames of the loop.
        rt::set_field(*r.first("solo"), "life", 100);
        r.frames(1);
    }
    EXPECT_EQ(r.count("zomb_gen"), 0);
    EXPECT_EQ(r.count("next_wave_in"), 0) << "the spawners' enemies still live";
    // Both things that hold the next countdown back must be gone: the spawners ended by
    // themselves, and the enemies they left are removed here. The very next frame then starts the
    // countdown to wave 4.
    r.w().for_each(rt::registry::global().find("o_monster"), [](rt::actor& a) { a.remove(); });
    r.frames(1);
    EXPECT_EQ(r.count("next_wave_in"), 1);
    EXPECT_EQ(r.g().wave, 4);
}

TEST(controller, no_human_player_left_means_no_spawner_left_by_the_end_of_the_frame) {
    play_room r({{"zomb_gen"}, {"zomb_gen"}});
    r.start();
    r.frames(1);
    EXPECT_EQ(r.count("zomb_gen"), 0);
    // The same spawner with player 1 beside it lasts through the frame, so it was the missing
    // player and not the spawner's own lifetime that cleared the first room.
    play_room played({{"solo"}, {"zomb_gen"}});
    played.start();
    played.frames(1);
    EXPECT_EQ(played.count("zomb_gen"), 1);
}

TEST(controller, a_level_up_at_30000_brings_the_notice_of_the_new_level) {
    // The level before the rise and the extra notice expected for the level reached: from 1 to 2
    // brings lvlup_guns, while from 4 to 5 has none and only the general lvlup_notif appears.
    struct row { double from; const char* notice; };
    const row rows[] = {{1, "lvlup_guns"}, {2, "lvlup_level"}, {5, "lvlup_mode"}, {6, "lvlup_guns"},
                        {29, "lvlup_level"}, {4, nullptr}, {19, "lvlup_guns"}, {23, "lvlup_mode"}};
    const char* const notices[] = {"lvlup_guns", "lvlup_level", "lvlup_mode"};
    for (const row& c : rows) {
        play_room r;
        r.start();
        r.g().level = c.from;
        r.g().xp = 30000 + 777;
        r.frames(1);
        EXPECT_EQ(r.g().level, c.from + 1);
        EXPECT_EQ(r.g().xp, 0) << "experience beyond the level is dropped";
        EXPECT_EQ(r.count("lvlup_notif"), 1);
        // The null test comes first because a string must not be built from a null pointer; the
        // whole condition binds tighter than the choice between 1 and 0.
        for (const char* n : notices) EXPECT_EQ(r.count(n), c.notice && std::string(c.notice) == n ? 1 : 0) << c.from << n;
    }
}

TEST(controller, the_level_rises_once_per_notice_and_stops_at_30) {
    play_room r;
    r.start();
    // Enough for three levels at 30000 each, yet one frame gives one level and drops the rest.
    r.g().xp = 90000;
    r.frames(1);
    EXPECT_EQ(r.g().level, 2);
    // Filled again so that only the notice on screen, and not a lack of experience, delays level
    // 3.
    r.g().xp = 90000;
    r.frames(79);
    EXPECT_EQ(r.g().level, 2) << "the notice of 80 frames holds the next level-up back";
    r.frames(1);
    EXPECT_EQ(r.g().level, 3);
    // One above the top, to see the level brought back to 30. The 100 frames outlast the 80 of the
    // last notice, so it is the limit and not the notice that keeps the experience from being
    // spent.
    r.g().level = 31;
    r.g().xp = 30000;
    r.frames(100);
    EXPECT_EQ(r.g().level, 30);
    EXPECT_EQ(r.g().xp, 30000) << "at the top level experience only grows";
}

TEST(controller, the_spider_count_at_25_becomes_26_with_one_notice) {
    play_room r;
    r.start();
    // Moving on to 26 makes the match with 25 true in a single frame, which is what keeps the
    // notice from coming again in the next five.
    r.g().spyderk = 25;
    r.frames(1);
    EXPECT_EQ(r.g().spyderk, 26);
    EXPECT_EQ(r.count("lvlscr_notif"), 1);
    r.frames(5);
    EXPECT_EQ(r.count("lvlscr_notif"), 1);
    r.g().spyderk = 24;  // two spiders in one frame skip 25: no notice
    r.frames(1);
    r.g().spyderk += 2;
    r.frames(81);
    EXPECT_EQ(r.count("lvlscr_notif"), 0);
    EXPECT_EQ(r.g().spyderk, 26);
}

// The secret episode needs both the story's end (the counter at 10) and the 25 spiders, in either
// order; the counter never goes back down.
TEST(controller, the_episode_counter_rises_from_10_to_11_only_with_25_spiders_or_more) {
    struct row {
        double counter, spiders, after;
    };
    // The counter moves only from exactly 10, and then only by one: 9 stays 9 even with 30
    // spiders, and 11 stays 11 with none. The rows at 25 and 26 matter together, because the count
    // itself turns 25 into 26 in the same frame.
    const row rows[] = {
        {9, 30, 9}, {10, 24, 10}, {10, 25, 11}, {10, 26, 11}, {10, 30, 11}, {11, 0, 11}, {0, 30, 0},
    };
    for (const row& c : rows) {
        SCOPED_TRACE("counter " + std::to_string(c.counter) + ", spiders " + std::to_string(c.spiders));
        play_room r;
        r.start();
        r.g().episodelock = c.counter;
        r.g().spyderk = c.spiders;
        r.frames(1);
        EXPECT_EQ(r.g().episodelock, c.after);
        EXPECT_EQ(r.count("lvlscr_notif"), c.spiders == 25 ? 1 : 0) << "the notice is the count's own";
    }
    // The 25th spider falls in a frame of a mission: the counter rises in that same frame, and
    // the next room change stores it.
    play_room r;
    r.start();
    r.g().episodelock = 10;
    r.g().spyderk = 24;
    r.frames(3);
    EXPECT_EQ(r.g().episodelock, 10);
    r.g().spyderk += 1;
    r.frames(1);
    EXPECT_EQ(r.g().episodelock, 11);
    EXPECT_EQ(r.g().spyderk, 26);
    r.w().change_room_now("t_next");
    // The counter is the ninth value of the settings file, hence the key B9.
    EXPECT_NE(r.read_settings().find("B9 = 11\n"), std::string::npos) << r.read_settings();
}

TEST(controller, the_economic_win_fires_once_per_room) {
    play_room r({{"solo"}});
    r.start();
    r.g().mode = 4;
    r.g().money = 150000;
    r.frames(1);
    EXPECT_EQ(r.count("win_in100"), 1);
    // Below the goal and above it again while the first win_in100 still stands: the second
    // crossing must not add another.
    r.g().money = 1000;
    r.frames(1);
    r.g().money = 200000;
    r.frames(1);
    EXPECT_EQ(r.count("win_in100"), 1);
    // This brings the total to 99 frames since win_in100 appeared; the next one is the hundredth,
    // when the result is decided. By then the money is over the goal again, so the dip to 1000
    // does no harm.
    r.frames(97);
    EXPECT_EQ(r.count("o_win_txt"), 0);
    r.frames(1);
    EXPECT_EQ(r.count("o_win_txt"), 1);
    EXPECT_EQ(r.count("win_in100"), 1) << "it stays, so no second one comes";
    r.w().restart_room();
    // The first frame carries out the restart. Mode and money carry over into the new room, so the
    // frame after it meets the goal again.
    r.frames(1);
    EXPECT_EQ(r.count("win_in100"), 0) << "it ends with its room";
    r.frames(1);
    EXPECT_EQ(r.count("win_in100"), 1) << "a new room, a new test";
}

TEST(controller, money_spent_below_the_goal_within_100_frames_brings_the_failure_screen) {
    play_room r({{"solo"}});
    r.start();
    r.g().mode = 4;
    r.g().money = 150000;
    r.frames(50);
    // One below the goal. The money is looked at again when the 100 frames are over, so having
    // reached 150000 once is not enough.
    r.g().money = 149999;
    r.frames(51);
    EXPECT_EQ(r.count("o_win_txt"), 0);
    EXPECT_EQ(r.count("o_loose_ecomode"), 1);
}

TEST(controller, pad_slots_follow_the_control_scheme) {
    struct row { double control; double j1, j2; };
    for (const row c : {row{1, 3, 0}, row{2, 0, 1}, row{7, 0, 1}}) {
        play_room r;
        r.start();
        r.w().input().pad_connect(0, true, 1);  // keeps the scheme from falling back to 1
        // Scheme 2 comes first to move the slots away from their start values of 3 and 0. The row
        // with 7 then shows 0 and 1 because nothing rewrote them, not because 7 chose them.
        r.g().control = 2;
        r.frames(1);
        r.g().control = c.control;  // another value leaves both slots as they are
        r.frames(1);
        EXPECT_EQ(r.g().gampadj1, c.j1) << c.control;
        EXPECT_EQ(r.g().gampadj2, c.j2) << c.control;
    }
}

TEST(controller, player_2_plays_quieter_while_both_fire_the_same_gun) {
    // Player 2's gain is 0.3 only when the guns match and player 1 is shooting. The same gun at
    // rest or a different gun gives 0.8, and without player 1 it is 0.9.
    struct row { bool p1; double p1_wap, p2_wap, p1_shoot; double audi; };
    const row rows[] = {{true, 3, 3, 1, 0.3}, {true, 3, 3, 0, 0.8}, {true, 2, 3, 1, 0.8}, {false, 0, 3, 0, 0.9}};
    for (const row& c : rows) {
        play_room r;
        r.start();
        if (c.p1) {
            rt::actor* p1 = r.create("solo");
            rt::set_field(*p1, "wap", c.p1_wap);
            rt::set_field(*p1, "shoot", c.p1_shoot);
        }
        rt::set_field(*r.create("solo2"), "wap", c.p2_wap);
        r.frames(1);
        EXPECT_EQ(r.g().audi, c.audi) << c.p1 << c.p1_wap << c.p2_wap << c.p1_shoot;
    }
    play_room none;
    none.start();
    // A value that no row above produces, so any write in the next frame would show.
    none.g().audi = 0.42;
    none.frames(1);
    EXPECT_EQ(none.g().audi, 0.42) << "without player 2 the gain keeps its value";
}

TEST(controller, the_mouse_cursor_hides_while_player_1_plays_and_the_gamepad_pins_it) {
    play_room r;
    r.start();
    r.frames(1);
    EXPECT_TRUE(r.w().input().cursor_visible());
    r.w().input().pad_connect(0, true, 1);
    r.create("solo");
    r.g().control = 2;
    double x, y;
    // Takes the warp to 0, 0 left from the creation, so that the one to 50, 50 below is known to
    // come from the next frame.
    r.w().input().take_warp(x, y);
    r.frames(1);
    EXPECT_FALSE(r.w().input().cursor_visible());
    ASSERT_TRUE(r.w().input().take_warp(x, y));
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 50);
}

TEST(controller, start_on_player_2s_pad_offers_it_to_player_1_when_alone_on_the_keyboard) {
    struct row { double control, multi; int prompts; };
    for (const row c : {row{1, 1, 1}, row{1, 2, 0}, row{2, 1, 0}}) {
        play_room r;
        r.start();
        auto& in = r.w().input();
        in.pad_connect(0, true, 1);
        in.pad_connect(1, true, 2);
        r.g().control = c.control;
        r.g().multi = c.multi;
        // The pad slots follow the control scheme once a frame has run, so pad2() is asked for
        // only after this one.
        r.frames(1);
        in.pad_button_event(r.g().pad2(), rt::pad_button::start, true);
        r.frames(1);
        // A tap: down for one frame, up for the next. The prompts are counted after both.
        in.pad_button_event(r.g().pad2(), rt::pad_button::start, false);
        r.frames(1);
        EXPECT_EQ(r.count("o_help_gamepad"), c.prompts) << c.control << c.multi;
    }
}

TEST(controller, the_gamepad_assignment_prompt_answers_and_leaves_the_short_labels) {
    struct row { rt::pad_button answer; double control; const char* gmshootb; };
    for (const row c : {row{rt::pad_button::a, 2, "[RT]"}, row{rt::pad_button::b, 1, "[LMB]"}}) {
        play_room r({{"solo"}});
        r.start();
        auto& in = r.w().input();
        in.pad_connect(0, true, 1);
        in.pad_button_event(0, rt::pad_button::start, true);
        r.frames(1);
        ASSERT_EQ(r.count("o_help_gamepad"), 1);
        in.pad_button_event(0, c.answer, true);
        r.frames(1);
        EXPECT_EQ(r.count("o_help_gamepad"), 0);
        EXPECT_EQ(r.g().control, c.control);
        // Player 1 carries its own copy of the scheme, so the answer has to reach the controller
        // and the player alike.
        EXPECT_EQ(rt::field_or(*r.first("solo"), "control", 0), c.control);
        EXPECT_EQ(r.g().gmshootb, c.gmshootb);
        EXPECT_EQ(r.g().gmwapch, "[THE MOUSE WHEEL]") << "the short set leaves the last three labels";
    }
}

TEST(controller, an_unplugged_gamepad_raises_one_prompt_and_space_goes_back_to_the_keyboard) {
    play_room r;
    r.start();
    auto& in = r.w().input();
    in.pad_connect(0, true, 1);
    r.create("solo");
    r.g().control = 2;
    r.frames(1);
    EXPECT_EQ(r.count("o_disco_gamepad"), 0);
    in.pad_connect(0, false);
    // Thirty frames without the pad, to show that the prompt is raised once and not again in each
    // frame.
    r.frames(30);
    EXPECT_EQ(r.count("o_disco_gamepad"), 1);
    EXPECT_EQ(r.g().control, 2) << "player 1 is here: no silent fallback";
    in.key_event(rt::key::space, true);
    r.frames(1);
    EXPECT_EQ(r.count("o_disco_gamepad"), 0);
    EXPECT_EQ(r.g().control, 1);
    EXPECT_EQ(rt::field_or(*r.first("solo"), "control", 0), 1);
    EXPECT_EQ(r.g().gmshootb, "[LMB]");
    r.frames(5);
    EXPECT_EQ(r.count("o_disco_gamepad"), 0) << "no new prompt on the keyboard scheme";
    r.w().restart_room();
    r.frames(1);
    EXPECT_EQ(r.g().gmshootb, "[THE LEFT MOUSE BUTTON]") << "the room change rebuilds the labels";
}

// The counterpart of the unplugged pad above: there player 1 is in the room and is asked, here
// nobody is, so the scheme changes at once and no prompt appears.
TEST(controller, without_player_1_and_its_gamepad_the_scheme_falls_back_to_the_keyboard) {
    play_room r;
    r.start();
    r.g().control = 2;
    r.frames(1);
    EXPECT_EQ(r.g().control, 1);
    EXPECT_EQ(r.count("o_disco_gamepad"), 0);
}

TEST(controller, the_bonus_timer_drops_one_money_pick_up_where_a_human_plays) {
    play_room r({{"solo"}});
    r.start();
    r.g().set_timer(core::game_logic::bonus_timer, 1);
    r.frames(1);
    ASSERT_EQ(r.count("bonus_money"), 1);
    rt::actor* b = r.first("bonus_money");
    EXPECT_GE(b->x, 50);
    EXPECT_LT(b->x, 1450);
    EXPECT_GE(b->y, 50);
    EXPECT_LT(b->y, 1450);
    EXPECT_EQ(r.g().timer[core::game_logic::bonus_timer], 2000);
    // The timer runs out again with the first pick-up still lying there, so this firing must add
    // nothing.
    r.g().set_timer(core::game_logic::bonus_timer, 1);
    r.frames(1);
    EXPECT_EQ(r.count("bonus_money"), 1) << "never two at once";

    for (auto placed : {std::vector<rt::placed_actor>{}, std::vector<rt::placed_actor>{{"solo"}, {"turret_zone_tuto"}}}) {
        play_room none(placed);
        none.start();
        // One frame more than a full cycle of 2000. The timer being above 0 afterwards shows that
        // it was armed again although nothing was dropped.
        none.frames(2001);
        EXPECT_EQ(none.count("bonus_money"), 0) << placed.size();
        EXPECT_GT(none.g().timer[core::game_logic::bonus_timer], 0) << "the cycle runs on";
    }
}

TEST(controller, a_human_player_picks_up_the_money_bonus) {
    play_room r;
    r.start();
    r.create("bonus_money", 400, 400);
    rt::actor* p = r.create("solo2", 400, 400);
    p->set_sprite(rt::sprite_id("t_box16"));
    r.frames(1);
    EXPECT_EQ(r.count("bonus_money"), 0);
    // The starting 5000 plus 500 for the pick-up.
    EXPECT_EQ(r.g().money, 5500);
}

TEST(controller, the_game_over_timer_opens_the_game_over_screen) {
    play_room r({{"solo"}});
    r.start();
    // The starting kit holds 5, so it is emptied first; otherwise the last check would pass
    // without the screen doing anything.
    r.g().j1.frag = 0;
    r.g().set_timer(core::game_logic::game_over_timer, 40);
    r.frames(39);
    EXPECT_EQ(r.count("o_dead_txt"), 0);
    r.frames(1);
    EXPECT_EQ(r.count("o_dead_txt"), 1);
    EXPECT_EQ(r.g().j1.frag, 5) << "the game-over screen hands out the starting kit";
}

TEST(controller, the_room_end_stops_the_rumble_of_both_pads) {
    play_room r;
    r.start();
    auto& in = r.w().input();
    for (int slot : {0, 1}) in.set_vibration(slot, 0.8, 0.8);
    // This only asks for the change. The frame after it carries it out, and the room end it runs
    // is what brings the motors from 0.8 to 0.
    r.w().goto_room("t_next");
    r.frames(1);
    for (int slot : {0, 1}) {
        EXPECT_EQ(in.motor_left(slot), 0);
        EXPECT_EQ(in.motor_right(slot), 0);
    }
}
