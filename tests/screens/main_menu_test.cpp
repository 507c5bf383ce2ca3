// The main menu of the game's own rooms: the game reaches it once the set-up is done, entering
// it gives the last run up, PLAY takes a tap on its label to the forest, and Escape leads back
// to it from where the Escape actor stands.
#include <gtest/gtest.h>

#include "core/game_logic.hpp"
#include "screens/screens_fixture.hpp"

namespace {

struct game {
    game() : box(support::sandbox::game_rooms()) { box->w().start(); }
    rt::world& w() { return box->w(); }
    core::game_logic& g() { return *core::controller(w()); }
    void frames(int n) { box->frames(n); }
    void tap(double ox, double oy) {
        w().input().mouse_move(ox, oy);
        w().input().mouse_button_event(rt::mouse_button::left, true);
        frames(1);
        w().input().mouse_button_event(rt::mouse_button::left, false);
        frames(1);
    }
    std::unique_ptr<support::sandbox> box;
};

}  // namespace

TEST(main_menu, it_follows_the_set_up_and_entering_it_gives_the_last_run_up_but_life_and_throwables) {
    game m;
    m.frames(1);
    ASSERT_EQ(m.w().room_name(), "r_menu");
    m.w().change_room_now("area_forest");
    core::game_logic& g = m.g();
    g.money = 20000;
    g.wave = 7;
    g.zombkill = 90;
    g.point = 4000;
    for (core::player_kit* k : {&g.j1, &g.j2}) {
        k->life = 40;
        k->frag = 3;
        k->mine = 1;
        k->wapb[0] = 12;
        k->wapb[10] = 120;
    }
    m.w().change_room_now("r_menu");
    EXPECT_EQ(g.money, 5000);
    EXPECT_EQ(g.wave + g.zombkill + g.point, 0);
    // Player 2's carried kit as it was; player 1 carried its own live kit out of the forest.
    EXPECT_EQ(g.j2.life, 40);
    EXPECT_EQ(g.j2.frag, 3);
    EXPECT_EQ(g.j2.mine, 1);
    EXPECT_EQ(g.j2.wapb[0], 999);
    EXPECT_EQ(g.j2.wapb[10], 0);
    EXPECT_EQ(g.j1.wapb[0], 999);
    EXPECT_EQ(g.j1.wapb[10], 0);
}

TEST(main_menu, a_tap_on_play_starts_the_forest_mission_with_the_ai_mate_and_a_tap_elsewhere_nothing) {
    game m;
    m.frames(1);
    m.g().multi = 2;
    m.tap(640, 500);
    EXPECT_EQ(m.w().room_name(), "r_menu");
    m.tap(640, 375);
    EXPECT_EQ(m.w().room_name(), "mission_title_forest");
    EXPECT_EQ(m.g().multi, 1);
}

TEST(main_menu, escape_leads_to_it_where_the_escape_actor_stands_and_does_nothing_in_it) {
    screens_test::screen_room r({{"o_menup"}});
    r.frames(1);
    r.tap_key(rt::key::escape);
    EXPECT_EQ(r.room(), "r_menu");

    game m;
    m.frames(1);
    const auto menu = m.w().first(rt::registry::global().find("gamemenu_m"))->id();
    m.w().input().key_event(rt::key::escape, true);
    m.frames(2);
    EXPECT_EQ(m.w().room_name(), "r_menu");
    EXPECT_EQ(m.w().first(rt::registry::global().find("gamemenu_m"))->id(), menu) << "not entered again";
}
