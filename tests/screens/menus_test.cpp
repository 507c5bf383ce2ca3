// The menus between the title and play: what the level and the episode counter open, what
// entering each room prepares, and the ways through them by the pointer, the keys and the pads.
#include <gtest/gtest.h>

#include <cmath>

#include "screens/front_fixture.hpp"

namespace {

using front_test::front;

// Both ends of the loop count, so this gives eleven names, solo_pres0 to solo_pres10. The index
// matches the entry that opens the room: mission3 leads to solo_pres3, and mission10, the secret
// episode, to solo_pres10.
std::vector<std::string> episode_rooms() {
    std::vector<std::string> r;
    for (int i = 0; i <= 10; ++i) r.push_back("solo_pres" + std::to_string(i));
    return r;
}

}  // namespace

// Each rule gets a front of its own, so neither the level nor the mode of one row reaches the
// next. INFECTION, for example, opens at 6: at level 5 its label is drawn at 0.3 and a tap stays
// in the room, while at level 6 it is drawn full and the tap goes on to the areas with mode 2.
TEST(menus, the_mission_rules_open_at_their_levels_and_a_locked_one_ignores_the_tap) {
    struct row { const char* entry; const char* label; double mode, level; };
    const row rows[] = {{"survie_b", "SURVIVAL", 1, 1}, {"infec_b", "INFECTION", 2, 6}, {"protec_b", "PROTECTION", 3, 12},
                        {"eco_b", "ECONOMIC", 4, 18},   {"inthedark_b", "ALONE", 5, 24}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.entry);
        front f;
        // SURVIVAL opens at level 1, so it has no locked state to try and goes straight to the
        // open half.
        if (r.level > 1) {
            f.g().level = r.level - 1;
            f.enter("r_menumode");
            EXPECT_DOUBLE_EQ(f.alpha_of(r.label), 0.3);
            // The rows write modes 1 to 5, so 9 can only survive if the tap on the locked rule
            // wrote nothing at all.
            f.g().mode = 9;
            f.tap(r.entry);
            EXPECT_EQ(f.room(), "r_menumode");
            EXPECT_EQ(f.g().mode, 9) << "a locked rule writes nothing";
        }
        f.g().level = r.level;
        f.enter("r_menumode");
        EXPECT_DOUBLE_EQ(f.alpha_of(r.label), 1);
        f.tap(r.entry);
        EXPECT_EQ(f.room(), "r_menuarea");
        EXPECT_EQ(f.g().mode, r.mode);
    }
}

// A row first sits one level short of its area, then exactly on it, which pins the threshold from
// both sides: CITY is closed at 2 and open at 3. HIGHWAY and MILITARY BASE share level 30.
TEST(menus, the_areas_open_at_their_levels_and_start_on_their_title_cards) {
    struct row { const char* entry; const char* label; double level; const char* room; };
    const row rows[] = {{"city_m", "CITY", 3, "mission_title_city"},
                        {"warehous_m", "WAREHOUSE", 9, "mission_title_warehouse"},
                        {"rail_m", "RAILROAD", 15, "mission_title_railroad"},
                        {"supermarket_m", "SUPERMARKET", 21, "mission_title_supermarket"},
                        {"scrapyard_m", "SCRAPYARD", 27, "mission_title_scrapyard"},
                        {"highway_m", "HIGHWAY", 30, "mission_title_highway"},
                        {"military_m", "MILITARY BASE", 30, "mission_title_military"}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.entry);
        front f;
        f.g().level = r.level - 1;
        f.enter("r_menuarea");
        EXPECT_DOUBLE_EQ(f.alpha_of(r.label), 0.3);
        f.tap(r.entry);
        EXPECT_EQ(f.room(), "r_menuarea");
        // The level rises while the menu is open and the room is not entered again, so one frame
        // has to be enough for the entry to light up and take the tap.
        f.g().level = r.level;
        f.frames(1);
        EXPECT_DOUBLE_EQ(f.alpha_of(r.label), 1);
        f.tap(r.entry);
        EXPECT_EQ(f.room(), r.room);
    }
    // An area whose rooms the game lacks stays closed at any level.
    {
        front f({}, nullptr, false);
        // This is a copy, and it must be taken before the order is replaced by an empty one below,
        // as the loop fills the new order from it. The world starts only after that, with every
        // room but the city's title card.
        const std::vector<rt::room_data> rooms = f.box->order.all();
        f.box->order = rt::room_order{};
        for (const auto& r : rooms)
            if (r.name != "mission_title_city") f.box->order.add(r);
        f.w().start();
        // 30 is the highest level any row above asks for and well over the city's own 3, so the
        // level cannot be what keeps the entry shut here.
        f.g().level = 30;
        f.enter("r_menuarea");
        EXPECT_DOUBLE_EQ(f.alpha_of("CITY"), 0.3);
        f.tap("city_m");
        EXPECT_EQ(f.room(), "r_menuarea");
    }
    // The forest reads dim at every level, and is always open.
    front f;
    // Alpha 0.3 means closed for the other areas but not for this one, so the tap is what shows
    // that the forest can be entered.
    f.g().level = 1;
    f.enter("r_menuarea");
    EXPECT_DOUBLE_EQ(f.alpha_of("FOREST"), 0.3);
    f.tap("forest_m");
    EXPECT_EQ(f.room(), "mission_title_forest") << "its mission opens on its title card";
}

