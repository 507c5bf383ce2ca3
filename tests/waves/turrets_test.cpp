// The turrets: how the barrel follows the nearest enemy, when they fire (reach between boxes, a
// wall on the line), each turret's shots, rate and rounds, their end in fire and a new pad, the
// pause, that every bullet reaches the walker it is fired at, and their pictures. Then the pads:
// who opens a turret market at them, when, and their end under a turret.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/core_fixture.hpp"
#include "units/player_fixture.hpp"
#include "waves/turrets.hpp"
#include "world/enemy.hpp"

namespace {

using support::field;

// A room of the game's turrets and enemies that stand still (16 x 16 boxes, untouched by shots),
// with no player: no countdown or wave ever starts in it.
struct turret_room : core_test::play_room {
    static constexpr double tx = 400, ty = 360;  // in view
    static constexpr double half = 20;           // the turrets' boxes are 40 x 40

    explicit turret_room(const char* kind = "tower_ia")
        : play_room((player_test::register_standing_enemy(), std::vector<rt::placed_actor>{{kind, tx, ty}})) {
        start();
    }
    waves::turret* turret_actor() {
        for (const char* k : {"tower_ia", "tower_pomp", "tower_fire", "turret_alis"})
            if (rt::actor* a = first(k)) return static_cast<waves::turret*>(a);
        return nullptr;
    }
    // A standing enemy `gap` px from the turret's box, toward `dir` (0, 90, 180 or 270).
    rt::actor* enemy(double gap, double dir) {
        const double d = half + 8 + gap;
        return create("t_standing_enemy", tx + rt::lengthdir_x(d, dir), ty + rt::lengthdir_y(d, dir));
    }
    // The projectiles of a type that were not there before, and all there are now.
    std::vector<rt::actor*> fresh(const char* type) {
        std::vector<rt::actor*> out;
        for (rt::actor* a : all(type))
            if (seen.insert(a->id()).second) out.push_back(a);
        return out;
    }
    std::set<std::uint64_t> seen;
};

waves::turret& turret_of(turret_room& r) { return *r.turret_actor(); }

}  // namespace

// Whether the pass draws the sprite with its origin at (x, y).
bool drawn_at(const std::vector<rt::draw_cmd>& pass, const char* name, double x, double y) {
    for (const auto& c : pass)
        if (const auto* s = std::get_if<rt::cmd_sprite>(&c))
            if (s->sprite == rt::sprite_id(name) && std::abs(s->xf.tx - x) < 1e-6 && std::abs(s->xf.ty - y) < 1e-6)
                return true;
    return false;
}

// ---------------------------------------------------------------- aim

TEST(turrets, the_barrel_turns_15_times_the_sine_of_its_angle_off_and_not_at_all_straight_behind) {
    struct row { double enemy_dir; double first_turn; };
    for (const row& c : {row{90, 15}, row{30, 7.5}, row{270, -15}, row{180, 0}}) {
        turret_room r;
        r.enemy(100, c.enemy_dir);
        r.frames(1);
        waves::turret& t = turret_of(r);
        EXPECT_NEAR(rt::angle_difference(t.dir, c.enemy_dir), 0, 1e-6) << c.enemy_dir;
        EXPECT_NEAR(t.iadir, c.first_turn, 1e-6) << c.enemy_dir;
        EXPECT_NEAR(t.image_angle, t.iadir, 1e-9);
    }
    // From 90 degrees off it closes in ever more slowly and settles on the target.
    turret_room r;
    r.enemy(100, 90);
    r.frames(60);
    EXPECT_NEAR(turret_of(r).iadir, 90, 1e-3);
}

TEST(turrets, fire_and_turn_reach_are_gaps_between_boxes) {
    struct row { double gap; bool fires; bool turns; };
    for (const row& c : {row{0, true, true}, row{199, true, true}, row{200, false, true}, row{499, false, true},
                         row{500, false, false}}) {
        turret_room r;
        r.enemy(c.gap, 90);
        r.frames(1);
        waves::turret& t = turret_of(r);
        EXPECT_EQ(t.shoot, c.fires ? 1 : 0) << c.gap;
        EXPECT_EQ(t.iadir != 0, c.turns) << c.gap;
    }
}

