// The turret markets: the three turrets, their prices in every mode, what a purchase builds where
// and what a refusal leaves; browsing that stops at the ends; closing (player 1's delay, player
// 2's at once) and staying open by the pads; the weapon screen they replace, the hold, the touch
// keys and what they draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/draw.hpp"
#include "units/player_fixture.hpp"
#include "waves/turret_markets.hpp"

namespace {

using player_test::level_room;

// Player 1 on the first of two pads 150 px apart, between waves, on the keyboard (AZERTY);
// player 2, when asked for, on the first gamepad beside the second pad.
struct turret_shop : level_room {
    static constexpr double pad1_x = 750, pad2_x = 900, pad_y = 750;

    // Player 2's gamepad is connected before the first frame. The closing call throws away the
    // sounds of the start, so that later counts hold only what a test causes.
    explicit turret_shop(bool with_player2 = false) : level_room(placed(with_player2)) {
        if (with_player2) pad_on(0);
        frames(1);
        g().money = 20000;
        sounds();
    }
    // Static because the base initialiser calls it before the room exists. Each player is placed
    // right on a pad, so a single press of the action key is enough to open a screen.
    static std::vector<rt::placed_actor> placed(bool with_player2) {
        std::vector<rt::placed_actor> a{{"turret_zone", pad1_x, pad_y}, {"turret_zone", pad2_x, pad_y}, {"solo", pad1_x, pad_y}};
        if (with_player2) a.push_back({"solo2", pad2_x, pad_y});
        return a;
    }
    // Player 1's action key at its pad: the pad opens its screen.
    waves::turretmarket_p1* open() {
        // The result is null when no screen opened, which is why the tests assert on it before
        // using it.
        tap('A');
        return w().one<waves::turretmarket_p1>();
    }
    waves::turretmarket_p2* open2() {
        press(rt::pad_button::x);
        return w().one<waves::turretmarket_p2>();
    }
    // Holds the button down for one frame. The release is only handed in afterwards and is seen in
    // the next frame that runs.
    void press(rt::pad_button b, int slot = 0) {
        in().pad_button_event(slot, b, true);
        frames(1);
        in().pad_button_event(slot, b, false);
    }
    // Reading takes the sounds out of the list, so a call returns what has started since the call
    // before. Tests call it once just to clear the list before the step they listen to.
    std::vector<std::string> sounds() {
        std::vector<std::string> names;
        for (const rt::started_sound& s : w().sound().take_started()) names.push_back(s.name);
        return names;
    }
    // This empties the whole list, not only the clicks: a later sounds() will not find other
    // sounds from the same stretch.
    int clicks() {
        const auto s = sounds();
        return static_cast<int>(std::count(s.begin(), s.end(), "click_snd"));
    }
    // Finds a text by its exact position, without tolerance, and takes the first match. A position
    // where nothing is drawn gives an empty text.
    std::string text_at(double x, double y) {
        for (const rt::drawn_text& t : rt::texts_of(w().lists().overlay[1]))
            if (t.x == x && t.y == y) return t.text;
        return "";
    }
    int turrets() { return count("tower_pomp") + count("tower_ia") + count("tower_fire"); }
};

}  // namespace

TEST(turret_market, each_turret_sells_for_its_price_in_every_mode_and_is_built_on_the_pad_it_was_bought_at) {
    struct item { const char* label; const char* price; double cost; const char* builds; };
    const item items[] = {{"TURRET SHOTGUN", "5000 $", 5000, "tower_pomp"},
                          {"TURRET ASSAULT", "7000 $", 7000, "tower_ia"},
                          {"TURRET FIRE", "10000 $", 10000, "tower_fire"}};
    struct mode { double story, level; };
    // `i` is both the row in the table and the turret's index in the screen. Every turret is tried
    // in three settings, each in a fresh room, and the price must stay the same in all of them.
    for (int i = 0; i < 3; ++i) {
        for (const mode m : {mode{0, 1}, mode{1, 1}, mode{0, 30}}) {
            const item& c = items[i];
            SCOPED_TRACE(std::string(c.label) + " story " + std::to_string(m.story) + " level " + std::to_string(m.level));
            turret_shop r;
            r.g().story = m.story;
            r.g().level = m.level;
            r.g().money = c.cost;  // just enough
            waves::turretmarket_p1* s = r.open();
            ASSERT_NE(s, nullptr);
            // The turret is chosen directly, without browsing keys. The frame after it lets the
            // panel be drawn again with the new label and price before they are read.
            s->obj = i;
            r.frames(1);
            EXPECT_EQ(r.text_at(200, 554), c.label);
            EXPECT_EQ(r.text_at(26, 552), c.price);
            r.sounds();
            r.tap('E');
            // Money equal to the price is enough and leaves exactly 0. The purchase has also
            // closed the screen, so `s` must not be used from here on.
            EXPECT_EQ(r.g().money, 0);
            EXPECT_EQ(r.count("turretmarket_p1"), 0) << "a purchase closes the screen";
            ASSERT_EQ(r.count(c.builds), 1);
            EXPECT_EQ(r.first(c.builds)->x, turret_shop::pad1_x);
            EXPECT_EQ(r.first(c.builds)->y, turret_shop::pad_y);
            const auto heard = r.sounds();
            EXPECT_NE(std::find(heard.begin(), heard.end(), "money_snd"), heard.end());
            r.frames(1);
            EXPECT_EQ(r.count("turret_zone"), 1) << "the pad under the turret is taken, the other stays free";
        }
    }
}