TEST(menus, the_episodes_open_by_the_counter_the_secret_one_a_step_late_and_only_once_their_room_exists) {
    auto frame_of = [](front& f, int i) { return f.first(("mission" + std::to_string(i)).c_str())->image_index; };
    {
        front f(episode_rooms());
        f.enter("r_menustory");
        EXPECT_EQ(frame_of(f, 0), 1);
        EXPECT_EQ(f.drawn("> EPISODE I <").size(), 1u) << "focused at entry";
        for (int i = 1; i <= 9; ++i) EXPECT_EQ(frame_of(f, i), 0) << i;
        // The nine are missions 1 to 9. The secret episode is closed as well, but it shows its own
        // dim label instead of LOCKED and so is not among them.
        EXPECT_EQ(f.shown("LOCKED"), 9u);
        EXPECT_DOUBLE_EQ(f.alpha_of("SECRET EPISODE"), 0.3);

        // The counter jumps from its starting value to 10, which opens missions 0 to 9 together
        // after one frame. Only the secret entry is left, and it needs one more.
        f.g().episodelock = 10;
        f.g().spyderk = 0;  // the spiders still to be killed keep the counter at 10
        f.frames(1);
        for (int i = 0; i <= 9; ++i) EXPECT_EQ(frame_of(f, i), 1) << i;
        EXPECT_EQ(f.drawn("EPISODE X").size(), 1u);
        f.tap("mission10");
        EXPECT_EQ(f.room(), "r_menustory") << "the secret episode waits for 11";

        f.g().episodelock = 11;
        f.frames(1);
        EXPECT_DOUBLE_EQ(f.alpha_of("> EPISODE XI: MISSION <"), 1) << "the tap's pointer focused it";
        f.tap("mission10");
        EXPECT_EQ(f.room(), "solo_pres10");
        f.enter("r_menustory");
        f.tap("mission3");
        EXPECT_EQ(f.room(), "solo_pres3");
    }
    // The game's own rooms hold every episode: at 11 all of them open, the secret one too.
    front f;
    // This front is made without a room list of its own. At 11 the LOCKED labels are gone
    // altogether, and the secret entry shows its real name in place of SECRET EPISODE.
    f.g().episodelock = 11;
    f.enter("r_menustory");
    for (int i = 0; i <= 9; ++i) EXPECT_EQ(frame_of(f, i), 1) << "the game holds every episode: " << i;
    EXPECT_EQ(f.shown("LOCKED"), 0u);
    EXPECT_EQ(f.shown("EPISODE XI: MISSION"), 1u) << "and the secret one";
    f.tap("mission10");
    EXPECT_EQ(f.room(), "solo_pres10");
    // The tap left the pointer over the secret episode, where it could take the focus on the next
    // entry. In the corner it leaves the focus on the first episode, so pad A opens solo_pres0.
    f.in().mouse_move(0, 0);
    f.enter("r_menustory");
    f.pad(rt::pad_button::a);
    EXPECT_EQ(f.room(), "solo_pres0");
}

