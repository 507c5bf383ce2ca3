// The four end screens: the starting kit they hand both players, the saving icon, the markets they
// keep shut, the players they freeze, their two ways out, their lines, and the economic win that
// turns into a failure when the money falls short again.
#include <gtest/gtest.h>

#include <map>

#include "runtime/assets.hpp"
#include "screens/screens_fixture.hpp"
#include "units/player_fixture.hpp"
#include "units/solo2.hpp"

// Every value set here differs from the kit's, so one the screen leaves alone shows up. The kit is
// 100 life, 999 for the first weapon, 5 frag and nothing else, and it is checked straight after
// the screen is made, with no frames call between.
TEST(end_screens, player_1_gets_the_starting_kit_and_forgets_its_weapon_change) {
    player_test::level_room r({{"solo", 700, 700}});
    units::solo& p = *r.p1();
    p.kit.life = 20;
    p.kit.wapb[0] = 3;
    p.kit.wapb[2] = 40;
    p.kit.wapb[10] = 7;
    p.kit.frag = 0;
    p.kit.mine = 2;
    p.kit.gaz = 1;
    p.varnext = 1;
    p.varprev = 1;
    // j1 is the game controller's own record for player 1, apart from the kit the actor carries.
    // Its slot 4 is filled here and not in the actor's kit, so it shows that the record is
    // overwritten as well.
    r.g().j1.wapb[4] = 12;
    r.create("o_dead_txt");
    EXPECT_EQ(p.kit.life, 100);
    EXPECT_EQ(p.kit.wapb[0], 999);
    for (std::size_t i = 1; i < p.kit.wapb.size(); ++i) EXPECT_EQ(p.kit.wapb[i], 0) << "weapon " << i + 1;
    EXPECT_EQ(p.kit.frag, 5);
    EXPECT_EQ(p.kit.mine, 0);
    EXPECT_EQ(p.kit.gaz, 0);
    EXPECT_EQ(p.varnext, 0);
    EXPECT_EQ(p.varprev, 0);
    EXPECT_EQ(r.g().j1.wapb[4], 0);
}

namespace {

const char* const end_screens[] = {"o_dead_txt", "o_loose_ecomode", "o_win_txt", "o_mission_complied"};

// Keyed by height, so the order of drawing does not matter and a whole screen is compared in one
// go: a missing line, an extra line at a new height or a wrong height all fail.
std::map<double, std::string> lines_at(screens_test::screen_room& r) {
    std::map<double, std::string> at;
    for (const rt::drawn_text& t : r.texts(screens_test::end_pass)) {
        EXPECT_EQ(t.x, 640) << t.text;
        at[t.y] = t.text;
    }
    return at;
}

}  // namespace

TEST(end_screens, each_shows_the_saving_icon_shuts_the_markets_and_freezes_the_players_but_the_game_over) {
    for (const char* screen : end_screens) {
        screens_test::screen_room r({{"solo", 750, 750}, {"solo2", 900, 750}});
        r.in().pad_connect(0, true, 1);  // player 2's pad while player 1 is on the keyboard
        r.frames(1);
        units::solo& p1 = *r.w().one<units::solo>();
        units::solo2& p2 = *r.w().one<units::solo2>();
        p2.kit.life = 20;
        p2.kit.wapb[4] = 60;
        p2.varnext = 1;
        r.create(screen);
        EXPECT_EQ(p2.kit.life, 100) << screen << ": player 2 takes the starting kit too";
        EXPECT_EQ(p2.kit.wapb[4], 0) << screen;
        EXPECT_EQ(p2.varnext, 0) << screen;
        ASSERT_EQ(r.count("auto_save_ic"), 1) << screen;
        r.frames(1);
        bool icon = false;
        for (const rt::draw_cmd& c : r.overlay(screens_test::main_pass))
            if (const auto* s = std::get_if<rt::cmd_sprite>(&c); s && s->sprite == rt::sprite_id("disk_spr")) {
                double ox = 0, oy = 0;
                s->xf.apply(0, 0, ox, oy);
                icon = ox == 1260 && oy == 20;
            }
        EXPECT_TRUE(icon) << screen << ": the disk at the top right";
        // One frame has run since the screen was made, so 38 more make 39 with the icon still up.
        // The next is the 40th, which removes it.
        r.frames(38);
        EXPECT_EQ(r.count("auto_save_ic"), 1) << screen;
        r.frames(1);
        EXPECT_EQ(r.count("auto_save_ic"), 0) << screen << ": gone after 40 frames";

        // Only o_dead_txt leaves the players free. It serves as the control: there the same key,
        // stick and speed must move them, which shows that the input would have had an effect on
        // the other screens.
        const bool frozen = std::string(screen) != "o_dead_txt";
        const double x1 = p1.x, x2 = p2.x;
        r.in().key_event('D', true);
        r.in().pad_axis_event(0, rt::pad_axis::lx, 1);
        // The markets are made after the screen, so they have to be shut out for as long as it
        // stands, not just cleared when it appears.
        r.create("market_p1");
        r.create("marketp2");
        r.frames(5);
        EXPECT_EQ(r.count("market_p1") + r.count("marketp2"), 0) << screen;
        EXPECT_EQ(p1.x != x1, !frozen) << screen << ": player 1's keys";
        EXPECT_EQ(p2.x != x2, !frozen) << screen << ": player 2's stick";
        // Key and stick are let go first, so movement can now only come from speed and direction.
        // Direction 90 runs along y, which is why y is compared here and x above.
        r.in().key_event('D', false);
        r.in().pad_axis_event(0, rt::pad_axis::lx, 0);
        p1.speed = 7;  // the left touch stick
        p1.direction = 90;
        const double y = p1.y;
        r.frames(1);
        EXPECT_EQ(p1.y != y, !frozen) << screen << ": the touch stick";
    }
}