TEST(turret_market, too_little_money_brings_the_money_notice_and_changes_nothing) {
    for (int player : {1, 2}) {
        turret_shop r(player == 2);
        // One dollar short of the 7000 $ turret, which is index 1 below, but enough for the 5000 $
        // one: the refusal has to go by the turret chosen.
        r.g().money = 6999;
        // The two screens are separate types, so they are held as plain actors and their `obj` is
        // reached by name. The cast gives both branches of the choice one type.
        rt::actor* s = player == 1 ? static_cast<rt::actor*>(r.open()) : r.open2();
        ASSERT_NE(s, nullptr);
        support::set_field(*s, "obj", 1);
        if (player == 1) r.tap('E');
        else r.press(rt::pad_button::a);
        EXPECT_EQ(r.count(player == 1 ? "draw_txt_need_money" : "draw_txt_need_money2"), 1) << player;
        EXPECT_EQ(r.g().money, 6999);
        EXPECT_EQ(r.turrets(), 0);
        ASSERT_EQ(r.count(player == 1 ? "turretmarket_p1" : "turretmarket_p2"), 1) << "it stays open";
        EXPECT_EQ(support::field(*s, "obj"), 1) << "on the same turret";
    }
}

TEST(turret_market, browsing_stops_at_both_ends_silently_and_the_arrow_keys_step_without_a_sound) {
    struct row { std::vector<int> keys; double from; double to; int clicks; };
    // The letter keys click when they move and are silent at an end; the arrow keys are silent
    // throughout. Three presses to the right from 0 go to 1, then 2, and stay at 2.
    const row rows[] = {
        {{'D'}, 0, 1, 1},
        {{'D'}, 2, 2, 0},
        {{'Q'}, 0, 0, 0},
        {{'Q'}, 2, 1, 1},
        {{rt::key::right, rt::key::right, rt::key::right}, 0, 2, 0},
        {{rt::key::left}, 1, 0, 0},
        {{rt::key::left}, 0, 0, 0},
    };
    for (const row& c : rows) {
        turret_shop r;
        waves::turretmarket_p1* s = r.open();
        ASSERT_NE(s, nullptr);
        s->obj = c.from;
        r.frames(1);
        // Clears the sound of opening the screen, which would otherwise be counted with the clicks
        // of browsing.
        r.sounds();
        for (int k : c.keys) r.tap(k);
        EXPECT_EQ(s->obj, c.to) << c.keys.front() << " from " << c.from;
        EXPECT_EQ(r.clicks(), c.clicks) << c.keys.front() << " from " << c.from;
    }
    // Player 1's pad and a held stick step the same; Back, which closes a weapon screen, does
    // nothing here.
    turret_shop r;
    r.pad_on(0);
    // The control scheme is set on the game and on the player alike, and a frame passes before the
    // gamepad is used to open the screen.
    r.g().control = 2;
    r.p1()->control = 2;
    r.frames(1);
    r.press(rt::pad_button::x);
    waves::turretmarket_p1* s = r.w().one<waves::turretmarket_p1>();
    ASSERT_NE(s, nullptr);
    r.press(rt::pad_button::dpad_right);
    EXPECT_EQ(s->obj, 1);
    r.press(rt::pad_button::back);
    // Ten frames are longer than the 5-frame delay of player 1's close key, so a close that Back
    // had started would show by now.
    r.frames(10);
    EXPECT_EQ(r.count("turretmarket_p1"), 1);
    // The stick stays held to the left. From index 1 the first step gives 0, and a second must not
    // go below it.
    r.in().pad_axis_event(0, rt::pad_axis::lx, -1);
    r.frames(11);
    EXPECT_EQ(s->obj, 0) << "the stick stepped back twice, stopping at the first turret";
}