// The values written first all differ from what the menu should leave, so a reset that did not
// happen would show. Slot 0 of wapb goes from 12 up to 999 while slots 5 and 10 drop to 0; life,
// frag and mine must come through unchanged for both players.
TEST(menus, entering_the_main_menu_gives_the_last_run_up_and_empties_the_bought_ammunition) {
    front f;
    core::game_logic& g = f.g();
    g.money = 20000;
    g.wave = 7;
    g.zombkill = 90;
    g.point = 4000;
    for (core::player_kit* k : {&g.j1, &g.j2}) {
        k->life = 40;
        k->frag = 3;
        k->mine = 1;
        k->wapb[0] = 12;
        k->wapb[5] = 30;
        k->wapb[10] = 120;
    }
    // A tune has to be running before the menu is entered, or the check that it no longer plays
    // would pass without anything having stopped it.
    f.w().sound().play(rt::sound_id("emotion"), 5, false);
    f.enter("r_menu");
    EXPECT_EQ(g.money, 5000);
    EXPECT_EQ(g.wave + g.zombkill + g.point, 0);
    for (core::player_kit* k : {&g.j1, &g.j2}) {
        EXPECT_EQ(k->life, 40);
        EXPECT_EQ(k->frag, 3);
        EXPECT_EQ(k->mine, 1);
        EXPECT_EQ(k->wapb[0], 999);
        EXPECT_EQ(k->wapb[5], 0);
        EXPECT_EQ(k->wapb[10], 0);
    }
    EXPECT_FALSE(f.w().sound().is_playing(rt::sound_id("emotion"))) << "the story's tunes stop";
    EXPECT_TRUE(f.w().sound().is_playing(rt::sound_id("action2"))) << "the theme plays";
}

TEST(menus, the_theme_goes_on_from_menu_to_menu_without_starting_over_itself) {
    front f;
    f.enter("r_menu");
    for (const char* r : {"r_option", "r_menu", "r_menugametype", "r_menu"}) f.enter(r);
    // The main menu is entered three times in all, with two other menus between. Asking whether
    // the theme plays would not be enough: a second copy started on top of the first would pass
    // that, but counts as 2 here.
    int voices = 0;
    for (const rt::voice& v : f.w().sound().voices()) voices += v.sound == rt::sound_id("action2");
    EXPECT_EQ(voices, 1);
}

TEST(menus, multiplayer_needs_a_gamepad_on_the_first_slot_and_follows_it_while_the_menu_shows) {
    front f;
    f.enter("r_menu");
    EXPECT_DOUBLE_EQ(f.alpha_of("MULTIPLAYER"), 0.3);
    f.tap("multi_b");
    EXPECT_EQ(f.room(), "r_menu");
    EXPECT_EQ(f.txt(), 2) << "the pointer rested on it";
    EXPECT_DOUBLE_EQ(f.alpha_of("> MULTIPLAYER <"), 0.3) << "its focus marks stay, dim";
    // The gamepad arrives while the menu is open, and the room is not entered again. One frame
    // later the label is full, and the same tap that was ignored before now opens the game type
    // screen with multi at 2.
    f.in().pad_connect(0, true, 7);
    f.frames(1);
    EXPECT_DOUBLE_EQ(f.alpha_of("> MULTIPLAYER <"), 1);
    f.tap("multi_b");
    EXPECT_EQ(f.room(), "r_menugametype");
    EXPECT_EQ(f.g().multi, 2);

    // On a device without a touch screen it reads full, but still needs the gamepad.
    front o;
    o.g().os = 2;
    o.enter("r_menu");
    EXPECT_DOUBLE_EQ(o.alpha_of("MULTIPLAYER"), 1);
    o.tap("multi_b");
    EXPECT_EQ(o.room(), "r_menu");
    // PLAY needs no gamepad and writes multi 1, where MULTIPLAYER wrote 2 in the first half.
    o.enter("r_menu");
    o.tap("play_b");
    EXPECT_EQ(o.room(), "r_menugametype");
    EXPECT_EQ(o.g().multi, 1);
}