TEST(end_screens, a_tap_retries_the_room_and_backspace_or_a_gamepads_back_quits_both_after_the_run_reset_with_the_starting_kit) {
    struct row { const char* how; const char* room; };
    for (const char* screen : end_screens) {
        for (const row c : {row{"tap", "t_play"}, row{"pad start", "t_play"}, row{"backspace", "r_menu"},
                            row{"pad back", "r_menu"}}) {
            const std::string what = std::string(screen) + " " + c.how;
            screens_test::screen_room r({{"solo", 750, 750}});
            r.frames(1);
            // The reference is used again after the room has changed, so the controller has to
            // outlive its room. The player does not, so it is looked up anew.
            core::game_logic& g = r.g();
            g.money = 12000;
            g.wave = 6;
            g.zombkill = 140;
            g.point = 5200;
            // A retry leads back to a room with the same name, so the name cannot tell it from
            // nothing happening; a new actor id for player 1 can.
            const std::uint64_t first = r.first("solo")->id();
            r.create(screen);
            r.w().one<units::solo>()->kit.wapb[5] = 30;  // bought under the screen
            // Two frames without input show that the screen waits and does not leave by itself.
            r.frames(2);
            EXPECT_EQ(r.room(), "t_play") << what;
            const std::string how = c.how;
            if (how == "tap") r.click(rt::mouse_button::left);
            if (how == "backspace") r.tap_key(rt::key::backspace);
            if (how == "pad back" || how == "pad start") {
                r.in().pad_connect(0, true, 7);  // player 2's pad while player 1 is on the keyboard
                r.in().pad_button_event(0, how == "pad back" ? rt::pad_button::back : rt::pad_button::start, true);
                r.frames(1);
            }
            EXPECT_EQ(r.room(), c.room) << what;
            if (r.room() == "t_play") {
                EXPECT_NE(r.first("solo")->id(), first) << what << ": a new player 1";
            }
            EXPECT_EQ(g.money, 5000) << what;
            EXPECT_EQ(g.wave + g.zombkill + g.point, 0) << what;
            EXPECT_EQ(g.j2.life, 100) << what;
            EXPECT_EQ(g.j2.frag, 5) << what;
        }
    }
}

