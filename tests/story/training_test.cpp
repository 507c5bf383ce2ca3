// The training course: what each lesson's goal does at each step (the step, the money, the fade
// to the next room), the start codes, the instructor's lines and the tutorial pad's market.
#include <gtest/gtest.h>

#include <algorithm>

#include "story/story_fixture.hpp"

using story_test::scene;

namespace {

// The start code is set after the actor is built, so the placements of the other props can stay
// plain brace lists of type, x and y.
rt::placed_actor with_code(const char* type, const char* code, double x = 0, double y = 0) {
    rt::placed_actor p{type, x, y};
    p.code = code;
    return p;
}

// A training room: player 1 first, as the rooms place it, then the instructor at the step of
// the room's start code, then the props.
std::vector<rt::placed_actor> training(const char* code, std::vector<rt::placed_actor> props) {
    // Placement order matters here: the player exists before the instructor is created, since the
    // instructor acts on the player's grenades and needs somebody to take them from.
    std::vector<rt::placed_actor> a{{"solo", 750, 700}, with_code("colo_tuto", code, 750, 400)};
    a.insert(a.end(), props.begin(), props.end());
    // Each training room gets this pad far above the player, who starts at y 700. A test that
    // needs a pad within reach adds its own among the props, so its room then holds two of them.
    a.push_back({"turret_zone_tuto", 750, -400});
    return a;
}

// Only the coordinates change here, so the contact takes effect in the frames the caller runs
// next. The room must hold both the player and the prop, as neither pointer is checked.
void walk_onto(scene& s, const char* prop) {
    rt::actor* p1 = s.first("solo");
    rt::actor* to = s.first(prop);
    p1->x = to->x;
    p1->y = to->y;
}

}  // namespace

