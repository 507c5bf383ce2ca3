// The story companions and the president: whom they follow, how their deaths end the game in
// every mode, what they rise as in the infection, the portrait slots they take, and the
// president's stand: his aim, his pairs of shots, his wounds and his death.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <variant>

#include "runtime/assets.hpp"
#include "units/companions.hpp"
#include "units/ia_2.hpp"
#include "units/player_fixture.hpp"
#include "units/vip.hpp"

namespace {

using player_test::level_room;

// The mode is set before the party comes, since the president reads it at his creation.
struct friends_room : level_room {
    explicit friends_room(const std::vector<rt::placed_actor>& party, double mode = 1)
        : level_room((player_test::register_standing_enemy(), std::vector<rt::placed_actor>{}), 3000, 3000) {
        g().mode = mode;
        for (const rt::placed_actor& p : party) create(p.type.c_str(), p.x, p.y);
    }
    int started(const char* name) {
        auto s = w().sound().take_started();
        return static_cast<int>(std::count_if(s.begin(), s.end(), [&](const rt::started_sound& x) { return x.name == name; }));
    }
    // The portraits of the overlay's left edge by slot (1 to 3): the sprite's name, or "".
    std::vector<std::string> slots() {
        std::vector<std::string> out(3);
        for (const auto& cmd : w().lists().overlay[1])
            if (const auto* s = std::get_if<rt::cmd_sprite>(&cmd); s && s->xf.tx == 10) {
                const int slot = static_cast<int>(std::lround((s->xf.ty - 165) / 105));
                if (slot >= 0 && slot < 3) out[static_cast<std::size_t>(slot)] = rt::assets::global().sprite(s->sprite).name;
            }
        return out;
    }
};

units::ai_fighter* fighter(friends_room& r, const char* type) { return static_cast<units::ai_fighter*>(r.first(type)); }

}  // namespace

// Stan keeps by the child while she is there and turns to the nearest player the frame she is
// gone; Phil follows the player. In the protection mode all of them keep by the president.
TEST(companions, whom_each_follows) {
    {
        friends_room r({{"solo", 1500, 1500}, {"stan_fight", 1000, 1000}, {"phil_fight", 2000, 2000}, {"civil_amy", 600, 1000}});
        r.frames(1);
        EXPECT_EQ(fighter(r, "stan_fight")->playerz, static_cast<double>(r.first("civil_amy")->id()));
        EXPECT_LT(fighter(r, "stan_fight")->x, 1000) << "toward the child";
        EXPECT_EQ(fighter(r, "phil_fight")->playerz, static_cast<double>(r.p1()->id()));
        r.first("civil_amy")->remove();
        r.frames(1);
        EXPECT_EQ(fighter(r, "stan_fight")->playerz, static_cast<double>(r.p1()->id()));
    }
    friends_room r({{"solo", 1500, 1500}, {"stan_fight", 1000, 1000}, {"phil_fight", 2000, 2000}, {"IA_2", 1600, 1400},
                    {"civil_amy", 600, 1000}, {"vip", 2500, 500}},
                   3);
    r.frames(1);
    const double president = static_cast<double>(r.first("vip")->id());
    for (const char* t : {"stan_fight", "phil_fight", "IA_2"}) EXPECT_EQ(fighter(r, t)->playerz, president) << t;
}

TEST(companions, a_companions_death_ends_the_game_in_every_mode_and_in_the_infection_it_rises_infected) {
    struct row { const char* who; double story, mode; bool game_over_showing; double timer; int risen; };
    const row rows[] = {
        {"stan_fight", 0, 1, false, 40, 0}, {"phil_fight", 1, 1, false, 40, 0}, {"phil_fight", 0, 4, false, 40, 0},
        {"stan_fight", 0, 1, true, -1, 0},  {"phil_fight", 0, 2, false, 40, 1},
    };
    for (const row& c : rows) {
        friends_room r({{"solo", 1500, 1500}, {c.who, 1200, 1200}}, c.mode);
        r.g().story = c.story;
        r.frames(1);
        if (c.game_over_showing) r.create("o_dead_txt");
        r.started("friendie_snd");
        fighter(r, c.who)->life = 0;
        r.frames(1);
        EXPECT_EQ(r.count(c.who), 0) << c.who;
        EXPECT_EQ(r.started("friendie_snd"), 1);
        EXPECT_EQ(r.count("blood_flooria"), 1);
        EXPECT_NEAR(r.g().timer[core::game_logic::game_over_timer], c.timer, 1e-9) << c.who << " mode " << c.mode;
        EXPECT_EQ(r.count("playerdead2"), c.risen) << c.who << " mode " << c.mode;
        EXPECT_EQ(r.count("zomb"), 0) << "never a walker";
    }
}