// Pad navigation in the episode menu: a held stick steps at once and every 10 frames, a d-pad
// press once, and neither wraps.
TEST(menus, a_held_stick_steps_at_once_and_every_10_frames_and_the_focus_never_wraps) {
    front f;
    f.in().pad_connect(0, true, 7);
    f.enter("r_menustory");
    ASSERT_EQ(f.txt(), 0);
    // The focus is already on the first entry, so a step up must leave it at 0 instead of jumping
    // to 10.
    f.pad(rt::pad_button::dpad_up);
    EXPECT_EQ(f.txt(), 0);
    f.in().pad_axis_event(0, rt::pad_axis::ly, 0.9);
    std::vector<int> moves;
    double last = f.txt();
    // Ten steps lead from 0 to 10, the first in frame 1 and the last in frame 91. Running on to
    // 120 takes in two more repeats, at 101 and 111, which would show up in the list if the focus
    // wrapped at the end.
    for (int frame = 1; frame <= 120; ++frame) {
        f.frames(1);
        if (f.txt() != last) moves.push_back(frame);
        last = f.txt();
    }
    EXPECT_EQ(moves, (std::vector<int>{1, 11, 21, 31, 41, 51, 61, 71, 81, 91}));
    EXPECT_EQ(f.txt(), 10);
    EXPECT_EQ(f.drawn("> SECRET EPISODE <").size(), 1u) << "only now a focus mark shows";
    // The stick is let go before the single presses below, since a stick still held down would go
    // on adding steps of its own.
    f.in().pad_axis_event(0, rt::pad_axis::ly, 0.3);  // inside the dead zone: centred
    f.frames(1);
    f.pad(rt::pad_button::dpad_down);
    EXPECT_EQ(f.txt(), 10);
    f.pad(rt::pad_button::dpad_up);
    EXPECT_EQ(f.txt(), 9);
    f.key(rt::key::up);
    EXPECT_EQ(f.txt(), 8) << "the arrow keys stand for the d-pad";
}

// Where nothing is focused yet, a step back enters the list at its far end; a step forward
// enters it only in the menus that start on nothing and have no such rule of their own.
TEST(menus, from_nothing_focused_the_first_step_lands_at_an_end_of_the_list) {
    // 99 is the focus value of a menu with nothing focused. In the mission type menu, for example,
    // Up lands on 5, the last entry, and Down on 0, the first. The set-up and reset rooms stay at
    // 99 on a step forward, and the game type screen stays at 3, its own value for no focus.
    struct row { const char* room; int back_key; double after_back; int forward_key; double after_forward; };
    const row rows[] = {
        {"r_menugametype", rt::key::left, 2, rt::key::right, 3},
        {"r_setup", rt::key::up, 3, rt::key::down, 99},
        {"resetdata", rt::key::left, 2, rt::key::right, 99},
        {"r_menumode", rt::key::up, 5, rt::key::down, 0},
        {"r_menuarea", rt::key::up, 8, rt::key::down, 1},
        {"r_option", rt::key::up, 10, rt::key::down, 1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.room);
        front f;
        f.enter(r.room);
        f.key(r.back_key);
        EXPECT_EQ(f.txt(), r.after_back);
        // The step back has left an entry focused, so the room is entered once more to make the
        // step forward start from nothing as well.
        f.enter(r.room);
        f.key(r.forward_key);
        EXPECT_EQ(f.txt(), r.after_forward);
    }
}

