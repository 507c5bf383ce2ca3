// The weapon markets: the catalogue (price, level, what each item fills), the refusals and the
// order of their tests, the weapon refill and its thrown gun, the medikit, the dimmed picture,
// browsing by keys, pad, stick and touch keys in both layouts, the ways a screen closes, and the
// crate that opens it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/draw.hpp"
#include "units/player_fixture.hpp"
#include "waves/market_screens.hpp"

namespace {

using player_test::level_room;

// Player 1 by the crate in a mission level, the first countdown running.
struct market_room : level_room {
    // The order matters: a frame first makes the countdown, then money, level and story get fixed
    // values so that each test states only what it changes, and last the sounds of the start are
    // dropped.
    market_room() : level_room({{"o_market", 750, 700}, {"solo", 750, 750}}) {
        frames(1);
        g().money = 0;
        g().level = 1;
        g().story = 0;
        take_sounds();
    }
    // Makes the screen directly at player 1's place, without the crate or a key. No frame runs
    // here, so a caller can still choose the item before the screen first updates and draws.
    waves::market_p1* open() {
        create("market_p1", p1()->x, p1()->y);
        return screen();
    }
    waves::market_p1* screen() { return w().one<waves::market_p1>(); }
    // Player 2 beside player 1, shopping too, on the first gamepad (player 1 is on the keyboard).
    rt::actor* p2() {
        // Made on the first call and reused after that, so helpers can ask for player 2 freely.
        // The pad is connected before the player who needs it is created.
        if (!w().exists(player_test::type("solo2"))) {
            pad_on(0);
            create("solo2", 800, 750);
        }
        return first("solo2");
    }
    // Brings player 2 into the room if needed, so a test can open this screen without any
    // preparation.
    waves::marketp2* open2() {
        create("marketp2", p2()->x, p2()->y);
        return screen2();
    }
    waves::marketp2* screen2() { return w().one<waves::marketp2>(); }
    // The release is sent after the frame and takes effect in the next one, so a press lasts one
    // frame and the same button can be pressed again by the next call.
    void press_pad(int slot, rt::pad_button b) {
        in().pad_button_event(slot, b, true);
        frames(1);
        in().pad_button_event(slot, b, false);
    }
    // The shown item bought on a player's screen: E for player 1, A on player 2's pad.
    void buy(int player) {
        if (player == 1) tap('E');
        else press_pad(g().pad2(), rt::pad_button::a);
    }
    rt::actor& buyer(int player) { return player == 1 ? *static_cast<rt::actor*>(p1()) : *p2(); }
    // The fallback of -1 keeps a missing field from passing for an empty weapon, whose count is 0.
    double kit(const char* field, int player = 1) { return rt::field_or(buyer(player), field, -1); }
    void set_kit(const char* field, double v, int player = 1) { rt::set_field(buyer(player), field, v); }
    // Taking empties the list, so each call returns what started since the one before. Tests call
    // it once just ahead of the action they measure and drop the result.
    std::vector<std::string> take_sounds() {
        std::vector<std::string> names;
        for (const rt::started_sound& s : w().sound().take_started()) names.push_back(s.name);
        return names;
    }
    // Counts the three refusals of both players together. A test that finds its expected notice
    // and a total of 1 has thereby shown that no other refusal came with it, on either side.
    int notices() {
        int n = 0;
        for (const char* t : {"draw_txt_nothavelvl", "draw_txt_need_money", "draw_txt_have_this", "draw_txt_nothavelvl2",
                              "draw_txt_need_money2", "draw_txt_have_this2"})
            n += count(t);
        return n;
    }
    // The last frame's overlay text drawn with its top-left at (x, y), or "".
    std::string text_at(double x, double y) {
        // The comparison is exact, so a text moved by a single pixel is reported as missing.
        for (const rt::drawn_text& t : rt::texts_of(w().lists().overlay[1]))
            if (t.x == x && t.y == y) return t.text;
        return "";
    }
    // The frames of `sprite` drawn on the overlay's main pass in the last frame, where they stood.
    std::vector<rt::cmd_sprite> drawn(const char* sprite) {
        std::vector<rt::cmd_sprite> out;
        for (const rt::draw_cmd& c : w().lists().overlay[1])
            if (const auto* s = std::get_if<rt::cmd_sprite>(&c); s && s->sprite == rt::sprite_id(sprite)) out.push_back(*s);
        return out;
    }
};

int times(const std::vector<std::string>& names, const char* n) {
    return static_cast<int>(std::count(names.begin(), names.end(), n));
}

// The whole catalogue in player 2's order; player 1's lacks the mine and the gas.
struct item_row {
    const char* label;
    const char* price;
    double cost;
    const char* field;
    double most;
    double level;  // 0: none
    int badge;
};
const item_row catalogue[] = {
    {"ASSAULT MEDIUM", "1500 $", 1500, "wap2b", 200, 0, 0},
    {"ASSAULT HARD", "3000 $", 3000, "wap3b", 500, 4, 2},
    {"SAWN-OFF SHOTGUN", "2000 $", 2000, "wap4b", 50, 0, 0},
    {"SHOTGUN HARD", "4000 $", 4000, "wap5b", 70, 2, 1},
    {"SNIPER", "7000 $", 7000, "wap6b", 30, 2, 1},
    {"FIRE FLAME", "10000 $", 10000, "wap7b", 250, 4, 2},
    {"ROCKET LAUNCHER", "15000 $", 15000, "wap8b", 10, 7, 3},
    {"GRENADE LAUNCHER", "20000 $", 20000, "wap9b", 10, 10, 4},
    {"SUPER ASSAULT", "25000 $", 25000, "wap10b", 500, 20, 5},
    {"ELEC-ROCKET", "30000 $", 30000, "wap11b", 10, 20, 5},
    {"GRENADE", "5000 $", 5000, "frag", 5, 0, 0},
    {"MINE", "10000 $", 10000, "mine", 10, 7, 3},
    {"GAZ", "20000 $", 20000, "gaz", 3, 10, 4},
    {"MEDIKIT", "2000 $", 2000, "life", 100, 0, 0},
};

// Each player's screen: its items by number in the catalogue, and where it writes.
struct screen_row {
    int player;
    std::vector<int> items;
    double label_x, price_x, badge_x;
    const char* no_level;
};
const screen_row screens[] = {
    {1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13}, 200, 26, 163, "draw_txt_nothavelvl"},
    {2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 1080, 1254, 1117, "draw_txt_nothavelvl2"},
};