TEST(turret_market, player_1s_close_key_takes_5_frames_does_not_reopen_and_lets_a_buy_through) {
    for (double qwerty : {0.0, 1.0}) {
        turret_shop r;
        r.g().qwerty = qwerty;
        // The action key moves with the keyboard layout, and the same key both opens and closes
        // the screen.
        const int action = qwerty == 1 ? 'Q' : 'A';
        r.tap(action);
        ASSERT_EQ(r.count("turretmarket_p1"), 1) << qwerty;
        r.sounds();
        r.tap(action);  // closing, with the pad's own open key
        // The click comes with the press itself, though the screen stays for another 5 frames.
        EXPECT_EQ(r.clicks(), 1);
        r.frames(4);
        EXPECT_EQ(r.count("turretmarket_p1"), 1) << "still open 4 frames on";
        r.frames(1);
        EXPECT_EQ(r.count("turretmarket_p1"), 0) << "gone 5 frames on";
        EXPECT_EQ(r.count("o_butt_buy"), 0) << "with its touch keys";
        // The player still stands on the pad. If the closing press also counted as an opening one,
        // a new screen would be up by now.
        r.frames(2);
        EXPECT_EQ(r.count("turretmarket_p1"), 0) << "and the same press opened nothing";
    }
    // A further close starts the delay again; a buy within it still buys.
    turret_shop r;
    r.open();
    r.tap('A');
    r.frames(2);
    r.tap('A');
    // At least 5 frames have passed since the first close, so without the restart the screen would
    // be gone here.
    r.frames(3);
    EXPECT_EQ(r.count("turretmarket_p1"), 1) << "the second close put the delay back to 5";
    r.tap('E');  // in the delay's last frame
    EXPECT_EQ(r.count("tower_pomp"), 1);
    EXPECT_EQ(r.count("turretmarket_p1"), 0);
}

TEST(turret_market, player_2_buys_on_its_own_pad_with_a_and_closes_with_b_at_once) {
    turret_shop r(true);
    ASSERT_NE(r.open2(), nullptr);
    EXPECT_EQ(r.first("turretmarket_p2")->x, turret_shop::pad2_x) << "on the pad player 2 stands at";
    r.tap('D');
    EXPECT_EQ(r.field("turretmarket_p2", "obj"), 0) << "player 1's keys are not player 2's";
    // Two steps lead from index 0 to index 2, the flame turret at 10000 $, which leaves 10000 of
    // the 20000.
    r.press(rt::pad_button::dpad_right);
    r.press(rt::pad_button::dpad_right);
    r.press(rt::pad_button::a);
    EXPECT_EQ(r.count("turretmarket_p2"), 0);
    ASSERT_EQ(r.count("tower_fire"), 1);
    EXPECT_EQ(r.first("tower_fire")->x, turret_shop::pad2_x);
    EXPECT_EQ(r.g().money, 10000);

    turret_shop t(true);
    ASSERT_NE(t.open2(), nullptr);
    t.press(rt::pad_button::back);
    EXPECT_EQ(t.count("turretmarket_p2"), 1) << "Back does nothing";
    t.sounds();
    t.press(rt::pad_button::b);
    // Checked with no further frame after the press: player 2's screen closes within that frame,
    // without player 1's delay.
    EXPECT_EQ(t.count("turretmarket_p2"), 0);
    EXPECT_EQ(t.clicks(), 1);
}

TEST(turret_market, stays_open_beside_any_pad_and_closes_50_px_from_every_one) {
    turret_shop r;
    waves::turretmarket_p1* s = r.open();
    ASSERT_NE(s, nullptr);
    // Carried to the other pad: still within reach of a pad, so still open; it builds where it
    // was opened.
    units::solo* p = r.p1();
    // The screen itself does not move with the player. It is kept open by the second pad, but the
    // turret bought below still goes up at the first, 150 px away.
    p->x = turret_shop::pad2_x;
    r.frames(1);
    ASSERT_EQ(r.count("turretmarket_p1"), 1);
    r.tap('E');
    ASSERT_EQ(r.count("tower_pomp"), 1);
    EXPECT_EQ(r.first("tower_pomp")->x, turret_shop::pad1_x);

    // Beyond reach of every pad, at the very frame it gets there.
    for (double gap : {49.0, 50.0}) {
        turret_shop t;
        ASSERT_NE(t.open(), nullptr);
        units::solo* q = t.p1();
        rt::actor* pad = t.all("turret_zone").back();
        q->y = turret_shop::pad_y;
        // The distance is the gap between the two boxes, not between their centres: this puts the
        // player's left edge `gap` px to the right of the pad's right edge, at the same height. A
        // gap of 49 keeps the screen open and 50 closes it.
        q->x += pad->bbox().right + gap - q->bbox().left;
        t.frames(1);
        EXPECT_EQ(t.count("turretmarket_p1"), gap < 50 ? 1 : 0) << gap;
    }
}