TEST(menus, on_the_game_type_screen_the_pad_greys_the_figures_and_a_chooses_the_focused_side) {
    front f;
    // Set to 1 so that the 0 after entering proves the screen cleared it. Choosing MODE STORY
    // further down sets it to 1 again.
    f.g().story = 1;
    f.enter("r_menugametype");
    EXPECT_EQ(f.g().story, 0);
    EXPECT_EQ(f.drawn("Follow a group of survivors\r\nwho try to survive").size(), 1u);
    rt::actor* alan = f.first("alantilte");
    EXPECT_EQ(alan->image_speed, 1);
    EXPECT_LT(alan->depth, f.first("johntilte")->depth);
    f.pad(rt::pad_button::dpad_right);
    EXPECT_EQ(f.txt(), 3) << "a step forward at entry does nothing";
    // From 3, where no side is focused, the first step left goes to 2 and the second to 1, which
    // is MODE STORY. With a side focused the hint text goes away and the figure stops.
    f.pad(rt::pad_button::dpad_left);
    f.pad(rt::pad_button::dpad_left);
    EXPECT_EQ(f.txt(), 1);
    EXPECT_TRUE(f.drawn("Follow a group of survivors\r\nwho try to survive").empty());
    EXPECT_EQ(alan->image_speed, 0);
    EXPECT_EQ(f.drawn("> MODE STORY <").size(), 1u);
    // A speed of 0 alone would not prove that the figure stands still, so its picture is compared
    // again after five frames.
    const double still = alan->image_index;
    f.frames(5);
    EXPECT_EQ(alan->image_index, still);
    f.pad(rt::pad_button::a);
    EXPECT_EQ(f.room(), "r_menustory");
    EXPECT_EQ(f.g().story, 1);
    EXPECT_EQ(f.g().mode, 1) << "the episode menu plays under the first rule";

    f.enter("r_menugametype");
    f.pad(rt::pad_button::b);
    EXPECT_EQ(f.room(), "r_menu");
}

TEST(menus, keys_and_pads_choose_the_focused_entry) {
    struct row { const char* room; std::vector<int> keys; const char* to; };
    // The keys count from the focus at entry. The main menu starts on PLAY, so two steps down
    // reach the options; the dim MULTIPLAYER takes one of those steps even with no gamepad
    // connected. The menus that start on nothing need one step to reach an end of their list: Up
    // in the options lands on the last entry, which leads back to the main menu.
    const row rows[] = {
        {"r_menu", {rt::key::enter}, "r_menugametype"},
        {"r_menu", {rt::key::down, rt::key::down, rt::key::space}, "r_option"},
        {"r_menu", {rt::key::down, rt::key::down, rt::key::down, rt::key::enter}, "r_credit"},
        {"r_menugametype", {rt::key::left, rt::key::enter}, "r_menumode"},
        {"r_menumode", {rt::key::down, rt::key::enter}, "r_menustory"},
        {"r_menumode", {rt::key::down, rt::key::down, rt::key::enter}, "r_menuarea"},
        {"r_menuarea", {rt::key::down, rt::key::enter}, "mission_title_forest"},
        {"r_option", {rt::key::up, rt::key::enter}, "r_menu"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.room) + " to " + r.to);
        front f;
        f.enter(r.room);
        for (int k : r.keys) f.key(k);
        EXPECT_EQ(f.room(), r.to);
    }
    front q;
    q.enter("r_menu");
    // Four steps from PLAY pass MULTIPLAYER, the options and the credits and end on QUIT. Choosing
    // it raises a request in the world, which is what the test reads.
    for (int i = 0; i < 4; ++i) q.pad(rt::pad_button::dpad_down);
    q.pad(rt::pad_button::a);
    EXPECT_TRUE(q.w().quit_requested()) << "QUIT ends the program";
}

