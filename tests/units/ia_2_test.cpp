// The AI mate: following the nearest player, closing in on and backing off from the nearest
// enemy, firing only with a clear line, its turn, its wounds and its death by mode, the pause,
// and its portrait.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <variant>

#include "runtime/assets.hpp"
#include "units/ia_2.hpp"
#include "units/player_fixture.hpp"
#include "world/enemy.hpp"

namespace {

using player_test::level_room;

// Player 1 on the keyboard in the room's middle, the mate beside it and whatever a test adds.
struct mate_room : level_room {
    explicit mate_room(std::vector<rt::placed_actor> more = {}, const std::string& name = "t_level")
        : level_room((player_test::register_standing_enemy(), with_party(std::move(more))), 3000, 3000, name) {}
    // What a test adds stands before the party spawn acts.
    static std::vector<rt::placed_actor> with_party(std::vector<rt::placed_actor> more) {
        more.insert(more.end(), {{"solo", 1500, 1500}, {"gen_bots_or_friend", 1400, 1500}});
        return more;
    }
    units::IA_2* mate() { return w().one<units::IA_2>(); }
    // An enemy whose box lies `gap` px from the mate's box, straight along `dir` from it.
    rt::actor* enemy_at(double gap, double dir = 0) {
        units::IA_2* m = mate();
        const rt::box b = m->bbox();
        const double half_mate = (b.right - b.left) / 2, reach = half_mate + 8 + gap;
        return create("t_standing_enemy", m->x + rt::lengthdir_x(reach, dir), m->y + rt::lengthdir_y(reach, dir));
    }
    int started(const char* name) {
        auto s = w().sound().take_started();
        return static_cast<int>(std::count_if(s.begin(), s.end(), [&](const rt::started_sound& x) { return x.name == name; }));
    }
};

}  // namespace

TEST(ia_2, with_no_enemy_it_follows_the_nearest_player_beyond_80_px) {
    struct row { bool boosted; double step; };
    for (const row& c : {row{false, 5}, row{true, 7}}) {
        mate_room r(c.boosted ? std::vector<rt::placed_actor>{{"IA_Boosterz", 10, 10}} : std::vector<rt::placed_actor>{});
        units::IA_2* m = r.mate();
        ASSERT_NE(m, nullptr);
        m->x = 1000;
        r.frames(1);
        EXPECT_NEAR(m->x, 1000 + c.step, 1e-9) << "toward player 1";
        EXPECT_EQ(m->walk, 1);
        EXPECT_NEAR(m->dir, 0, 1e-9);
        EXPECT_EQ(m->playerz, static_cast<double>(r.p1()->id()));
        r.frames(200);
        const double gap = rt::world::gap(*m, *r.p1());
        EXPECT_LE(gap, 80) << "it closes up";
        EXPECT_GT(gap, 80 - c.step - 1e-9);
        EXPECT_EQ(m->walk, 0) << "and stands";
    }
}

TEST(ia_2, holds_about_200_px_from_the_nearest_enemy_within_500_and_fires_under_200) {
    struct row { double gap; double moved; double shoot; };
    const row rows[] = {
        {300, +4, 0},   // closes in at 4 px a frame
        {150, -4, 1},   // backs off, and fires with a clear line
        {199, -4, 0},   // it backs off past 200 before it decides
        {499, +4, 0},
        {600, -5, 0},   // out of reach: it follows player 1 (to its left) instead
    };
    for (const row& c : rows) {
        mate_room r;
        r.frames(1);
        units::IA_2* m = r.mate();
        m->x = 1300;  // 200 px off player 1, well beyond following
        rt::actor* e = r.enemy_at(c.gap, 180);
        const double before = m->x;
        r.frames(1);
        EXPECT_NEAR(before - m->x, c.moved, 1e-6) << "gap " << c.gap;  // the enemy lies to its left
        EXPECT_EQ(m->shoot, c.shoot) << "gap " << c.gap;
        EXPECT_EQ(m->target, static_cast<double>(e->id()));
    }
}

TEST(ia_2, a_wall_on_the_line_holds_the_decision_to_fire_as_it_was) {
    for (double was : {0.0, 1.0}) {
        mate_room r;
        r.frames(1);
        units::IA_2* m = r.mate();
        m->x = 1300;
        r.enemy_at(100, 180);
        r.create("wall", 1300 - 15 - 60, m->y - 16);  // on the line, out of the mate's way
        m->shoot = was;
        r.frames(3);
        EXPECT_EQ(m->shoot, was);
    }
}