// The item is set before the first frame, so the frame that follows already draws the chosen one
// without any browsing.
void open_on(market_room& r, int player, int obj) {
    if (player == 1) r.open()->obj = obj;
    else r.open2()->obj = obj;
}

}  // namespace

TEST(weapon_market, each_item_shows_its_name_and_price_and_sells_for_its_exact_money_at_its_level) {
    for (const screen_row& sc : screens) {
        for (std::size_t i = 0; i < sc.items.size(); ++i) {
            const item_row& c = catalogue[sc.items[i]];
            const std::string what = std::string("player ") + std::to_string(sc.player) + " " + c.label;
            market_room r;
            // The kit starts below full, or the sale would be refused. Life starts at 50 rather
            // than 0 so that the medikit has a living buyer.
            r.set_kit(c.field, std::string(c.field) == "life" ? 50 : 0, sc.player);
            r.g().money = c.cost;
            // The lowest level that may buy: the item's own, or 1 for items that ask for none.
            r.g().level = std::max(1.0, c.level);
            open_on(r, sc.player, static_cast<int>(i));
            r.frames(1);
            EXPECT_EQ(r.text_at(sc.label_x, 554), c.label) << what;
            EXPECT_EQ(r.text_at(sc.price_x, 552), c.price) << what;
            EXPECT_TRUE(r.drawn("lvlreq").empty()) << what << ": the level is there";
            r.take_sounds();
            r.buy(sc.player);
            EXPECT_EQ(r.kit(c.field, sc.player), c.most) << what;
            // The money was exactly the cost, so 0 left shows both that the exact sum is enough
            // and that the whole price was taken.
            EXPECT_EQ(r.g().money, 0) << what;
            EXPECT_EQ(times(r.take_sounds(), "money_snd"), 1) << what;
            EXPECT_EQ(r.notices(), 0) << what;
            EXPECT_EQ(rt::field_or(r.buyer(sc.player), "wap", -1), 1) << what << ": the weapon in hand stays";
            const double shown = sc.player == 1 ? r.screen()->obj : r.screen2()->obj;
            EXPECT_EQ(shown, static_cast<double>(i)) << what << ": the screen stays on the item";
        }
    }
}