TEST(turrets, a_wall_on_the_line_keeps_the_decision_as_it_was) {
    // Firing at a target that steps behind a wall goes on; a turret silent when the wall came
    // between stays silent.
    for (bool firing_before : {true, false}) {
        turret_room r;
        rt::actor* z = r.enemy(firing_before ? 100 : 300, 0);
        r.frames(3);
        ASSERT_EQ(turret_of(r).shoot, firing_before ? 1 : 0);
        r.create("wall", turret_room::tx + 40, turret_room::ty - 16);
        z->x = turret_room::tx + turret_room::half + 8 + 150;  // within reach, behind the wall
        r.fresh("bulletplay_niv1");
        r.frames(10);
        EXPECT_EQ(turret_of(r).shoot, firing_before ? 1 : 0);
        EXPECT_EQ(r.fresh("bulletplay_niv1").empty(), !firing_before);
    }
    // No enemy left: it stops and the barrel stays where it was.
    turret_room r;
    rt::actor* z = r.enemy(100, 90);
    r.frames(4);
    const double barrel = turret_of(r).iadir;
    z->remove();
    r.frames(5);
    EXPECT_EQ(turret_of(r).shoot, 0);
    EXPECT_EQ(turret_of(r).iadir, barrel);
}

// ---------------------------------------------------------------- fire

TEST(turrets, each_turret_fires_its_shot_at_its_rate_and_spends_its_rounds) {
    struct row {
        const char* kind;
        const char* shot;
        int per_shot;
        double ahead, spread, spent, cooldown;
        const char* sound;
    };
    const row rows[] = {
        {"tower_pomp", "bulletplay_niv1", 5, 32, 3, 10, 30, "pompfriend_snd"},
        {"tower_ia", "bulletplay_niv1", 1, 32, 3, 1, 2, "assfriend_snd"},
        {"tower_fire", "o_fire", 1, 50, 0, 1, 6, "fire_snd"},
        {"turret_alis", "bulletplay_niv1", 1, 32, 3, 0, 2, "assfriend_snd"},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.kind);
        turret_room r(c.kind);
        r.enemy(150, 90);
        r.frames(1);  // the target is chosen; the first shot comes in the next frame
        const double rounds = field(*r.turret_actor(), "life");
        std::vector<int> shot_frames;
        r.started();
        int sounds = 0;
        for (int f = 1; f <= 3 * c.cooldown; ++f) {
            r.frames(1);
            for (const std::string& s : r.started()) sounds += s == c.sound;
            const std::vector<rt::actor*> made = r.fresh(c.shot);
            if (made.empty()) continue;
            shot_frames.push_back(f);
            EXPECT_EQ(made.size(), static_cast<std::size_t>(c.per_shot));
            const waves::turret& t = turret_of(r);
            for (rt::actor* p : made) {
                EXPECT_NEAR(rt::point_distance(turret_room::tx, turret_room::ty, p->xstart, p->ystart), c.ahead, 1e-6);
                EXPECT_NEAR(rt::point_direction(turret_room::tx, turret_room::ty, p->xstart, p->ystart), t.dir, 1e-6);
                EXPECT_LE(std::abs(rt::angle_difference(p->direction, t.dir)), c.spread + 1e-9);
                if (c.spread == 0) {
                    EXPECT_NEAR(p->direction, t.dir, 1e-9);
                }
            }
        }
        ASSERT_EQ(shot_frames.size(), 3u);
        EXPECT_EQ(shot_frames[0], 1);
        EXPECT_EQ(shot_frames[1] - shot_frames[0], c.cooldown);
        EXPECT_EQ(shot_frames[2] - shot_frames[1], c.cooldown);
        EXPECT_EQ(field(*r.turret_actor(), "life"), rounds - 3 * c.spent);
        EXPECT_EQ(sounds, 3) << "one sound actor a shot";
    }
}

TEST(turrets, used_up_a_bought_turret_explodes_into_a_new_free_pad) {
    // 80 volleys of the shotgun turret, 850 bullets of the assault turret, 700 flames.
    struct row { const char* kind; const char* shot; int per_shot; int shots; const char* base; };
    for (const row& c : {row{"tower_pomp", "bulletplay_niv1", 5, 80, "pied_tourrel1"},
                         row{"tower_ia", "bulletplay_niv1", 1, 850, "pied_tourrel2"},
                         row{"tower_fire", "o_fire", 1, 700, "pied_tourrel3"}}) {
        SCOPED_TRACE(c.kind);
        turret_room r(c.kind);
        ASSERT_EQ(r.count(c.base), 1);
        r.enemy(150, 0);
        int made = 0;
        while (r.turret_actor() && r.w().frame_number() < 30000) {
            r.frames(1);
            made += static_cast<int>(r.fresh(c.shot).size());
        }
        ASSERT_EQ(r.turret_actor(), nullptr);
        EXPECT_EQ(made, c.shots * c.per_shot);
        ASSERT_EQ(r.count("turret_zone"), 1);
        EXPECT_EQ(r.first("turret_zone")->x, turret_room::tx);
        EXPECT_EQ(r.first("turret_zone")->y, turret_room::ty);
        EXPECT_EQ(r.count("o_pied_turret"), 1) << "the new pad lays its slab";
        EXPECT_EQ(r.count("fire2"), 10);
        EXPECT_EQ(r.count("fire1"), 5);
        EXPECT_EQ(r.count("explo_zone"), 1);
        EXPECT_EQ(r.count(c.base), 0) << "the base goes with its turret";
    }
    // The story's turret never runs out.
    turret_room r("turret_alis");
    r.enemy(150, 0);
    r.frames(3000);
    EXPECT_EQ(field(*r.turret_actor(), "life"), 850);
    EXPECT_EQ(r.count("turret_zone"), 0);
}