TEST(ia_2, fires_one_bullet_every_4_frames_along_its_exact_aim_with_the_shot_sound) {
    mate_room r;
    r.frames(1);
    units::IA_2* m = r.mate();
    m->x = 1300;
    rt::actor* e = r.enemy_at(150, 90);  // straight above
    std::set<std::uint64_t> bullets;
    int sounds = 0;
    for (int f = 0; f < 20; ++f) {
        r.frames(1);
        m->x = 1300;  // hold it where it stands
        m->y = 1500;
        for (rt::actor* b : r.w().each(player_test::type("bulletplay_niv1"))) {
            if (!bullets.insert(b->id()).second) continue;
            // Aimed from the muzzle, where it was made in this frame, at the enemy.
            const double aim = rt::point_direction(b->xprevious, b->yprevious, e->x, e->y);
            EXPECT_GT(std::fabs(rt::angle_difference(aim, 90)), 3) << "the muzzle stands off the mate's centre";
            EXPECT_LE(std::fabs(rt::angle_difference(b->direction, aim)), 3 + 1e-9);
        }
        sounds += r.started("assfriend_snd");
    }
    EXPECT_EQ(bullets.size(), 5u);
    EXPECT_EQ(sounds, 5);
}

TEST(ia_2, every_shot_at_a_still_walker_within_its_fire_reach_hits_it) {
    // Its gun stands 20 px to the side: shots along the aim from its centre would pass beside the
    // walker's box as often as not.
    int shots = 0, missed = 0;
    for (double dir : {0.0, 60.0, 135.0, 200.0, 290.0}) {
        for (double gap : {40.0, 110.0, 170.0}) {
            mate_room r;
            r.frames(1);
            units::IA_2* m = r.mate();
            m->x = 1300;
            m->y = 1500;
            auto* z = static_cast<world::enemy*>(r.create("zomb", 0, 0));
            const rt::box b = m->bbox();
            const double reach = (b.right - b.left) / 2 + 18 + gap;
            z->x = m->x + rt::lengthdir_x(reach, dir);
            z->y = m->y + rt::lengthdir_y(reach, dir);
            z->spd = 0;
            z->life = 1000;
            int fired = 0;
            for (int f = 0; f < 16; ++f) {
                r.frames(1);
                m->x = 1300;
                m->y = 1500;
                if (m->timer[0] == 4) ++fired;  // a shot in this frame set the fire timer
            }
            m->timer[0] = 100;  // no more shots while the last ones land
            r.frames(4);
            shots += fired;
            missed += fired - static_cast<int>(std::lround(1000 - z->life));
        }
    }
    EXPECT_GT(shots, 40);
    EXPECT_EQ(missed, 0) << "of " << shots;
}

TEST(ia_2, turns_30_degrees_a_frame_at_90_off_and_not_at_all_at_180) {
    struct row { double enemy_dir; double first_turn; };
    for (const row& c : {row{90, 30}, row{180, 0}}) {
        mate_room r;
        r.frames(1);
        units::IA_2* m = r.mate();
        m->x = 1300;
        m->iadir = 0;
        r.enemy_at(300, c.enemy_dir);
        r.frames(1);
        EXPECT_NEAR(m->iadir, c.first_turn, 1e-6) << c.enemy_dir;
        EXPECT_NEAR(m->image_angle, m->iadir - 120, 1e-9);
        EXPECT_NEAR(m->dir, c.enemy_dir, 1e-6) << "its bullets still go at the enemy";
    }
}

TEST(ia_2, loses_1_life_a_frame_in_contact_and_1_every_30_frames_of_infection_but_nothing_while_paused) {
    struct row { double mode; double gap; bool paused; double lost_in_30; };
    const row rows[] = {
        {1, 5, false, 30}, {1, 10, false, 0}, {2, 50, false, 1}, {2, 5, false, 31}, {2, 5, true, 0},
    };
    for (const row& c : rows) {
        mate_room r;
        r.g().mode = c.mode;
        r.frames(30);
        units::IA_2* m = r.mate();
        m->x = 1000;  // far from player 1, so nothing but the enemy comes near
        rt::actor* e = r.enemy_at(c.gap, 180);
        if (c.paused) r.create("o_pause");
        const double before = m->life;
        for (int f = 0; f < 30; ++f) {
            r.frames(1);
            // Keep the gap: the enemy stands, but the mate backs off.
            const rt::box b = m->bbox();
            e->x = b.left - c.gap - 8;
            e->y = m->y;
        }
        EXPECT_NEAR(before - m->life, c.lost_in_30, 1e-9) << "mode " << c.mode << " gap " << c.gap;
    }
}

TEST(ia_2, its_death_by_mode) {
    struct row { double story, mode; bool game_over_showing; double timer; int zombies; };
    const row rows[] = {
        {0, 1, false, -1, 0},
        {1, 1, false, 40, 0},
        {1, 1, true, -1, 0},   // a game over already shows
        {0, 2, false, -1, 1},  // it rises while player 1 remains
    };
    for (const row& c : rows) {
        mate_room r;
        r.g().story = c.story;
        r.g().mode = c.mode;
        r.frames(1);
        if (c.game_over_showing) r.create("o_dead_txt");
        units::IA_2* m = r.mate();
        const double mx = m->x, my = m->y;
        r.started("friendie_snd");
        m->life = 0;
        r.frames(1);
        EXPECT_EQ(r.mate(), nullptr);
        EXPECT_EQ(r.started("friendie_snd"), 1);
        ASSERT_EQ(r.count("blood_flooria"), 1);
        EXPECT_EQ(r.first("blood_flooria")->x, mx);
        EXPECT_NEAR(r.g().timer[core::game_logic::game_over_timer], c.timer, 1e-9) << "story " << c.story;
        EXPECT_EQ(r.count("zomb"), c.zombies) << "mode " << c.mode;
        if (c.zombies) {
            EXPECT_EQ(r.first("zomb")->y, my);
        }
        EXPECT_NE(r.p1(), nullptr);
    }
}