// Each item is tried one level short, the nearest refusal, with exactly its price in hand and an
// empty kit, so that nothing but the level can refuse it. The sniper, for example, asks for level
// 2 and is tried at level 1.
TEST(weapon_market, an_item_above_the_players_level_shows_its_badge_and_is_refused_in_the_mission_mode_only) {
    for (const screen_row& sc : screens) {
        for (std::size_t i = 0; i < sc.items.size(); ++i) {
            const item_row& c = catalogue[sc.items[i]];
            if (c.level == 0) continue;
            for (double story : {0, 1}) {
                const std::string what = std::string("player ") + std::to_string(sc.player) + " " + c.label;
                market_room r;
                r.set_kit(c.field, 0, sc.player);
                r.g().story = story;
                r.g().money = c.cost;
                r.g().level = c.level - 1;
                open_on(r, sc.player, static_cast<int>(i));
                r.frames(1);
                // Read before the purchase, because buying runs another frame and the drawn lists
                // hold the last frame alone.
                const auto badge = r.drawn("lvlreq");
                r.buy(sc.player);
                if (story == 1) {
                    EXPECT_TRUE(badge.empty()) << what;
                    EXPECT_EQ(r.kit(c.field, sc.player), c.most) << what << ": the story opens every item";
                    continue;
                }
                ASSERT_EQ(badge.size(), 1u) << what;
                EXPECT_EQ(badge[0].frame, c.badge) << what;
                EXPECT_EQ(badge[0].xf.tx, sc.badge_x) << what;
                EXPECT_EQ(badge[0].xf.ty, 561) << what;
                EXPECT_EQ(r.count(sc.no_level), 1) << what;
                EXPECT_EQ(r.kit(c.field, sc.player), 0) << what;
                EXPECT_EQ(r.g().money, c.cost) << what;
            }
        }
    }
}

// Each row can give several reasons to refuse, and the notice tells which one was tested first.
// Full, too dear and below the level gives the level notice; the same in the story skips the level
// and gives the money notice; with enough money it ends at the notice for a full kit.
TEST(weapon_market, refusals_test_level_then_money_then_fullness_and_change_nothing_but_one_notice) {
    struct row {
        bool full, dear, low_level;
        double story;
        const char* notice;  // nullptr: sold
    };
    const row rows[] = {
        {true, true, true, 0, "draw_txt_nothavelvl"},
        {false, true, true, 0, "draw_txt_nothavelvl"},
        {true, true, false, 0, "draw_txt_need_money"},
        {false, true, false, 0, "draw_txt_need_money"},
        {true, false, false, 0, "draw_txt_have_this"},
        {true, true, true, 1, "draw_txt_need_money"},
        {true, false, true, 1, "draw_txt_have_this"},
        {false, false, true, 1, nullptr},
    };
    for (const row& c : rows) {
        // The sniper: 7000 $, 30 rounds, level 2.
        market_room r;
        // 35 is above the 30 a purchase gives: more than full counts as full, and a refusal must
        // leave the surplus alone. The 12 must become 30 when sold, since a purchase fills up to
        // the limit and does not add to it.
        r.set_kit("wap6b", c.full ? 35 : 12);
        // One dollar short is the closest refusal to the price of 7000.
        r.g().money = c.dear ? 6999 : 7000;
        r.g().level = c.low_level ? 1 : 2;
        r.g().story = c.story;
        r.open()->obj = 4;
        r.frames(1);
        r.take_sounds();
        r.tap('E');
        const std::string what = std::string(c.notice ? c.notice : "sold") + (c.story ? " (story)" : "");
        const auto sounds = r.take_sounds();
        if (!c.notice) {
            EXPECT_EQ(r.notices(), 0) << what;
            EXPECT_EQ(r.kit("wap6b"), 30) << what;
            continue;
        }
        EXPECT_EQ(r.count(c.notice), 1) << what;
        EXPECT_EQ(r.notices(), 1) << what;
        EXPECT_EQ(times(sounds, "not_snd"), 1) << what;
        EXPECT_EQ(times(sounds, "money_snd"), 0) << what;
        EXPECT_EQ(r.kit("wap6b"), c.full ? 35 : 12) << what;
        EXPECT_EQ(r.g().money, c.dear ? 6999 : 7000) << what;
        // The gun is thrown by a sale, so a refused purchase must not leave one behind, even with
        // rounds in the kit.
        EXPECT_EQ(r.count("o_gunzj1"), 0) << what;
    }
}

