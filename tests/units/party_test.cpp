// The party at a level's start and after it: the spawn by the number of players and the mode,
// the join prompt that puts player 2 in the mate's place, the legs that follow their owners, and
// the region that bounces player 1's touch-stick motion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "units/ia_2.hpp"
#include "units/player_fixture.hpp"

namespace {

using player_test::level_room;

// A level as the game's rooms hold one: player 1, the party spawn and the join prompt. The
// controller's mode and players are set before the room is entered, as the menus set them.
struct party_room {
    party_room(double multi, double mode, double control = 1)
        : box({support::room("t_menu"), player_test::level({{"solo", 750, 750},
                                                            {"gen_bots_or_friend", 690, 780},
                                                            {"o_player_press_start"}})}) {
        box.w().start();
        box.w().create(player_test::type("game_logic"), 0, 0)->persistent = true;
        box.w().create(player_test::type("txt_loca"), 0, 0)->persistent = true;
        g().multi = multi;
        g().mode = mode;
        g().control = control;
        box.w().change_room_now("t_level");
    }
    rt::world& w() { return box.w(); }
    core::game_logic& g() { return *core::controller(w()); }
    int count(const char* t) { return w().count(player_test::type(t)); }
    rt::actor* first(const char* t) { return w().first(player_test::type(t)); }
    void press_start(int pad) {
        w().input().pad_button_event(pad, rt::pad_button::start, true);
        box.frames(1);
        w().input().pad_button_event(pad, rt::pad_button::start, false);
    }
    support::sandbox box;
};

void w_pad(rt::world& w, int slot) { w.input().pad_connect(slot, true, 200 + static_cast<std::uint64_t>(slot)); }

const rt::cmd_text* text_in(const std::vector<rt::draw_cmd>& pass, const std::string& s) {
    for (const auto& c : pass)
        if (const auto* t = std::get_if<rt::cmd_text>(&c))
            if (t->text == s) return t;
    return nullptr;
}

}  // namespace

TEST(party, the_spawn_adds_the_mate_with_one_player_player_2_with_two_and_nobody_when_alone) {
    struct row { double multi, mode; int mates, player_2s; };
    const row rows[] = {
        {1, 1, 1, 0}, {1, 2, 1, 0}, {1, 3, 1, 0}, {1, 4, 1, 0}, {1, 5, 0, 0},
        {2, 1, 0, 1}, {2, 4, 0, 1}, {2, 5, 0, 0},
    };
    for (const row& c : rows) {
        party_room r(c.multi, c.mode);
        EXPECT_EQ(r.count("IA_2"), c.mates) << "multi " << c.multi << " mode " << c.mode;
        EXPECT_EQ(r.count("solo2"), c.player_2s) << "multi " << c.multi << " mode " << c.mode;
        EXPECT_EQ(r.count("gen_bots_or_friend"), 0) << "it goes at once";
        if (rt::actor* a = c.mates ? r.first("IA_2") : c.player_2s ? r.first("solo2") : nullptr) {
            EXPECT_EQ(a->x, 690);
            EXPECT_EQ(a->y, 780);
        }
    }
}

TEST(party, start_on_player_2s_pad_puts_player_2_where_the_mate_stood) {
    struct row { double mode, control; int pad; int zombies; };
    const row rows[] = {
        {1, 1, 0, 0},
        {2, 1, 0, 1},   // the mate falls as in a death: in the infection, a walker where it stood
        {1, 2, 1, 0},
    };
    for (const row& c : rows) {
        party_room r(1, c.mode, c.control);
        if (c.control == 2) w_pad(r.w(), 0);
        w_pad(r.w(), c.pad);
        r.box.frames(3);
        ASSERT_EQ(r.count("IA_2"), 1);
        r.press_start(c.pad);
        EXPECT_EQ(r.count("IA_2"), 0);
        ASSERT_EQ(r.count("solo2"), 1);
        EXPECT_EQ(r.count("o_player_press_start"), 0);
        // The mate's stain marks where it stood.
        ASSERT_EQ(r.count("blood_flooria"), 1);
        const rt::actor* stain = r.first("blood_flooria");
        EXPECT_EQ(r.first("solo2")->x, stain->x);
        EXPECT_EQ(r.first("solo2")->y, stain->y);
        EXPECT_EQ(r.count("zomb"), c.zombies) << "mode " << c.mode;
        if (c.zombies) {
            EXPECT_EQ(r.first("zomb")->x, stain->x);
        }
    }
}