TEST(ia_2, in_the_infection_it_rises_only_beside_another_friendly_unit_even_when_player_1s_fall_takes_it) {
    {
        mate_room r;
        r.g().mode = 2;
        r.frames(1);
        r.p1()->kit.life = 0;  // player 1 still counts during its own removal, which takes the mate
        r.frames(1);
        EXPECT_EQ(r.mate(), nullptr);
        EXPECT_EQ(r.count("zomb"), 2) << "one for each";
        EXPECT_EQ(r.count("blood_flooria"), 1);
    }
    {
        level_room r({{"IA_2", 700, 700}});
        r.g().mode = 2;
        r.w().one<units::IA_2>()->life = 0;
        r.frames(1);
        EXPECT_EQ(r.count("zomb"), 0) << "the last friendly unit does not rise";
    }
}

TEST(ia_2, walking_out_of_the_room_is_its_death) {
    mate_room r;
    r.g().story = 1;
    r.frames(1);
    r.mate()->x = 3100;
    r.frames(1);
    EXPECT_EQ(r.mate(), nullptr);
    EXPECT_EQ(r.count("blood_flooria"), 1);
    EXPECT_NEAR(r.g().timer[core::game_logic::game_over_timer], 40, 1e-9);
}

TEST(ia_2, steps_off_a_player_it_touches_and_out_of_unit_walls_also_while_paused) {
    mate_room r({{"unit_wall", 1200, 1300}});
    r.frames(1);
    r.create("o_pause");
    units::IA_2* m = r.mate();
    m->x = 1500 + 30;  // box to box with player 1, as close as 0 px
    m->y = 1500;
    r.frames(1);
    EXPECT_GT(rt::world::gap(*m, *r.p1()), 0);
    EXPECT_EQ(m->walk, 1);
    m->x = 1210;
    m->y = 1310;
    for (int f = 0; f < 10 && rt::world::overlap(*m, *r.first("unit_wall")); ++f) r.frames(1);
    EXPECT_FALSE(rt::world::overlap(*m, *r.first("unit_wall")));
}

TEST(ia_2, shows_the_portrait_of_its_skin_with_its_life_bar_in_the_first_slot) {
    struct row { double skin2, mode; const char* portrait; rt::colour bar; };
    const row rows[] = {
        {0, 1, nullptr, 0},      {1, 1, "spr_portrait_skin2", 255}, {2, 1, nullptr, 0},
        {3, 1, "spr_portrait_jhonn", 255}, {4, 2, "spr_portrait_phil", 32768}, {5, 1, "spr_portrait_stan", 255},
        {6, 1, nullptr, 0},
    };
    for (const row& c : rows) {
        mate_room r;
        r.g().skin2 = c.skin2;
        r.g().mode = c.mode;
        r.frames(1);
        r.mate()->life = 57;
        r.frames(1);
        std::vector<rt::cmd_sprite> faces;
        std::vector<rt::cmd_line> bars;
        for (const auto& cmd : r.w().lists().overlay[1]) {
            if (const auto* s = std::get_if<rt::cmd_sprite>(&cmd); s && s->xf.tx == 10) faces.push_back(*s);
            if (const auto* l = std::get_if<rt::cmd_line>(&cmd); l && std::fabs(l->width - 6.2) < 1e-9) bars.push_back(*l);
        }
        if (!c.portrait) {
            EXPECT_TRUE(faces.empty() && bars.empty()) << "skin " << c.skin2;
            continue;
        }
        ASSERT_EQ(faces.size(), 1u) << "skin " << c.skin2;
        EXPECT_EQ(faces[0].sprite, rt::sprite_id(c.portrait));
        EXPECT_EQ(faces[0].xf.ty, 165);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0].x2 - bars[0].x1, std::floor(57 / 1.4));
        EXPECT_NEAR(bars[0].y1, 176.7, 1e-9);
        EXPECT_EQ(bars[0].col, c.bar);
    }
    mate_room paused;
    paused.frames(1);
    paused.create("o_pause");
    paused.frames(1);
    for (const auto& cmd : paused.w().lists().overlay[1])
        if (const auto* s = std::get_if<rt::cmd_sprite>(&cmd)) {
            EXPECT_NE(s->sprite, rt::sprite_id("spr_portrait_skin2")) << "hidden by the pause";
        }
}