TEST(weapon_market, a_refill_throws_the_old_gun_only_when_it_still_held_rounds) {
    for (double rounds : {0.0, 3.0}) {
        market_room r;
        r.set_kit("wap8b", rounds);  // the rocket launcher, 10 at most
        r.g().money = 20000;
        r.g().level = 7;
        // Item 6 on player 1's list is the rocket launcher; the thrown gun's picture has its own
        // numbering, where the same weapon is 7.
        r.open()->obj = 6;
        r.frames(1);
        r.tap('E');
        EXPECT_EQ(r.kit("wap8b"), 10);
        // 20000 less 15000 leaves 5000 with 0 rounds and with 3 alike.
        EXPECT_EQ(r.g().money, 5000) << "the full price, whatever was left";
        ASSERT_EQ(r.count("o_gunzj1"), rounds > 0 ? 1 : 0);
        if (rounds > 0) {
            EXPECT_EQ(r.first("o_gunzj1")->image_index, 7) << "the rocket launcher's picture";
        }
    }
}

TEST(weapon_market, the_medikit_is_full_at_100_life_and_heals_the_partners_of_its_buyer) {
    struct row {
        int player;
        double life;        // the buyer's
        bool heals_other;   // player 2 by player 1's medikit; player 1 never by player 2's
        bool heals_mate;
    };
    for (const row& c : {row{1, 100, false, false}, row{1, 40, true, true}, row{2, 100, false, false},
                         row{2, 40, false, false}}) {
        market_room r;
        // 3 less the buyer's number gives the other player: 2 for 1 and 1 for 2. Asking for player
        // 2 also brings that player into the room.
        rt::actor& other = r.buyer(3 - c.player);
        rt::actor* mate = r.create("IA_2", 900, 900);
        r.set_kit("life", c.life, c.player);
        rt::set_field(other, "life", 30);
        rt::set_field(*mate, "life", 30);
        r.g().money = 2000;
        // The medikit is last on both screens, number 11 of player 1's twelve items and 13 of
        // player 2's fourteen.
        open_on(r, c.player, c.player == 1 ? 11 : 13);
        r.frames(1);
        const double alphax = c.player == 1 ? r.screen()->alphax : r.screen2()->alphax;
        // The picture is dimmed before anything is bought, from the buyer's life alone.
        EXPECT_EQ(alphax, c.life >= 100 ? 0.6 : 1) << c.player << " " << c.life;
        r.buy(c.player);
        const std::string what = "player " + std::to_string(c.player) + " at " + std::to_string(c.life);
        // The buyer ends at 100 in every row, healed or refused, so it is the notice and the money
        // that tell the two cases apart.
        EXPECT_EQ(r.kit("life", c.player), 100) << what;
        EXPECT_EQ(r.notices(), c.life >= 100 ? 1 : 0) << what;
        EXPECT_EQ(r.g().money, c.life >= 100 ? 2000 : 0) << what;
        EXPECT_EQ(rt::field_or(other, "life", -1), c.heals_other ? 100 : 30) << what;
        EXPECT_EQ(rt::field_or(*mate, "life", -1), c.heals_mate ? 100 : 30) << what;
    }
}