TEST(turret_market, in_the_training_course_it_serves_the_tutorial_pad) {
    // With a tutorial pad in the room, a mission pad close by does not keep the screen open.
    level_room r({{"turret_zone", 750, 750}, {"turret_zone_tuto", 1200, 750}, {"solo", 750, 750}});
    r.frames(1);
    // The screen is made directly at the mission pad, where the player stands. The tutorial pad is
    // 450 px away, and as only that one counts here the screen closes in its first frame.
    r.create("turretmarket_p1", 750, 750);
    r.frames(1);
    EXPECT_EQ(r.count("turretmarket_p1"), 0);
    // The player is moved to the tutorial pad before the second screen is made, as a screen out of
    // reach would be gone after one frame.
    r.p1()->x = 1200;
    r.create("turretmarket_p1", 1200, 750);
    r.frames(1);
    EXPECT_EQ(r.count("turretmarket_p1"), 1);
}

TEST(turret_market, opening_one_closes_the_players_weapon_screen_and_holds_the_player) {
    turret_shop r(true);
    r.create("market_p1", 750, 750);
    r.create("marketp2", 900, 750);
    // Both weapon screens are open but there is one set of touch keys, so the count can follow
    // player 1's screens alone.
    ASSERT_EQ(r.count("o_butt_buy"), 1);
    r.create("turretmarket_p1", 750, 750);
    // No frame has run since the turret screen was made, so the weapon screen is closed during its
    // creation. Player 2's weapon screen must be left alone.
    EXPECT_EQ(r.count("market_p1"), 0);
    EXPECT_EQ(r.count("marketp2"), 1);
    EXPECT_EQ(r.count("o_butt_buy"), 1) << "its own touch keys stay";
    r.create("turretmarket_p2", 900, 750);
    EXPECT_EQ(r.count("marketp2"), 0);

    units::solo* p = r.p1();
    // The player is set walking and running by hand, so that the zeros after the next frame can
    // only come from the hold. The legs are separate actors and have to stop as well.
    p->walk = 1;
    p->run = 1;
    r.frames(1);
    EXPECT_EQ(p->walk, 0);
    EXPECT_EQ(p->run, 0);
    EXPECT_EQ(r.first("leg_solo")->image_speed, 0);
    EXPECT_EQ(support::field(*r.first("solo2"), "walk"), 0);
    EXPECT_EQ(r.first("leg_solo2")->image_speed, 0);
    p->speed = 3;  // as the touch stick left it when it froze
    r.frames(1);
    EXPECT_EQ(p->speed, 3) << "the speed is left alone";
}

TEST(turret_market, draws_its_panel_on_its_players_side_player_2s_in_english) {
    // The same panels are read in both languages. Player 1's labels must change with the setting,
    // while player 2's expected texts are the same in both passes.
    for (double langue : {1.0, 2.0}) {
        turret_shop r(true);
        r.g().langue = langue;
        r.open();
        r.open2();
        r.frames(1);
        const bool fr = langue == 2;
        // Player 1's texts come from the text table, player 2's stay in English.
        EXPECT_EQ(r.text_at(200, 603), fr ? "PUISSANCE" : "POWER");
        EXPECT_EQ(r.text_at(200, 642), fr ? "VITESSE" : "SPEED");
        EXPECT_EQ(r.text_at(200, 681), fr ? "RÉSISTANCE" : "RESISTANCE");
        EXPECT_NE(r.text_at(10, 480), "");
        // Player 2's labels stand at the same heights as player 1's, at x = 1080 instead of 200,
        // and two of the three are worded differently even when player 1's are in English.
        EXPECT_EQ(r.text_at(1080, 603), "POWER");
        EXPECT_EQ(r.text_at(1080, 642), "FIRE RATE");
        EXPECT_EQ(r.text_at(1080, 681), "DURABILITY");
        EXPECT_EQ(r.text_at(1270, 480), "Select press <- or -> buttons");
        EXPECT_EQ(r.text_at(1270, 510), "Buy press  A button, Back press B button.");
        EXPECT_EQ(r.text_at(1080, 554), "TURRET SHOTGUN");
        EXPECT_EQ(r.text_at(1254, 552), "5000 $");
    }
    // No badge, and never dimmed.
    turret_shop r;
    // With no money none of the turrets can be paid for, and still the picture must be drawn at
    // full strength and without the badge.
    r.g().money = 0;
    r.open();
    r.frames(1);
    for (const rt::draw_cmd& c : r.w().lists().overlay[1])
        if (const auto* s = std::get_if<rt::cmd_sprite>(&c)) {
            EXPECT_NE(s->sprite, rt::sprite_id("lvlreq"));
            if (s->sprite == rt::sprite_id("market_turret")) {
                EXPECT_EQ(s->alpha, 1);
            }
        }
}