TEST(training, each_goal_moves_the_lesson_on_or_ends_the_room_at_its_own_steps) {
    struct row {
        const char* what;
        const char* code;
        std::vector<rt::placed_actor> props;
        void (*event)(scene&);
        double step, money;
        int fades;
    };
    // Two markers are placed although the player steps on one, and the barrel stands away from
    // both, so each row's event sets off one goal alone.
    const std::vector<rt::placed_actor> first_room{{"tuto_move_nxt", 300, 700}, {"tuto_move_nxt", 1200, 700},
                                                   {"red_barrel", 300, 200}, {"o_market_tuto", 1200, 900}};
    // In each row the event is followed by the expected step, money and number of fades. A goal
    // either moves the step on, as from 3 to 4, or leaves the step alone and makes one fade. The
    // rows with 0 fades and an unchanged step pin down the events that must do nothing.
    const row rows[] = {
        {"a move marker moves the lesson on and they all go", "", first_room,
         [](scene& s) { walk_onto(s, "tuto_move_nxt"); }, 2, 0, 0},
        {"the barrels shot before any marker end the room at step 1", "", first_room,
         [](scene& s) { s.first("red_barrel")->remove(); }, 1, 0, 1},
        {"no barrel left and no tutorial crate: nothing", "", {{"red_barrel", 300, 200}},
         [](scene& s) { s.first("red_barrel")->remove(); }, 1, 0, 0},
        {"the green box before the turret leaves the price of the ASSAULT MEDIUM", "step_3",
         {{"tuo_crate_next", 300, 800}, {"o_market_tuto", 1200, 560}},
         [](scene& s) { walk_onto(s, "tuo_crate_next"); }, 4, 1500, 0},
        {"the green box at the turret lesson leaves the price of the TURRET SHOTGUN", "step_5",
         {{"tuo_crate_next", 1200, 800}},
         [](scene& s) {
             // Starting from 9999 shows that the box sets the money and doesn't add to it: the row
             // expects exactly 5000 afterwards.
             s.g().money = 9999;
             walk_onto(s, "tuo_crate_next");
         }, 6, 5000, 0},
        {"weapon 2 in hand ends the weapon lesson", "step_3", {{"o_market_tuto", 1200, 560}},
         [](scene& s) { support::set_field(*s.first("solo"), "wap2b", 150); }, 3, 0, 1},
        {"weapon 2 in hand at step 1 ends the room at once", "", first_room,
         [](scene& s) { support::set_field(*s.first("solo"), "wap2b", 150); }, 1, 0, 1},
        {"weapon 2 in hand at the turret lesson changes nothing", "step_5", {{"tuo_crate_next", 1200, 800}},
         [](scene& s) { support::set_field(*s.first("solo"), "wap2b", 150); }, 5, 0, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        scene s(training(r.code, r.props));
        // The event strikes a room that has already run, and two more frames pass before the step,
        // the money and the fades are read.
        s.frames(2);
        r.event(s);
        s.frames(2);
        EXPECT_EQ(s.field("colo_tuto", "txt"), r.step);
        EXPECT_EQ(s.g().money, r.money);
        EXPECT_EQ(s.count("fadein"), r.fades);
    }
}

TEST(training, the_weapon_lesson_leaves_the_crate_inert_and_closes_the_market) {
    scene s(training("step_3", {{"o_market_tuto", 1200, 560}}));
    s.frames(2);
    // The market is created directly, with the player still at 750, so it is open at the moment
    // the weapon ends the lesson.
    s.create("market_p1", 750, 700);
    support::set_field(*s.first("solo"), "wap2b", 150);
    s.frames(1);
    EXPECT_EQ(s.count("o_market_tuto"), 0);
    ASSERT_EQ(s.count("o_market_tuto2"), 1);
    EXPECT_EQ(s.first("o_market_tuto2")->x, 1200);
    EXPECT_EQ(s.count("o_market_par"), 0);
    // The weapon stays in hand for these frames, so the goal's condition still holds. A lesson
    // that didn't remember it had ended would add a second fade here.
    s.frames(10);
    EXPECT_EQ(s.count("fadein"), 1) << "one fade: the room ends once";
}

TEST(training, the_instructor_takes_the_money_and_grenades_and_the_grenade_room_gives_back_exactly_one) {
    for (double grenades : {0.0, 1.0, 5.0}) {
        // The room starts without an instructor so that the grenades and the money can be set
        // first. The instructor made afterwards must clear both at once, as no frame runs before
        // the checks.
        scene s({{"solo", 750, 700}}, "t_scene", false);
        s.w().start();
        support::set_field(*s.first("solo"), "frag", grenades);
        s.g().money = 3000;
        s.create("colo_tuto", 750, 400);
        EXPECT_EQ(s.field("solo", "frag"), 0);
        EXPECT_EQ(s.g().money, 0);
    }
    scene s(training("step_8_one_grenade", {{"lets_frag_tuto"}}));
    EXPECT_EQ(s.field("colo_tuto", "txt"), 8);
    EXPECT_EQ(s.field("solo", "frag"), 1);
    s.frames(2);
    // No frame runs between the removal and the count, so the fade has to come from the grenade's
    // own end and not from a later step.
    rt::actor* g = s.create("grenade_bullet", 900, 700);
    g->remove();
    EXPECT_EQ(s.count("fadein"), 1) << "the grenade's blast ends the lesson";
}

TEST(training, the_lesson_line_rises_while_a_market_is_open_over_the_money_line) {
    scene s(training("step_3", {{"o_market_tuto", 1200, 560}}));
    s.g().story = 1;  // no wave line in the story
    s.g().money = 1500;
    s.frames(1);
    // Texts are told apart by their x alone: 650 for the lesson line and 640 for the money line.
    auto find = [&](const std::vector<rt::drawn_text>& texts, double x) {
        return std::find_if(texts.begin(), texts.end(), [&](const rt::drawn_text& t) { return t.x == x; });
    };
    auto texts = s.overlay_texts();
    auto line = find(texts, 650);
    ASSERT_NE(line, texts.end());
    EXPECT_EQ(line->text, s.w().one<core::txt_loca>()->text("tut3"));
    EXPECT_EQ(line->y, 560);
    auto money = find(texts, 640);
    ASSERT_NE(money, texts.end());
    EXPECT_EQ(money->text, "  1500 $");
    EXPECT_EQ(money->y, 680);
    // The iterators above point into the old list, so they are done with before texts is assigned
    // again. With the market open the lesson line must stand 200 higher, at 360 instead of 560,
    // and come back once the market is gone.
    rt::actor* market = s.create("market_p1", 750, 700);
    s.frames(1);
    texts = s.overlay_texts();
    EXPECT_EQ(find(texts, 650)->y, 360);
    market->remove();
    s.frames(1);
    texts = s.overlay_texts();
    EXPECT_EQ(find(texts, 650)->y, 560);
}

TEST(training, only_player_1_at_the_pad_not_firing_and_not_paused_opens_its_turret_market) {
    // gap_x is measured from the pad's position and not from its edge, which is why the row called
    // 60 px off the pad uses 130.
    struct row { const char* what; double gap_x; bool qwerty, firing, paused; int key; int markets; };
    const row rows[] = {
        {"A at the pad under AZERTY", 0, false, false, false, 'A', 1},
        {"Q at the pad under QWERTY", 0, true, false, false, 'Q', 1},
        {"Q under AZERTY", 0, false, false, false, 'Q', 0},
        {"while firing", 0, false, true, false, 'A', 0},
        {"from 60 px off the pad", 130, false, false, false, 'A', 0},
        {"under the pause", 0, false, false, true, 'A', 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        scene s(training("step_5", {{"turret_zone_tuto", 400, 560}}));
        s.g().qwerty = r.qwerty ? 1 : 0;
        s.frames(2);
        rt::actor* p1 = s.first("solo");
        p1->x = 400 + r.gap_x;
        p1->y = 560;
        if (r.paused) s.create("o_pause");
        s.frames(1);
        // The firing flag is set after the last settling frame, directly before the key, so it is
        // up when the key is pressed.
        if (r.firing) support::set_field(*p1, "shoot", 1);
        s.tap(r.key);
        EXPECT_EQ(s.count("turretmarket_p1"), r.markets);
    }
}

TEST(training, the_turret_lesson_buys_the_shotgun_turret_on_the_pad_and_ends_the_room_once) {
    // The two amounts sit on either side of the price: 4999 must leave the market open and the
    // money untouched, and 5000 must buy and leave 0.
    for (double money : {4999.0, 5000.0}) {
        SCOPED_TRACE(money);
        scene s(training("step_5", {{"turret_zone_tuto", 400, 560}}));
        s.frames(2);
        rt::actor* p1 = s.first("solo");
        p1->x = 400;
        p1->y = 560;
        // The money has to be set after the room has started, because the instructor takes it all
        // when created.
        s.g().money = money;
        s.frames(1);
        s.tap('A');
        ASSERT_EQ(s.count("turretmarket_p1"), 1);
        s.tap('E');
        const bool bought = money >= 5000;
        EXPECT_EQ(s.count("tower_pomp"), bought ? 1 : 0);
        EXPECT_EQ(s.count("draw_txt_need_money"), bought ? 0 : 1);
        EXPECT_EQ(s.count("turretmarket_p1"), bought ? 0 : 1);
        EXPECT_EQ(s.g().money, bought ? 0 : money);
        s.frames(2);
        EXPECT_EQ(s.count("fadein"), bought ? 1 : 0);
        EXPECT_EQ(s.count("lets_frag_tuto"), bought ? 1 : 0);
        // The room begins with two pads, the one at 400 and the one that training() adds, so a
        // purchase leaves 1 and a refusal leaves 2.
        EXPECT_EQ(s.count("turret_zone_tuto"), bought ? 1 : 2) << "the lesson's pad goes under its turret";
        if (bought) {
            EXPECT_EQ(s.first("tower_pomp")->x, 400);
            s.frames(10);
            EXPECT_EQ(s.count("fadein"), 1);
        }
    }
}