// Beside a keyboard player 1 the first pad is player 2's: the press that joins, and the later
// ones that pause, are player 2's own and do not ask whether player 1 wants that pad.
TEST(party, the_start_press_that_joins_player_2_opens_no_gamepad_prompt) {
    party_room r(1, 1);
    w_pad(r.w(), 0);
    r.box.frames(3);
    r.press_start(0);
    r.box.frames(1);
    ASSERT_EQ(r.count("solo2"), 1);
    EXPECT_EQ(r.count("o_help_gamepad"), 0) << "at the join";
    r.box.frames(5);
    r.press_start(0);
    r.box.frames(1);
    EXPECT_EQ(r.count("o_pause"), 1) << "player 2 pauses";
    EXPECT_EQ(r.count("o_help_gamepad"), 0) << "at player 2's pause";
    EXPECT_EQ(r.g().control, 1);

    // With no mate to take over, the same press offers the pad to player 1.
    party_room alone(1, 5);
    w_pad(alone.w(), 0);
    alone.box.frames(3);
    alone.press_start(0);
    alone.box.frames(1);
    EXPECT_EQ(alone.count("solo2"), 0);
    EXPECT_EQ(alone.count("o_help_gamepad"), 1);
}

// With two players from the start its faint line stood over player 2's life bar.
TEST(party, the_join_prompt_shows_nothing_while_player_2_plays) {
    party_room r(2, 1);
    w_pad(r.w(), 0);
    for (int f = 1; f <= 60; ++f) {
        r.box.frames(1);
        ASSERT_EQ(text_in(r.w().lists().overlay[1], "TOUCH THE SCREEN TO PLAY"), nullptr) << "frame " << f;
    }
    EXPECT_EQ(r.count("solo2"), 1);
}

TEST(party, the_join_prompt_waits_through_the_pause_and_without_a_mate_but_keeps_blinking) {
    party_room r(1, 1);
    w_pad(r.w(), 0);
    r.box.frames(1);
    r.w().create(player_test::type("o_pause"), 0, 0);
    r.press_start(0);
    EXPECT_EQ(r.count("IA_2"), 1) << "no join while paused";
    EXPECT_EQ(r.count("solo2"), 0);

    // Hidden for its first 20 frames, then shown and hidden by turns of 20, also while paused.
    party_room b(1, 1);
    b.w().create(player_test::type("o_pause"), 0, 0);
    std::vector<int> shown;
    for (int f = 1; f <= 80; ++f) {
        b.box.frames(1);
        const rt::cmd_text* t = text_in(b.w().lists().overlay[1], "TOUCH THE SCREEN TO PLAY");
        shown.push_back(t ? 1 : 0);
        if (t) {
            EXPECT_EQ(t->x, 1270);
            EXPECT_EQ(t->y, 20);
            EXPECT_EQ(t->h, rt::halign::right);
            EXPECT_NEAR(t->alpha, 0.3, 1e-9);
        }
    }
    const int first_shown = static_cast<int>(std::find(shown.begin(), shown.end(), 1) - shown.begin()) + 1;
    EXPECT_EQ(first_shown, 20);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 1), 40);

    // Two players already: the prompt never acts.
    party_room two(2, 1, 2);
    w_pad(two.w(), 0);
    w_pad(two.w(), 1);
    two.press_start(1);
    EXPECT_EQ(two.count("solo2"), 1);
    EXPECT_EQ(two.count("o_player_press_start"), 1);
}