// Unlike the mate, a companion that walks out of the room fights on out there.
TEST(companions, a_companion_out_of_the_room_lives_on_and_fights) {
    friends_room r({{"solo", 1500, 1500}, {"stan_fight", 1500, 1200}});
    r.frames(1);
    units::ai_fighter* stan = fighter(r, "stan_fight");
    stan->x = 3200;
    rt::actor* e = r.create("t_standing_enemy", 3300, 1200);
    static_cast<void>(e);
    r.frames(10);
    EXPECT_EQ(r.count("stan_fight"), 1);
    EXPECT_EQ(r.count("blood_flooria"), 0);
    EXPECT_EQ(stan->shoot, 1);
}

// The mate takes the first slot; Phil the second (the first when the mate shows no face); Stan
// the second, or the third beside Phil. The medikit heals none of them.
TEST(companions, the_portrait_slots_of_the_mate_phil_and_stan) {
    struct row { double skin2; bool phil; std::vector<std::string> slots; };
    const row rows[] = {
        {1, true, {"spr_portrait_skin2", "spr_portrait_phil", "spr_portrait_stan"}},
        {2, true, {"spr_portrait_phil", "", "spr_portrait_stan"}},
        {1, false, {"spr_portrait_skin2", "spr_portrait_stan", ""}},
    };
    for (const row& c : rows) {
        std::vector<rt::placed_actor> placed{{"solo", 1500, 1500}, {"IA_2", 1400, 1500}, {"stan_fight", 1300, 1500}};
        if (c.phil) placed.push_back({"phil_fight", 1200, 1500});
        friends_room r(placed);
        r.g().skin2 = c.skin2;
        r.frames(1);
        r.w().one<units::IA_2>()->remove();
        r.create("IA_2", 1400, 1500);  // the mate wears the skin it finds at its creation
        r.frames(1);
        EXPECT_EQ(r.slots(), c.slots) << "skin2 " << c.skin2 << " phil " << c.phil;
    }
}

TEST(companions, their_legs_are_hidden_through_the_pause_and_go_with_them) {
    friends_room r({{"solo", 1500, 1500}, {"stan_fight", 1300, 1500}, {"phil_fight", 1200, 1500}});
    r.frames(1);
    EXPECT_EQ(r.count("leg_stan"), 1);
    EXPECT_EQ(r.count("leg_phil"), 1);
    auto drawn = [&](const char* legs) {
        const rt::actor* l = r.first(legs);
        for (const auto& cmd : r.w().lists().world)
            if (const auto* s = std::get_if<rt::cmd_sprite>(&cmd);
                s && s->sprite == rt::sprite_id("spr_leg_solo") && s->xf.tx == l->x && s->xf.ty == l->y)
                return true;
        return false;
    };
    EXPECT_TRUE(drawn("leg_stan"));
    r.create("o_pause");
    r.frames(1);
    EXPECT_FALSE(drawn("leg_stan"));
    EXPECT_FALSE(drawn("leg_phil"));
    r.first("o_pause")->remove();
    fighter(r, "phil_fight")->life = 0;
    r.frames(2);
    EXPECT_EQ(r.count("leg_phil"), 0);
    EXPECT_EQ(r.count("leg_stan"), 1);
}

// ---------------------------------------------------------------- the president

TEST(president, he_stands_only_in_the_protection_mode) {
    for (double mode : {1.0, 2.0, 3.0, 4.0, 5.0}) {
        friends_room r({{"solo", 1500, 1500}, {"vip", 1000, 1000}}, mode);
        r.started("vip_cry");
        r.frames(1);
        EXPECT_EQ(r.count("vip"), mode == 3 ? 1 : 0) << mode;
        EXPECT_EQ(r.started("vip_cry"), 0) << mode;
        EXPECT_LT(r.g().timer[core::game_logic::game_over_timer], 0) << mode;
    }
}