// There is no money in this room, so an undimmed picture shows that the price plays no part. Both
// the screen's value and the alpha really drawn are checked, as one could be right without the
// other.
TEST(weapon_market, the_picture_dims_while_the_shown_item_is_full_not_while_it_is_too_dear) {
    market_room r;
    r.open();
    r.frames(1);
    EXPECT_EQ(r.screen()->alphax, 1) << "an empty weapon 2, no money";
    EXPECT_EQ(r.drawn("market").at(0).alpha, 1);
    r.set_kit("wap2b", 200);
    r.frames(1);
    EXPECT_EQ(r.screen()->alphax, 0.6);
    EXPECT_EQ(r.drawn("market").at(0).alpha, 0.6);
    r.tap('D');
    EXPECT_EQ(r.screen()->alphax, 1) << "the next item is shown, and it is not full";
}

TEST(weapon_market, browsing_wraps_and_clicks_by_keys_of_both_layouts_the_pad_and_the_touch_keys) {
    enum how { key, pad, touch };
    struct row {
        double qwerty;
        how by;
        int code;   // a key, a pad button, or the touch key's x
        double to;  // the item shown after one press from item 0; -1: the screen closed
    };
    // Each row starts at item 0, so previous wraps to 11 and next gives 1. The layouts swap Q and
    // A: in layout 0 Q goes back and A closes, in layout 1 the reverse, while D is next in both.
    // The W row is a key without a function, and its 0 means that nothing moved.
    const row rows[] = {
        {0, key, 'Q', 11}, {0, key, 'D', 1}, {0, key, 'A', -1}, {0, key, 'W', 0},
        {1, key, 'A', 11}, {1, key, 'D', 1}, {1, key, 'Q', -1},
        {0, pad, static_cast<int>(rt::pad_button::dpad_left), 11},
        {0, pad, static_cast<int>(rt::pad_button::dpad_right), 1},
        {0, pad, static_cast<int>(rt::pad_button::b), -1},
        {0, pad, static_cast<int>(rt::pad_button::back), -1},
        // The touch keys do what their pictures show in both layouts.
        {0, touch, 192, 11}, {0, touch, 384, 1}, {0, touch, 960, -1}, {0, touch, 1056, -1},
        {1, touch, 192, 11}, {1, touch, 384, 1}, {1, touch, 960, -1}, {1, touch, 1056, -1},
    };
    for (const row& c : rows) {
        market_room r;
        r.pad_on(0);
        // Set for the key and touch rows too, so these also show that keyboard and touch keys keep
        // working while player 1 is on a pad.
        r.g().control = 2;  // player 1's pad slot is 0
        r.g().qwerty = c.qwerty;
        r.open();
        r.frames(1);
        r.take_sounds();
        if (c.by == key) {
            r.tap(c.code);
        } else if (c.by == pad) {
            r.in().pad_button_event(0, static_cast<rt::pad_button>(c.code), true);
            r.frames(1);
            r.in().pad_button_event(0, static_cast<rt::pad_button>(c.code), false);
        } else {
            // The code is the key's left edge, and 20 more lands inside it. The key at 1056 sits
            // in a higher row than the others, hence its own y.
            r.in().mouse_move(c.code + 20, c.code == 1056 ? 120 : 310);
            r.in().mouse_button_event(rt::mouse_button::left, true);
            r.frames(1);
            r.in().mouse_button_event(rt::mouse_button::left, false);
        }
        const std::string what = "qwerty " + std::to_string(int(c.qwerty)) + " input " + std::to_string(c.code);
        if (c.to < 0) {
            EXPECT_EQ(r.count("market_p1"), 0) << what;
            // The touch keys belong to the screen and must go with it, or they would stay on view
            // after it has closed.
            EXPECT_EQ(r.count("o_butt_buy"), 0) << what;
        } else {
            ASSERT_EQ(r.count("market_p1"), 1) << what;
            EXPECT_EQ(r.screen()->obj, c.to) << what;
        }
        // Closing clicks just as a step does; the one silent row is the key that does nothing.
        EXPECT_EQ(times(r.take_sounds(), "click_snd"), c.to == 0 ? 0 : 1) << what;
    }
    market_room r;
    // The table wraps backwards from the first item; this covers the forward wrap, from 11 to 0.
    r.open()->obj = 11;
    r.frames(1);
    r.tap('D');
    EXPECT_EQ(r.screen()->obj, 0) << "next on the medikit";
}