TEST(menus, backspace_escape_and_pad_b_lead_where_each_menu_says) {
    struct row { const char* room; const char* press; const char* to; };
    // Backspace and pad B go back one menu, so the areas lead to the mission types, while Escape
    // goes straight to the main menu from any room listed with it. The reset screen's Backspace
    // also leads to the main menu, not to the options it returns to after an answer.
    const row rows[] = {
        {"r_menugametype", "backspace", "r_menu"}, {"r_menumode", "backspace", "r_menugametype"},
        {"r_menuarea", "backspace", "r_menumode"}, {"r_menustory", "backspace", "r_menugametype"},
        {"r_option", "backspace", "r_menu"},       {"resetdata", "backspace", "r_menu"},
        {"r_menu", "backspace", "r_menu"},         {"r_setup", "backspace", "r_setup"},
        {"r_menustory", "pad b", "r_menugametype"}, {"r_menuarea", "pad b", "r_menumode"},
        {"r_menu", "pad b", "r_menu"},
        {"r_menugametype", "escape", "r_menu"},    {"r_menumode", "escape", "r_menu"},
        {"r_menuarea", "escape", "r_menu"},        {"r_menustory", "escape", "r_menu"},
        {"r_option", "escape", "r_menu"},          {"resetdata", "escape", "r_menu"},
        {"r_menu", "escape", "r_menu"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.room) + " " + r.press);
        front f;
        f.enter(r.room);
        // The room name alone cannot tell staying in a room from entering it again. The menu
        // actor's id can, so it is kept here and compared below wherever the row ends in the room
        // it began in.
        const std::uint64_t menu = screens::room_menu(f.w())->id();
        const std::string p = r.press;
        if (p == "backspace") f.key(rt::key::backspace);
        if (p == "escape") f.key(rt::key::escape);
        if (p == "pad b") f.pad(rt::pad_button::b);
        EXPECT_EQ(f.room(), r.to);
        if (f.room() == r.room) {
            EXPECT_EQ(screens::room_menu(f.w())->id(), menu) << "not entered again";
        }
    }
}

TEST(menus, the_pointer_gives_the_focus_up_to_the_keys_until_it_moves) {
    front f;
    f.enter("r_menu");
    EXPECT_EQ(f.drawn("> PLAY <").size(), 1u) << "PLAY is focused at entry";
    const rt::box multi = f.area("multi_b");
    f.in().mouse_move(multi.left + 20, (multi.top + multi.bottom) / 2);
    f.frames(1);
    EXPECT_EQ(f.txt(), 2);
    // The pointer still rests on MULTIPLAYER, entry 2, but the key moves the focus to 3, and ten
    // frames without pointer movement must not pull it back. A move of ten pixels inside the same
    // entry then does.
    f.key(rt::key::down);
    f.frames(10);
    EXPECT_EQ(f.txt(), 3);
    f.in().mouse_move(multi.left + 30, (multi.top + multi.bottom) / 2);
    f.frames(1);
    EXPECT_EQ(f.txt(), 2);
    // While a button is held the pointer gives no focus.
    f.key(rt::key::down);
    f.in().mouse_move(multi.left + 40, (multi.top + multi.bottom) / 2);
    f.in().mouse_button_event(rt::mouse_button::right, true);
    f.frames(1);
    EXPECT_EQ(f.txt(), 3);
}

TEST(menus, the_mission_type_menu_marks_a_mission_run_and_its_story_entry_leads_to_the_episodes) {
    front f;
    f.g().story = 1;
    f.enter("r_menumode");
    EXPECT_EQ(f.g().story, 0);
    // 99 means that nothing is focused on entry, unlike in the main menu, where PLAY is.
    EXPECT_EQ(f.txt(), 99);
    f.tap("story_b");
    EXPECT_EQ(f.room(), "r_menustory");
    EXPECT_EQ(f.g().story, 1);
    EXPECT_EQ(f.g().mode, 1) << "STORY wrote 0, the episode menu 1";
    // Both skins are set to values the area menu does not use, so the 0 and 1 after entering it
    // can only come from the room's own preparation.
    f.g().skin1 = 4;
    f.g().skin2 = 6;
    f.enter("r_menuarea");
    EXPECT_EQ(f.g().skin1, 0);
    EXPECT_EQ(f.g().skin2, 1);
}

TEST(menus, a_double_tap_on_the_infected_head_opens_every_mode_and_area) {
    front f;
    f.g().level = 4;
    f.enter("r_menu");
    rt::actor* head = f.first("zztilte");
    // The right button stands for the double tap. A first one away from the head must leave the
    // level at 4, which shows that the place matters and not just the button. On the head it gives
    // 30, the highest level any mode or area above asks for.
    f.tap_at(640, 700, rt::mouse_button::right);
    EXPECT_EQ(f.g().level, 4);
    f.tap_at(head->x, head->y, rt::mouse_button::right);
    EXPECT_EQ(f.g().level, 30);
    f.enter("r_menumode");
    EXPECT_DOUBLE_EQ(f.alpha_of("ALONE"), 1);
}