TEST(turrets, the_pause_holds_fire_and_aim_while_the_cooldown_counts) {
    turret_room r("tower_pomp");
    rt::actor* z = r.enemy(150, 90);
    r.frames(2);  // the first volley
    r.fresh("bulletplay_niv1");
    r.create("o_pause");
    z->x += 60;
    const double barrel = turret_of(r).iadir;
    r.frames(40);
    EXPECT_TRUE(r.fresh("bulletplay_niv1").empty());
    EXPECT_EQ(turret_of(r).iadir, barrel);
    EXPECT_LT(turret_of(r).timer[0], 0) << "ready the moment the pause lifts";
    r.first("o_pause")->remove();
    r.frames(1);
    EXPECT_EQ(r.fresh("bulletplay_niv1").size(), 5u);
}

TEST(turrets, every_bullet_fired_at_a_still_walker_in_reach_hits_it) {
    // The shots leave 32 px out on the line to the target and spread by 3 degrees at most: with
    // the bullet's thin lane they must still meet a walker at any side and gap in reach.
    for (const char* kind : {"tower_ia", "tower_pomp"}) {
        int fired = 0, missed = 0;
        for (double dir : {0.0, 45.0, 100.0, 200.0, 300.0}) {
            for (double gap : {10.0, 90.0, 190.0}) {
                turret_room r(kind);
                auto* z = static_cast<world::enemy*>(r.create("zomb", 0, 0));
                const double reach = turret_room::half + 15 + gap;
                z->x = turret_room::tx + rt::lengthdir_x(reach, dir);
                z->y = turret_room::ty + rt::lengthdir_y(reach, dir);
                z->spd = 0;
                z->life = 1000;
                waves::turret& t = turret_of(r);
                r.frames(70);
                t.timer[0] = 1000;  // the last shots land
                r.frames(5);
                // Two rounds a bullet for the shotgun turret, one for the assault turret.
                const int made = static_cast<int>(std::lround((t.kind().rounds - t.life) * t.kind().per_shot / t.kind().spent));
                fired += made;
                missed += made - static_cast<int>(std::lround(1000 - z->life));
            }
        }
        EXPECT_GT(fired, 100) << kind;
        EXPECT_EQ(missed, 0) << kind << ": of " << fired;
    }
}

TEST(turrets, show_the_worn_picture_at_200_rounds_and_the_glow_and_flash_at_their_shots) {
    using player_test::sprite_in;
    struct row { const char* kind; double life; const char* picture; };
    for (const row& c : {row{"tower_ia", 201, "sprite53"}, row{"tower_ia", 200, "sprite53b"},
                         row{"tower_pomp", 200, "sprite55b"}, row{"tower_fire", 150, "sprite54b"},
                         row{"turret_alis", 100, "spr_turret_alis"}}) {
        turret_room r(c.kind);
        support::set_field(*r.turret_actor(), "life", c.life);
        r.frames(1);
        EXPECT_NE(sprite_in(r.w().lists().world, c.picture), nullptr) << c.kind << " " << c.life;
    }
    // Lit in the frame of each shot of the assault turret, for two frames after a volley of the
    // shotgun turret, never for the flame turret.
    struct lit { const char* kind; std::vector<bool> frames; };
    for (const lit& c : {lit{"tower_ia", {false, true, false, true, false}},
                         lit{"tower_pomp", {false, true, true, false, false}},
                         lit{"tower_fire", {false, false, false, false, false}}}) {
        turret_room r(c.kind);
        r.enemy(100, 0);
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            r.frames(1);
            const auto& world = r.w().lists().world;
            const double x = turret_room::tx, y = turret_room::ty;
            EXPECT_EQ(drawn_at(world, "sprite187", x, y), c.frames[f]) << c.kind << " frame " << f;
            EXPECT_EQ(drawn_at(world, "spr_flashturel", x, y), c.frames[f]) << c.kind << " frame " << f;
        }
    }
    // A bought turret off screen draws nothing; the story's turret always draws.
    for (const char* kind : {"tower_ia", "turret_alis"}) {
        turret_room r(kind);
        r.turret_actor()->x = 1400;
        r.frames(1);
        EXPECT_EQ(sprite_in(r.w().lists().world, kind == std::string("turret_alis") ? "spr_turret_alis" : "sprite53") !=
                      nullptr,
                  kind == std::string("turret_alis"));
    }
}