TEST(weapon_market, player_2s_screen_browses_its_14_items_on_its_own_pad_only_and_keeps_its_english_help) {
    market_room r;
    r.g().langue = 2;
    r.open2();
    r.frames(1);
    const int pad = r.g().pad2();
    r.press_pad(pad, rt::pad_button::dpad_left);
    EXPECT_EQ(r.screen2()->obj, 13);
    r.press_pad(pad, rt::pad_button::dpad_right);
    EXPECT_EQ(r.screen2()->obj, 0);
    // A comes last on purpose. It opens player 1's own screen at the crate, and Q, D or E pressed
    // after it would work that one.
    for (int key : {'Q', 'D', 'E', 'A'}) r.tap(key);
    r.press_pad(pad + 1, rt::pad_button::b);
    ASSERT_EQ(r.count("marketp2"), 1) << "neither the keyboard nor another pad works it";
    EXPECT_EQ(r.screen2()->obj, 0);
    EXPECT_EQ(r.count("market_p1"), 1) << "but player 1's A on the keyboard opened its own";
    EXPECT_EQ(r.text_at(1270, 480), "Select press <- or -> buttons");
    EXPECT_EQ(r.text_at(1270, 510), "Buy press  A button, Back press B button.");
    // The label follows the chosen language while the two help lines above stay in English, which
    // shows that the setting did reach this screen.
    EXPECT_EQ(r.text_at(1080, 603), "PUISSANCE");
    r.press_pad(pad, rt::pad_button::b);
    EXPECT_EQ(r.count("marketp2"), 0);
}

TEST(weapon_market, two_screens_buying_in_one_frame_pay_from_one_pool_in_turn) {
    // 2000 $ pays for one of ASSAULT MEDIUM (1500) and SAWN-OFF SHOTGUN (2000): the screen opened
    // first buys, the other sees what is left.
    for (bool player1_first : {true, false}) {
        market_room r;
        // Player 2 is made ahead of both screens, so the two passes differ in the order of the
        // screens and in nothing else.
        r.p2();
        r.g().money = 2000;
        if (player1_first) {
            r.open();
            r.open2()->obj = 2;
        } else {
            r.open2()->obj = 2;
            r.open();
        }
        r.frames(1);
        // Both presses wait for the same frame. With player 1 first, 2000 less 1500 leaves 500,
        // too little for the shotgun; with player 2 first nothing is left for the rifle. A sum
        // checked before both sales would let both through.
        r.in().key_event('E', true);
        r.in().pad_button_event(r.g().pad2(), rt::pad_button::a, true);
        r.frames(1);
        EXPECT_EQ(r.kit("wap2b", 1), player1_first ? 200 : 0) << player1_first;
        EXPECT_EQ(r.kit("wap4b", 2), player1_first ? 0 : 50) << player1_first;
        EXPECT_EQ(r.g().money, player1_first ? 500 : 0) << player1_first;
        EXPECT_EQ(r.count(player1_first ? "draw_txt_need_money2" : "draw_txt_need_money"), 1) << player1_first;
    }
}

TEST(weapon_market, a_held_stick_steps_on_its_first_frame_and_every_10_frames_after) {
    for (double tilt : {-1.0, 1.0}) {
        market_room r;
        r.pad_on(0);
        r.g().control = 2;
        r.open();
        r.frames(1);
        r.in().pad_axis_event(0, rt::pad_axis::lx, tilt);
        std::vector<int> steps;
        for (int f = 1; f <= 25; ++f) {
            const double before = r.screen()->obj;
            r.frames(1);
            if (r.screen()->obj != before) steps.push_back(f);
        }
        // 25 frames hold three steps. From item 0 a left tilt goes 11, 10, 9 and a right tilt 1,
        // 2, 3, which are the items checked next.
        EXPECT_EQ(steps, (std::vector<int>{1, 11, 21})) << tilt;
        EXPECT_EQ(r.screen()->obj, tilt < 0 ? 9 : 3);
        // Back at rest the stick's repeat state must clear, so that the next tilt steps on its
        // first frame again.
        r.in().pad_axis_event(0, rt::pad_axis::lx, 0);
        r.frames(1);
        EXPECT_EQ(r.screen()->ljoystate + r.screen()->rjoystate, 0);
    }
}