TEST(legs, follow_their_owner_step_while_it_walks_and_go_with_it) {
    struct row { const char* owner; const char* legs; double dy; };
    for (const row& c : {row{"solo", "leg_solo", 6}, row{"solo2", "leg_solo2", 6}, row{"IA_2", "leg_ia", 0}}) {
        // Each walks its own way: player 1 on its keys, player 2 on pad 0 beside a keyboard
        // player 1, the mate after a player 1 far off.
        std::vector<rt::placed_actor> placed{{c.owner, 700, 700}};
        if (std::string(c.owner) == "IA_2") placed.push_back({"solo", 1300, 700});
        level_room r(placed);
        r.pad_on(0);
        rt::actor* owner = r.first(c.owner);
        r.in().key_event('D', true);
        r.in().pad_axis_event(0, rt::pad_axis::lx, 1);
        r.frames(2);
        rt::actor* l = r.first(c.legs);
        ASSERT_NE(l, nullptr) << c.legs;
        EXPECT_GT(owner->x, 700) << c.owner << " walked";
        EXPECT_EQ(l->x, owner->x) << c.legs;
        EXPECT_EQ(l->y, owner->y + c.dy) << c.legs;
        EXPECT_EQ(l->image_angle, owner->image_angle) << c.legs;
        EXPECT_EQ(l->image_speed, 1) << c.legs;
        r.in().key_event('D', false);
        r.in().pad_axis_event(0, rt::pad_axis::lx, 0);
        if (std::string(c.owner) == "IA_2") owner->x = 1230;  // beside the player it follows
        r.frames(1);
        EXPECT_EQ(l->image_speed, 0) << c.legs << " stand with their owner";
        owner->remove();
        r.frames(1);
        EXPECT_EQ(r.count(c.legs), 0) << c.legs;
    }
}

TEST(legs, the_players_legs_stand_drawn_through_the_pause_the_mates_are_hidden) {
    level_room r({{"solo", 700, 700}, {"solo2", 800, 700}, {"IA_2", 900, 700}});
    r.frames(1);
    auto drawn_legs = [&] {
        int n = 0;
        for (const auto& c : r.w().lists().world)
            if (const auto* s = std::get_if<rt::cmd_sprite>(&c); s && s->sprite == rt::sprite_id("spr_leg_solo")) ++n;
        return n;
    };
    EXPECT_EQ(drawn_legs(), 3);
    r.create("o_pause");
    r.frames(1);
    EXPECT_EQ(drawn_legs(), 2);
}

TEST(o_move_Zomb_left, turns_player_1s_touch_motion_back_off_a_unit_wall_while_it_stands_in_the_region) {
    struct row { double direction; bool in_region; double dx, dy; };
    const double d = 6 / std::sqrt(2.0);
    const row rows[] = {
        {0, true, -6, 0},     // straight at the wall: back it comes
        {45, true, -d, -d},   // only the part into the wall turns back
        {0, false, 0, 0},     // outside the region only the wall slide, which stops it
        {180, true, -6, 0},   // away from the wall: nothing changes
    };
    for (const row& c : rows) {
        rt::placed_actor wall{"unit_wall", 719, 500};
        wall.scale_y = 10;
        rt::placed_actor region{"o_move_Zomb_left", c.in_region ? 600.0 : 100.0, 600};
        region.scale_x = region.scale_y = 8;
        level_room r({{"solo", 700, 700}, wall, region});
        units::solo* p = r.p1();
        // As the left touch stick leaves it: a motion for the next frame's motion step.
        p->speed = 6;
        p->direction = c.direction;
        r.frames(1);
        EXPECT_NEAR(p->x - 700, c.dx, 1e-6) << c.direction << " " << c.in_region;
        EXPECT_NEAR(p->y - 700, c.dy, 1e-6) << c.direction << " " << c.in_region;
    }
}