TEST(end_screens, their_lines_by_screen_rule_and_language) {
    struct row { const char* screen; double story, mode, langue; std::map<double, std::string> lines; };
    const std::string retry_en = "RETRY press [ ONE TAP ], EXIT press [ BACK ]";
    const std::string retry_fr = "RECOMMENCER fais une [ SIMPLE TAPE ], QUITTER appuie sur [ BACK ]";
    // On the game over, story comes before mode: with story 1 the group's line replaces the mode's
    // and the kill count is dropped. Otherwise the cause at 355 follows the mode: modes 1, 4 and 5
    // share one, and mode 0 has none. o_win_txt has no cause and puts the kill count at 355
    // instead.
    const row rows[] = {
        {"o_dead_txt", 0, 1, 1, {{280, "GAME OVER"}, {355, "You and your partner are dead"}, {385, "KILLED INFECTED 12"}, {430, retry_en}}},
        {"o_dead_txt", 0, 2, 1, {{280, "GAME OVER"}, {355, "You are dead because of your infection"}, {385, "KILLED INFECTED 12"}, {430, retry_en}}},
        {"o_dead_txt", 0, 3, 1, {{280, "GAME OVER"}, {355, "You haven't protected the President"}, {385, "KILLED INFECTED 12"}, {430, retry_en}}},
        {"o_dead_txt", 0, 4, 1, {{280, "GAME OVER"}, {355, "You and your partner are dead"}, {385, "KILLED INFECTED 12"}, {430, retry_en}}},
        {"o_dead_txt", 0, 5, 1, {{280, "GAME OVER"}, {355, "You and your partner are dead"}, {385, "KILLED INFECTED 12"}, {430, retry_en}}},
        {"o_dead_txt", 0, 0, 1, {{280, "GAME OVER"}, {385, "KILLED INFECTED 12"}, {430, retry_en}}},
        {"o_dead_txt", 1, 1, 1, {{280, "GAME OVER"}, {355, "You didn't protect the group.\r\nOne of the survivor is dead"}, {430, retry_en}}},
        {"o_dead_txt", 0, 2, 2, {{280, "GAME OVER"}, {355, "Vous êtes mort à cause de votre infection"}, {385, "INFECTÉS TUÉS 12"}, {430, retry_fr}}},
        {"o_loose_ecomode", 0, 4, 1, {{280, "GAME OVER"}, {355, "You haven't succeeded to save \r\n150 000$ before wave 10"}, {430, retry_en}}},
        {"o_win_txt", 0, 1, 1, {{280, "MISSION COMPLETED"}, {355, "KILLED INFECTED 12"}, {380, "SCORE 3400"}, {430, retry_en}}},
        {"o_win_txt", 0, 1, 2, {{280, "MISSION ACCOMPLIE"}, {355, "INFECTÉS TUÉS 12"}, {380, "SCORE 3400"}, {430, retry_fr}}},
        {"o_mission_complied", 0, 1, 1, {{280, "MISSION COMPLETED"}, {355, "Congratulation,\r\nYou survived the 10 waves"}, {430, retry_en}}},
    };
    for (const row& c : rows) {
        screens_test::screen_room r;
        r.g().story = c.story;
        r.g().mode = c.mode;
        r.g().langue = c.langue;
        r.g().zombkill = 12;
        r.g().point = 3400;
        r.create(c.screen);
        r.frames(1);
        EXPECT_EQ(lines_at(r), c.lines) << c.screen << " story " << c.story << " mode " << c.mode << " langue " << c.langue;
        for (const rt::draw_cmd& d : r.overlay(screens_test::end_pass))
            if (const auto* t = std::get_if<rt::cmd_text>(&d)) {
                // The title is known by its height of 280: it is red and twice the size, where the
                // rest is white at plain size.
                EXPECT_EQ(t->col, t->y == 280 ? rt::make_colour(217, 0, 0) : rt::c_white) << t->text;
                EXPECT_EQ(t->xscale, t->y == 280 ? 2 : 1) << t->text;
            }
    }
}

TEST(end_screens, the_economic_win_stands_only_while_the_money_still_makes_the_goal_100_frames_on) {
    for (double spent : {0.0, 1000.0}) {
        screens_test::screen_room r({{"solo", 750, 750}});
        r.g().mode = 4;
        r.g().money = 150000;
        r.frames(1);
        // Nothing in the test creates the timer: mode 4 with 150000 in hand brings it up within
        // the first frame.
        ASSERT_EQ(r.count("win_in100"), 1);
        r.frames(50);
        // This falls halfway through the wait, so the money must be looked at again when the timer
        // runs out: 150000 less 1000 is 149000, short of the goal, and the failure screen comes
        // instead of the win.
        r.g().money -= spent;  // a purchase
        r.frames(50);
        EXPECT_EQ(r.count("o_win_txt"), spent ? 0 : 1) << spent;
        EXPECT_EQ(r.count("o_loose_ecomode"), spent ? 1 : 0) << spent;
        r.frames(100);
        EXPECT_EQ(r.count("o_win_txt") + r.count("o_loose_ecomode"), 1) << "one screen, and the timer stays";
    }
}

TEST(end_screens, a_kill_in_the_frame_of_the_retry_or_the_quit_pays_nothing_into_the_next_run) {
    for (bool quit : {false, true}) {
        screens_test::screen_room r({{"solo", 750, 750}});
        r.frames(1);
        r.create("o_mission_complied");
        rt::actor* walker = r.create("zomb", 300, 300);  // updates after the screen
        r.frames(1);
        // The walker dies in the same frame as the press. It updates once the screen has already
        // reset the run, so a reward paid then would land on top of the fresh 5000 and the zeroed
        // counts.
        rt::set_field(*walker, "life", 0);
        if (quit) r.tap_key(rt::key::backspace);
        else r.click(rt::mouse_button::left);
        EXPECT_EQ(r.room(), quit ? "r_menu" : "t_play");
        EXPECT_EQ(r.g().money, 5000) << (quit ? "quit" : "retry");
        EXPECT_EQ(r.g().zombkill, 0);
        EXPECT_EQ(r.g().point, 0);
    }
}