TEST(weapon_market, opens_at_the_crate_holds_player_1_and_closes_with_the_wave_or_the_pause_then_reopens_at_item_0) {
    for (const char* closer : {"wave", "pause"}) {
        market_room r;
        // Player 1 is marked as walking and running first, so the zeros checked below show that
        // the screen stops the movement.
        r.p1()->walk = 1;
        r.p1()->run = 1;
        r.tap('A');
        ASSERT_EQ(r.count("market_p1"), 1) << closer;
        // Moves off the first item, without which the check for item 0 after reopening would prove
        // nothing.
        r.tap('D');
        r.in().key_event('Z', true);  // held: player 1 does not move while the screen stands
        r.frames(3);
        r.in().key_event('Z', false);
        EXPECT_EQ(r.p1()->y, 750) << closer;
        EXPECT_EQ(r.p1()->walk + r.p1()->run + r.p1()->speed, 0) << closer;
        EXPECT_EQ(r.screen()->obj, 1) << closer;
        if (std::string(closer) == "wave") {
            // Skips the countdown, whose end closes the markets. This pass stops here because the
            // crate serves between waves.
            r.tap(rt::key::space);
            EXPECT_EQ(r.count("market_p1"), 0);
            EXPECT_EQ(r.count("o_butt_left"), 0);
            continue;
        }
        rt::actor* pause = r.create("o_pause");
        r.frames(1);
        EXPECT_EQ(r.count("market_p1"), 0);
        // The pause goes and a frame passes before the key is tried, so the reopening is tested in
        // a running game.
        pause->remove();
        r.frames(1);
        r.tap('A');
        ASSERT_EQ(r.count("market_p1"), 1);
        EXPECT_EQ(r.screen()->obj, 0) << "a new screen starts at the first item";
    }
}

TEST(weapon_market, closing_lets_the_rest_of_the_frame_run_so_a_buy_pressed_with_it_goes_through) {
    market_room r;
    r.g().money = 1500;
    r.open();
    r.frames(1);
    // In this layout A closes the screen and E buys. Both arrive in one frame: the removal is
    // marked first, yet the screen's remaining handlers still run and the 1500 buys the first
    // item.
    r.in().key_event('A', true);
    r.in().key_event('E', true);
    r.frames(1);
    EXPECT_EQ(r.count("market_p1"), 0);
    EXPECT_EQ(r.kit("wap2b"), 200);
    EXPECT_EQ(r.g().money, 0);
}

TEST(weapon_market, the_crate_draws_in_view_lit_on_player_1s_side_between_waves_and_nothing_far_off_it) {
    market_room r;
    const int spr = rt::sprite_id("spr_market_crate");
    // Collects the crate's frames from the last world pass in drawing order, so the lists below
    // check the order as well: the crate itself, frame 0, under player 1's light, frame 2.
    auto frames_drawn = [&] {
        std::vector<int> f;
        for (const rt::draw_cmd& c : r.w().lists().world)
            if (const auto* s = std::get_if<rt::cmd_sprite>(&c); s && s->sprite == spr) f.push_back(s->frame);
        return f;
    };
    r.frames(1);
    EXPECT_EQ(frames_drawn(), (std::vector<int>{0, 2})) << "player 1 at the crate";
    rt::actor& crate = *r.first("o_market");
    const rt::view_state& v = r.w().view();
    // 120 below the bottom edge of the view is far enough for no part of the crate to show, and
    // then nothing at all may be drawn.
    crate.y = v.y + v.h + 120;
    r.frames(1);
    EXPECT_TRUE(frames_drawn().empty());
    // With its origin on the edge the upper part is still visible, so the crate must be drawn. The
    // light is missing because the crate has moved away from player 1.
    crate.y = v.y + v.h;
    r.frames(1);
    EXPECT_EQ(frames_drawn(), (std::vector<int>{0})) << "half in view, player 1 away";
}