// ---------------------------------------------------------------- pads

namespace {

// Player 1 and player 2 in a level with one pad, the pad `gap` px to the right of player 1's box.
struct pad_room : player_test::level_room {
    explicit pad_room(bool with_player2 = false)
        : level_room(placed(with_player2)) {
        frames(1);
    }
    static std::vector<rt::placed_actor> placed(bool with_player2) {
        player_test::register_standing_enemy();
        std::vector<rt::placed_actor> a{{"turret_zone", 900, 700}, {"solo", 700, 700}};
        if (with_player2) a.push_back({"solo2", 700, 900});
        return a;
    }
    rt::actor& pad() { return *first("turret_zone"); }
    // Moves the pad so that its box stands `gap` px right of the player's.
    void pad_beside(rt::actor& player, double gap) {
        rt::actor& p = pad();
        p.y = player.y;
        p.x += player.bbox().right + gap - p.bbox().left;
    }
};

}  // namespace

TEST(turret_pads, player_1_opens_its_turret_market_at_a_free_pad_between_waves_by_its_own_action) {
    enum scheme { keys_azerty, keys_qwerty, gamepad };
    enum press { key_a, key_q, pad_x };
    struct row {
        scheme s;
        press p;
        double gap;
        bool fire = false, enemy = false, spawner = false, pause = false;
        bool opens;
    };
    const row rows[] = {
        {keys_azerty, key_a, 10, false, false, false, false, true},
        {keys_azerty, key_a, 49, false, false, false, false, true},
        {keys_azerty, key_a, 50, false, false, false, false, false},
        {keys_azerty, key_q, 10, false, false, false, false, false},
        {keys_qwerty, key_q, 10, false, false, false, false, true},
        {keys_azerty, pad_x, 10, false, false, false, false, false},
        {gamepad, pad_x, 10, false, false, false, false, true},
        {gamepad, key_a, 10, false, false, false, false, false},
        {keys_azerty, key_a, 10, true, false, false, false, false},
        {gamepad, pad_x, 10, false, true, false, false, false},
        {gamepad, pad_x, 10, false, false, true, false, false},
        {keys_azerty, key_a, 10, false, false, false, true, false},
    };
    int i = 0;
    for (const row& c : rows) {
        SCOPED_TRACE(i++);
        pad_room r;
        units::solo* p1 = r.p1();
        r.pad_on(0);
        if (c.s == gamepad) r.gamepad_scheme();
        if (c.s == keys_qwerty) r.g().qwerty = 1;
        r.frames(1);
        r.pad_beside(*p1, c.gap);
        if (c.enemy) r.create("t_standing_enemy", 100, 100);
        if (c.spawner) r.create("zomb_gen", 100, 100);
        if (c.pause) r.create("o_pause");
        r.frames(1);
        // Firing on the keyboard scheme is the right touch stick's doing, written as it draws.
        if (c.fire) p1->shoot = 1;
        if (c.p == pad_x) {
            r.in().pad_button_event(0, rt::pad_button::x, true, 1);
            r.frames(1);
            r.in().pad_button_event(0, rt::pad_button::x, false, 0);
        } else {
            r.tap(c.p == key_a ? 'A' : 'Q');
        }
        EXPECT_EQ(r.count("turretmarket_p1"), c.opens ? 1 : 0);
        if (c.opens) {
            EXPECT_EQ(r.first("turretmarket_p1")->x, r.pad().x) << "the market stands on the pad";
            EXPECT_EQ(r.first("turretmarket_p1")->y, r.pad().y);
        }
    }
}

TEST(turret_pads, player_2_opens_its_own_with_x_on_its_gamepad) {
    // Player 1 on the keyboard, player 2 on the first pad.
    pad_room r(true);
    r.pad_on(0);
    rt::actor* p2 = r.first("solo2");
    r.frames(1);
    r.pad_beside(*p2, 20);
    r.tap('A');
    EXPECT_EQ(r.count("turretmarket_p1"), 0) << "player 1 stands too far";
    EXPECT_EQ(r.count("turretmarket_p2"), 0);
    r.in().pad_button_event(0, rt::pad_button::x, true, 1);
    r.frames(1);
    EXPECT_EQ(r.count("turretmarket_p2"), 1);
    EXPECT_EQ(r.first("turretmarket_p2")->x, r.pad().x);
}

TEST(turret_pads, a_turret_built_on_a_pad_takes_it_and_leaves_its_slab) {
    pad_room r;
    ASSERT_EQ(r.count("o_pied_turret"), 1);
    r.create("tower_fire", r.pad().x, r.pad().y);
    r.frames(1);
    EXPECT_EQ(r.count("turret_zone"), 0);
    EXPECT_EQ(r.count("o_pied_turret"), 1);
    EXPECT_EQ(r.count("pied_tourrel3"), 1);
}