// An enemy at 150 px with a clear line: a pair of bullets every 30 frames, the flash in the frame
// of each pair and the next; at 600 px he keeps his facing and holds his fire.
TEST(president, he_fires_pairs_every_30_frames_at_an_enemy_within_200) {
    {
        friends_room r({{"solo", 2500, 2500}, {"vip", 1000, 1000}}, 3);
        r.frames(1);
        units::vip* p = r.w().one<units::vip>();
        r.create("t_standing_enemy", 1000, 1000 - 150);
        std::set<std::uint64_t> seen;
        std::vector<int> shots, flashes;
        for (int f = 1; f <= 70; ++f) {
            r.frames(1);
            int made = 0;
            for (rt::actor* b : r.all("bulletplay_niv1"))
                if (seen.insert(b->id()).second) ++made;
            if (made) {
                EXPECT_EQ(made, 2) << "a pair";
                shots.push_back(f);
            }
            if (p->drawfire == 1) flashes.push_back(f);
        }
        ASSERT_EQ(shots.size(), 3u);
        EXPECT_EQ(shots[1] - shots[0], 30);
        EXPECT_EQ(shots[2] - shots[1], 30);
        EXPECT_EQ(flashes, (std::vector<int>{shots[0], shots[0] + 1, shots[1], shots[1] + 1, shots[2], shots[2] + 1}));
        EXPECT_NEAR(rt::angle_difference(p->image_angle + 90, 90), 0, 1) << "turned to the enemy above him";
    }
    friends_room r({{"solo", 2500, 2500}, {"vip", 1000, 1000}}, 3);
    r.frames(1);
    units::vip* p = r.w().one<units::vip>();
    const double facing = p->image_angle;
    r.create("t_standing_enemy", 1000, 1000 - 600);
    r.frames(60);
    EXPECT_EQ(r.count("bulletplay_niv1"), 0);
    EXPECT_EQ(p->image_angle, facing);
}

// Three enemies on him take 1 a frame in all; from 100 he falls after 100 frames, cries, and the
// game over comes 40 frames later. With a game over already showing he falls in silence.
TEST(president, enemies_on_him_take_one_life_a_frame_in_all_and_his_fall_ends_the_game) {
    for (bool showing : {false, true}) {
        friends_room r({{"solo", 2500, 2500}, {"vip", 1000, 1000}}, 3);
        r.frames(1);
        if (showing) r.create("o_dead_txt");
        for (int i = 0; i < 3; ++i) r.create("t_standing_enemy", 1000 + 4 * i, 1000);
        r.started("vip_cry");
        r.frames(99);
        ASSERT_EQ(r.count("vip"), 1);
        EXPECT_EQ(r.w().one<units::vip>()->life, 1);
        r.frames(1);
        EXPECT_EQ(r.count("vip"), 0);
        EXPECT_EQ(r.started("vip_cry"), showing ? 0 : 1);
        EXPECT_EQ(r.count("blood_flooria"), 0) << "he leaves no stain";
        EXPECT_NEAR(r.g().timer[core::game_logic::game_over_timer], showing ? -1 : 40, 1e-9);
    }
}

TEST(president, his_portrait_stands_below_the_mates_and_the_pause_holds_his_fire_and_wounds) {
    for (bool mate : {false, true}) {
        std::vector<rt::placed_actor> placed{{"solo", 2500, 2500}, {"vip", 1000, 1000}};
        if (mate) placed.push_back({"IA_2", 2400, 2500});
        friends_room r(placed, 3);
        r.g().skin2 = 1;
        r.frames(1);
        std::vector<std::string> expected = mate ? std::vector<std::string>{"spr_portrait_skin2", "spr_portrait_stanley", ""}
                                                 : std::vector<std::string>{"spr_portrait_stanley", "", ""};
        EXPECT_EQ(r.slots(), expected) << mate;
    }
    friends_room r({{"solo", 2500, 2500}, {"vip", 1000, 1000}}, 3);
    r.frames(1);
    r.create("o_pause");
    r.create("t_standing_enemy", 1000, 1000);
    r.create("t_standing_enemy", 1000, 900);
    r.frames(40);
    EXPECT_EQ(r.w().one<units::vip>()->life, 100);
    EXPECT_EQ(r.count("bulletplay_niv1"), 0);
    EXPECT_EQ(r.slots(), (std::vector<std::string>{"", "", ""}));
}
