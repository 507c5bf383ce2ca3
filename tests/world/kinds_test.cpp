// The enemy kinds besides the walker, as tables over the kinds: their numbers at birth, how each
// backs off, what every weapon and zone does to each, what each death pays and leaves behind,
// and the ways of the few kinds that have their own: the exploding zombie's fuse, the giant
// spider's step, shadow and groan, the small spider's end and the infected companions' heads.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "runtime/assets.hpp"
#include "runtime/skeleton.hpp"
#include "world/arena.hpp"

namespace {

using arena::field;
using arena::strike;

// The list leaves out the plain walker, zomb, and one test loops over it. That test expects 11
// written out as a number, so a kind added here changes that number too. The tables further down
// name their kinds themselves and need their own rows.
const char* const all_kinds[] = {"zombcut", "runner", "zomdog", "coloss", "exploser", "zero",
                                 "spider1", "spider_old", "spyder", "playerdead2", "playerdead1"};

// An actor without a skeleton reads as an empty name, so a comparison with an expected animation
// fails with a message instead of crashing on a null pointer.
std::string animation(rt::actor& a) { return a.skeleton() ? a.skeleton()->animation() : ""; }

// Silences every sound, so the next sound actor is not cut short by one already playing.
void hush(arena::room& a) { a.w().sound().stop_all(); }

// The types are registered before each test body runs, so the rooms below can make actors by name
// from their first line.
struct kinds : ::testing::Test {
    void SetUp() override { arena::register_types(); }
};

}  // namespace

TEST_F(kinds, life_and_step_come_from_difficulty_and_wave_at_birth) {
    struct row { const char* kind; double difficulty, wave, life, spd; };
    // Where a kind has rows at both difficulties, hard adds 2 to its step, as with the runner's 9
    // against 7; spyder steps 6 on both. Life also grows with the wave: spider1 on hard has 30 at
    // wave 0 and 31 at wave 9.
    const row rows[] = {
        {"zombcut", 1, 9, 2.6, 6},       {"zombcut", 0, 0, 1.4, 4},
        {"runner", 1, 12, 5, 9},         {"runner", 0, 3, 1.8, 7},
        {"zomdog", 1, 0, 1.6, 11},       {"zomdog", 0, 9, 2.4, 9},
        {"coloss", 1, 9, 14.6, 5},       {"coloss", 0, 0, 13.4, 3},
        {"exploser", 1, 18, 15.6, 5},    {"exploser", 0, 9, 14.4, 3},
        {"zero", 1, 0, 18.6, 4},         {"zero", 0, 9, 19.2, 2},
        {"spider1", 1, 0, 30, 6},        {"spider1", 0, 0, 40, 4},   // less life on hard
        {"spider1", 1, 9, 31, 6},
        {"spider_old", 1, 9, 1001.6, 6}, {"spider_old", 0, 0, 950.4, 4},
        {"spyder", 1, 30, 1, 6},         {"spyder", 0, 0, 1, 6},     // the same at every wave
        {"playerdead2", 1, 30, 5, 7},    {"playerdead1", 0, 0, 5, 7},
    };
    for (const row& r : rows) {
        arena::room a;
        a.set("difficulty", r.difficulty);
        a.set("wave", r.wave);
        rt::actor* e = a.make(r.kind, 100, 100);
        a.set("wave", 40);  // later changes touch only later enemies
        // Life can carry fractions of a wave, so it is compared within a tolerance. The steps are
        // whole numbers and compare exactly.
        EXPECT_NEAR(field(*e, "life"), r.life, 1e-9) << r.kind << " " << r.difficulty << " " << r.wave;
        EXPECT_EQ(field(*e, "spd"), r.spd) << r.kind;
        EXPECT_EQ(field(*e, "touched"), 0);
    }
}

TEST_F(kinds, every_kind_is_one_of_the_enemies) {
    arena::room a;
    for (const char* k : all_kinds) a.make(k, 100, 100);
    // Counting the parent type takes in the kinds derived from it. No frame runs before the count,
    // so eleven enemies stacked on one spot have had no chance to collide, move or die.
    EXPECT_EQ(a.count("o_monster"), 11);
}

TEST_F(kinds, a_hit_backs_each_kind_off_for_its_own_number_of_steps) {
    // Normal difficulty, the friend far to the right: chasing moves +spd a frame, backing off by
    // the kind's knock-back step, for one frame fewer than the kind's timer.
    struct row { const char* kind; const char* hit; std::vector<double> steps; const char* shows; };
    // Each number in `steps` is the change in x over one frame after the hit has landed. For the
    // runner under o_cross, three frames of -10 and then +7 mean that a timer of 4 gives three
    // steps back before the chase resumes at its normal step. Each row ends on a chasing step,
    // because `touched` must read 0 once the row is through.
    const row rows[] = {
        {"zombcut", "bulletplay_niv1", {-5, 4, 4}, "touch"},
        {"runner", "o_cross", {-10, -10, -10, 7}, "touch"},
        {"zomdog", "o_cross", {-10, 9}, "touch"},
        {"zomdog", "bulletplay_niv1", {-10, 9}, "touch"},
        {"coloss", "bulletplay_niv1", {3, 3}, "touch"},  // it flinches but never backs away
        {"exploser", "o_cross", {3}, "touch"},
        {"zero", "o_cross2", {2}, "touch"},
        {"spider1", "bulletplay_niv1", {-5, 4}, "touch"},
        {"spider1", "o_cross2", {-5, 4}, "touch"},
        {"spider_old", "bulletplay_niv1", {4, 4}, "idel"},  // nothing pushes it but player 1's kick
        {"spider_old", "o_cross", {-5, -5, -5, -5, 4}, "idel"},
        {"spider_old", "o_cross2", {4}, "idel"},
        {"playerdead2", "o_cross", {-10, -10, -10, -10, 7}, "idle"},
        {"playerdead1", "o_cross2", {7}, "idle"},
        {"playerdead1", "bulletplay_niv1", {7}, "idle"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.kind) + " " + r.hit);
        arena::room a;
        a.set("wave", 27);  // life enough to outlive the hit
        rt::actor* e = a.make(r.kind, 300, 700);
        // The friend stands 1000 px to the right at the same height, so chase and knock-back both
        // run along x, and the difference in x is the whole step.
        a.make("t_friend", 1300, 700);
        // One frame of chasing comes first, and the strike is then placed at the position the
        // enemy has moved to.
        a.frames(1);
        strike(a, r.hit, e->x, e->y);
        a.frames(1);  // the hit lands in this frame's collisions
        EXPECT_EQ(animation(*e), r.shows);
        for (double step : r.steps) {
            double x0 = e->x;
            a.frames(1);
            EXPECT_NEAR(e->x - x0, step, 1e-9);
        }
        EXPECT_EQ(field(*e, "touched"), 0);
    }
}

TEST_F(kinds, kicks_take_their_life_and_make_them_cry) {
    // Life lost to one kick from each player, and the cry it draws (none where empty).
    struct row { const char* kind; double p1_loss, p2_loss; const char* p1_cry; const char* p2_cry; };
    // A loss of 0 with two empty cries marks a kind that kicks do not hurt, such as spider_old.
    // The two cry columns differ for zombcut and runner, which cry out for player 1's kick and
    // stay silent for player 2's.
    const row rows[] = {
        {"zombcut", 2, 2, "snd_zombtouched", ""},
        {"runner", 2, 2, "snd_zombtouched", ""},
        {"zomdog", 2, 2, "snd_zombtouched", "snd_zombtouched"},
        {"coloss", 2, 2, "snd_zombtouched", "snd_zombtouched"},
        {"exploser", 2, 2, "snd_zombtouched", "snd_zombtouched"},
        {"zero", 2, 2, "snd_zombtouched", "snd_zombtouched"},
        {"spider1", 2, 2, "snd_spidie", "snd_spidie"},
        {"spider_old", 0, 0, "", ""},
        {"spyder", 1, 1, "", ""},
        {"playerdead2", 0, 0, "", ""},
        {"playerdead1", 0, 0, "", ""},
    };
    const char* const cries[] = {"snd_zombtouched", "snd_spidie"};
    for (const row& r : rows) {
        for (int player : {1, 2}) {
            SCOPED_TRACE(std::string(r.kind) + " kicked by player " + std::to_string(player));
            arena::room a;
            rt::actor* e = a.make(r.kind, 300, 300);
            double life = field(*e, "life");
            // The counts are taken after the birth and before the kick, so a sound made at birth
            // cannot pass for the cry that the kick draws.
            std::map<std::string, int> before;
            for (const char* c : cries) before[c] = a.count(c);
            strike(a, player == 1 ? "o_cross" : "o_cross2", 300, 300);
            a.frames(1);
            // The enemy is read through a plain pointer after the frame, so this relies on one
            // whose life has run out standing until its next update. At normal difficulty and wave
            // 0, zombcut goes from 1.4 to -0.6 here and must still exist.
            EXPECT_NEAR(life - field(*e, "life"), player == 1 ? r.p1_loss : r.p2_loss, 1e-9);
            const std::string cry = player == 1 ? r.p1_cry : r.p2_cry;
            // An empty expected cry equals neither name in the list, so both counts must then stay
            // unchanged. When one cry is expected, the other must still not sound.
            for (const char* c : cries) EXPECT_EQ(a.count(c) - before[c], cry == c ? 1 : 0) << c;
        }
    }
}

TEST_F(kinds, what_flames_and_each_zone_do_to_each_kind) {
    // `left`: how many of the hazard's type stand after the frame (a zone spent on the enemy is
    // gone, an electric death leaves a new zone beside the old one).
    struct row { const char* kind; const char* hazard; bool dies; double loss; int left; };
    // `loss` is compared only when the enemy survives, so the 0 in a row that dies says nothing
    // about damage. In `left`, zombcut's electric death gives 2, the old zone and the new one. The
    // spyder's gives 1, since it starts no new zone, and spider_old gives 0, since it uses the
    // zone up.
    const row rows[] = {
        {"zombcut", "explo_zone", true, 0, 1},    {"zombcut", "gaz_zone", true, 0, 1},
        {"zombcut", "electro_zone", true, 0, 2},  {"zombcut", "o_fire", false, 0.15, 1},
        {"runner", "gaz_zone", true, 0, 1},       {"zomdog", "explo_zone", true, 0, 1},
        {"coloss", "gaz_zone", true, 0, 1},       {"coloss", "o_fire", false, 0.15, 1},
        {"exploser", "electro_zone", true, 0, 2},
        {"zero", "explo_zone", true, 0, 1},       {"zero", "gaz_zone", false, 0, 1},
        {"zero", "electro_zone", true, 0, 2},
        {"spider1", "explo_zone", false, 10, 0},  {"spider1", "gaz_zone", true, 0, 1},
        {"spider1", "electro_zone", true, 0, 2},  {"spider1", "o_fire", false, 0.15, 1},
        {"spider_old", "explo_zone", false, 50, 0}, {"spider_old", "gaz_zone", false, 50, 0},
        {"spider_old", "electro_zone", false, 20, 0}, {"spider_old", "o_fire", false, 0.15, 1},
        {"spyder", "explo_zone", true, 0, 1},     {"spyder", "gaz_zone", false, 0, 1},
        {"spyder", "electro_zone", true, 0, 1},   {"spyder", "o_fire", true, 0, 1},
        {"playerdead2", "explo_zone", true, 0, 1}, {"playerdead2", "gaz_zone", false, 0, 1},
        {"playerdead2", "electro_zone", false, 2, 1}, {"playerdead1", "o_fire", false, 0.15, 1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.kind) + " in " + r.hazard);
        arena::room a;
        // A handle is used because many of these rows remove the enemy during the frame. It then
        // tests false, where a plain pointer would dangle.
        rt::handle<> e = a.make(r.kind, 300, 300);
        double life = field(*e.get(), "life");
        // With its speed at 0 the hazard stays on the enemy for the frame. This matters for
        // o_fire, which would otherwise fly; the zones are set the same way for simplicity of the
        // table.
        a.make(r.hazard, 300, 300)->speed = 0;
        a.frames(1);
        EXPECT_EQ(!e, r.dies);
        if (e) {
            EXPECT_NEAR(life - field(*e.get(), "life"), r.loss, 1e-9);
        }
        EXPECT_EQ(a.count(r.hazard), r.left);
    }
}

TEST_F(kinds, the_small_spider_ends_the_charge_and_a_blast_spent_on_a_big_spider_spares_the_rest) {
    {
        arena::room a;
        a.make("spyder", 300, 300);
        a.make("electro_zone", 300, 300);
        a.frames(1);
        EXPECT_EQ(a.count("spyder"), 0);
        // For comparison, six walkers killed by the charge leave 18 elec between them, three for
        // each death, and each of those deaths starts a zone of its own.
        EXPECT_EQ(a.count("elec"), 0) << "the charge ends in it: no sparks, no new zone";
        EXPECT_EQ(a.count("blood"), 3) << "it bleeds red";
    }
    {
        arena::room a;
        rt::actor* big = a.make("spider1", 300, 300);
        // Life is set to 35 so that the blast's 10 leaves a plain 25, well clear of death,
        // whatever the difficulty and wave gave at birth.
        arena::set_field(*big, "life", 35);
        // The walker stands where the blast reaches but is met after the spider.
        rt::handle<> walker = a.make("zomb", 320, 300);
        a.make("explo_zone", 300, 300);
        a.frames(1);
        EXPECT_NEAR(field(*big, "life"), 25, 1e-9);
        EXPECT_EQ(a.count("explo_zone"), 0);
        // A blast that reaches a walker kills it at once, so its survival shows that the blast was
        // removed during the collisions of this same frame and not after them.
        EXPECT_TRUE(walker) << "a removed blast harms no one after the spider";
    }
}

TEST_F(kinds, a_bullet_flies_on_through_a_small_spider) {
    arena::room a;
    a.make("spyder", 370, 300);
    rt::actor* z = a.make("zomb", 440, 300);
    // The bullet goes from 300 to 370, where the small spider stands, and to 440, where the walker
    // stands, so two frames cover both meetings. The walker has no friend to chase and holds its
    // place. It drops from 3.4 to 2.4, which shows the bullet kept its full damage of 1.
    a.make("bulletplay_niv1", 300, 300);  // 70 px a frame to the right
    a.frames(2);
    EXPECT_EQ(a.count("spyder"), 0);
    EXPECT_NEAR(field(*z, "life"), 2.4, 1e-9);
    EXPECT_EQ(a.count("bulletplay_niv1"), 0);
}

TEST_F(kinds, each_kill_pays_by_kind_and_mode) {
    // Survival in the economic mode with player 2, and the story with one player.
    struct pay { double zombkill, money, xp, point, scoresurv; int coins; double spyderk; };
    struct row { const char* kind; pay survival, story; };
    // From zombcut to spider1, money in the survival column is one and a half times the story's,
    // as in 300 against 200 for the runner. The last kinds break that pattern: spider_old adds 500
    // to its 5000, spyder doubles 50 to 100, and the infected companions pay no money and do not
    // count in zombkill.
    const row rows[] = {
        {"zombcut", {1, 150, 50, 100, 1, 1, 0}, {1, 100, 0, 0, 0, 0, 0}},
        {"runner", {1, 300, 250, 500, 1, 1, 0}, {1, 200, 0, 0, 0, 0, 0}},
        {"zomdog", {1, 300, 250, 500, 1, 1, 0}, {1, 200, 0, 0, 0, 0, 0}},
        {"coloss", {1, 750, 500, 1000, 1, 1, 0}, {1, 500, 0, 0, 0, 0, 0}},
        {"exploser", {1, 750, 500, 1000, 1, 1, 0}, {1, 500, 0, 0, 0, 0, 0}},
        {"zero", {1, 1500, 0, 1000, 1, 1, 0}, {1, 1000, 0, 1000, 1, 0, 0}},  // score in the story too
        {"spider1", {1, 1500, 500, 1000, 1, 1, 1}, {1, 1000, 0, 0, 0, 0, 0}},
        {"spider_old", {1, 5500, 2500, 5000, 1, 1, 0}, {1, 5000, 0, 0, 0, 0, 0}},
        {"spyder", {1, 100, 50, 10, 1, 0, 0}, {1, 50, 0, 0, 0, 0, 0}},
        {"playerdead2", {0, 0, 250, 500, 1, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        {"playerdead1", {0, 0, 250, 500, 1, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const row& r : rows) {
        for (bool story : {false, true}) {
            SCOPED_TRACE(std::string(r.kind) + (story ? " in the story" : " in survival"));
            const pay& p = story ? r.story : r.survival;
            arena::room a;
            a.set("story", story ? 1 : 0);
            a.set("multi", story ? 1 : 2);
            a.set("mode", story ? 1 : 4);
            // The counter starts from a known 0, so the value read later is what this one death
            // added. In the table only spider1 raises it, and only in survival.
            a.set("spyderk", 0);
            // Removing the actor directly runs its death with no weapon and no frame in between,
            // so the figures come from the death alone.
            a.make(r.kind, 300, 300)->remove();
            EXPECT_EQ(a.get("zombkill"), p.zombkill);
            EXPECT_EQ(a.get("money"), p.money);
            EXPECT_EQ(a.get("xp"), p.xp);
            EXPECT_EQ(a.get("point"), p.point);
            EXPECT_EQ(a.get("scoresurv"), p.scoresurv);
            EXPECT_EQ(a.count("bonus_coin"), p.coins);
            EXPECT_EQ(a.get("spyderk"), p.spyderk);
        }
    }
}

TEST_F(kinds, each_death_leaves_its_own_remains) {
    const char* const remains[] = {"zomdie", "o_dogdie", "spidie", "snd_zombdie", "snd_spidie", "spyder",
                                   "burp_zone", "berk_zone", "blood", "bloodgre"};
    struct row { const char* kind; std::map<std::string, int> left; };
    const row rows[] = {
        {"zombcut", {{"zomdie", 1}, {"snd_zombdie", 1}}},
        {"runner", {{"zomdie", 1}, {"snd_zombdie", 1}}},
        {"coloss", {{"zomdie", 1}, {"snd_zombdie", 1}}},
        {"zomdog", {{"o_dogdie", 1}, {"snd_zombdie", 1}}},
        {"exploser", {{"zomdie", 1}, {"snd_zombdie", 1}, {"burp_zone", 1}}},
        {"zero", {{"zomdie", 1}, {"snd_zombdie", 1}, {"spyder", 3}}},
        {"spider1", {{"spidie", 1}, {"snd_spidie", 1}, {"spyder", 5}}},
        {"spider_old", {{"blood", 5}, {"berk_zone", 1}}},
        {"spyder", {{"bloodgre", 1}}},
        {"playerdead2", {{"zomdie", 1}, {"snd_zombdie", 1}, {"blood", 5}}},
        {"playerdead1", {{"zomdie", 1}, {"snd_zombdie", 1}, {"blood", 5}}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.kind);
        arena::room a;
        rt::actor* e = a.make(r.kind, 300, 300);
        // Some of these types already exist before the death: spider1 leaves a spidie when it is
        // born, as the births test shows, and must leave one more when it dies. Only the
        // difference is compared.
        std::map<std::string, int> before;
        for (const char* t : remains) before[t] = a.count(t);
        // The birth growl or cry may still be playing and could silence the death sound, so the
        // sounds are stopped just before the removal.
        hush(a);
        e->remove();
        for (const char* t : remains) {
            // The spyder is both a kind under test and something others leave behind. When it dies
            // itself, its own count falls by one, which would read as -1 remains.
            if (t == std::string(r.kind)) continue;  // the one that died
            auto it = r.left.find(t);
            EXPECT_EQ(a.count(t) - before[t], it == r.left.end() ? 0 : it->second) << t;
        }
        for (rt::actor* s : a.all("spyder")) EXPECT_EQ(s->x, 300);
    }
    // At medium detail an infected companion sheds 3 droplets, the small spider its one all the same.
    for (const char* kind : {"playerdead2", "spyder"}) {
        arena::room a;
        a.set("details", 0);
        a.make(kind, 300, 300)->remove();
        // The two blood types are added together because the companion sheds blood and the small
        // spider bloodgre, so one check serves both.
        EXPECT_EQ(a.count("blood") + a.count("bloodgre"), std::string(kind) == "spyder" ? 1 : 3) << kind;
    }
}

TEST_F(kinds, births_growl_cry_or_splat_under_one_cap) {
    struct sounds { int growls, cries, splats; };
    // `quiet` is what a birth adds in a room with no growls, `at_cap` what it adds when ten growl
    // actors already stand. The spider1 splat obeys the same cap as the growls, while zero loses
    // its growl but keeps its cry.
    struct row { const char* kind; sounds quiet, at_cap; };
    const row rows[] = {
        {"zombcut", {1, 0, 0}, {0, 0, 0}},   {"runner", {1, 0, 0}, {0, 0, 0}},
        {"coloss", {1, 0, 0}, {0, 0, 0}},    {"exploser", {1, 0, 0}, {0, 0, 0}},
        {"zomdog", {0, 0, 0}, {0, 0, 0}},    {"zero", {1, 1, 0}, {0, 1, 0}},  // its birth cry is never held back
        {"spider1", {0, 0, 1}, {0, 0, 0}},   {"spider_old", {0, 0, 0}, {0, 0, 0}},
        {"spyder", {0, 0, 0}, {0, 0, 0}},    {"playerdead2", {0, 0, 0}, {0, 0, 0}},
    };
    for (const row& r : rows) {
        for (bool cap : {false, true}) {
            SCOPED_TRACE(std::string(r.kind) + (cap ? " at the cap" : ""));
            arena::room a;
            if (cap) {
                for (int i = 0; i < 10; ++i) {
                    // Stopping the sound lets the next growl be created without removing the
                    // earlier growl actors, which is how ten can stand together.
                    hush(a);
                    a.make("snd_zombcre", 100, 100);
                }
                // Without all ten in place the cap would not be reached and the expectations below
                // would mean nothing, so the test stops here if the setup fails.
                ASSERT_EQ(a.count("snd_zombcre"), 10);
            }
            hush(a);
            int growls = a.count("snd_zombcre");
            a.make(r.kind, 300, 300);
            const sounds& s = cap ? r.at_cap : r.quiet;
            EXPECT_EQ(a.count("snd_zombcre") - growls, s.growls);
            EXPECT_EQ(a.count("snd_zeroborn"), s.cries);
            EXPECT_EQ(a.count("spidie"), s.splats);
        }
    }
}

TEST_F(kinds, each_kind_attacks_within_its_own_close_distance) {
    // The friend stands at the given box gap; the enemy's step is held at 0 so the gap holds.
    struct row { const char* kind; double gap; const char* shows; };
    // Pairs of rows close in on each limit. Zombcut kicks at 29 and not at 30, so its distance
    // must be strictly under 30; the runner's limit lies between 9 and 9.5.
    const row rows[] = {
        {"zombcut", 29, "kick"},     {"zombcut", 30, "idle"},
        {"runner", 9, "kick"},       {"runner", 9.5, "idle"},  // only at close quarters
        {"zomdog", 20, "kick"},      {"coloss", 29, "kick"},   {"zero", 31, "idle"},
        {"exploser", 29, "explo"},   {"exploser", 31, "idle"},
        {"spider1", 29, "attack"},   {"spider1", 31, "idel"},
        {"spider_old", 29, "attack"}, {"spider_old", 31, "idel"},
        {"playerdead2", 0, "idle"},  // always idle
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.kind) + " at " + std::to_string(r.gap));
        arena::room a;
        rt::actor* e = a.make(r.kind, 300, 300);
        arena::set_field(*e, "spd", 0);
        rt::actor* f = a.make("t_friend", 600, 300);
        // Both stand at the same height, so moving the friend left by the surplus gives the wanted
        // gap exactly. With boxes as wide as the walker's and the friend's, the gap starts at 300
        // - 18 - 8 = 274, and a wanted 29 moves the friend 245 px.
        f->x -= rt::world::gap(*e, *f) - r.gap;
        ASSERT_NEAR(rt::world::gap(*e, *f), r.gap, 1e-9);
        a.frames(2);
        EXPECT_EQ(animation(*e), r.shows);
    }
    // The dog blends between running and biting over half a second, both ways.
    const rt::skeleton_data& dog = rt::assets::global().skeleton(rt::skeleton_id("zomdog"));
    // Mix times are counted in frames and belong to one direction, so each way is checked by
    // itself.
    EXPECT_EQ(dog.mix_time("idle", "kick"), 15);
    EXPECT_EQ(dog.mix_time("kick", "idle"), 15);
}

// ---------------------------------------------------------------- the exploding zombie

TEST_F(kinds, an_exploding_zombie_primes_close_by_stands_and_bursts_25_frames_later) {
    for (bool pause : {false, true}) {
        SCOPED_TRACE(pause ? "paused once primed" : "unpaused");
        arena::room a;
        rt::actor* e = a.make("exploser", 300, 300);
        rt::actor* f = a.make("t_friend", 400, 300);
        int frames = 0;
        // At 3 px a frame the 100 px between the two are covered in under 34 frames, so the limit
        // of 100 just stops the loop if the zombie never primes.
        while (field(*e, "explose") == 0 && frames < 100) {
            a.frames(1);
            ++frames;
        }
        ASSERT_EQ(field(*e, "explose"), 1);
        EXPECT_LT(rt::world::gap(*e, *f), 30);
        EXPECT_EQ(animation(*e), "explo");
        const double x = e->x, dir = field(*e, "dir");
        // It stands where it primed, still turning to face its target.
        f->y += 40;
        if (pause) a.make("o_pause", 0, 0);
        // After 24 frames it must still stand, and the single frame that follows must end it. Both
        // runs share these numbers, so the fuse burns on through the pause.
        a.frames(24);
        ASSERT_EQ(a.count("exploser"), 1);
        EXPECT_EQ(e->x, x);
        if (!pause) {
            EXPECT_NE(field(*e, "dir"), dir);
            EXPECT_EQ(field(*e, "spd"), 0);
        }
        a.frames(1);
        EXPECT_EQ(a.count("exploser"), 0);
        EXPECT_EQ(a.count("burp_zone"), 1);
        // Its own burst pays like a kill, although no player has struck it.
        EXPECT_EQ(a.get("money"), 500);
    }
}

TEST_F(kinds, with_no_one_to_chase_an_exploding_zombie_never_primes) {
    arena::room a;
    rt::actor* e = a.make("exploser", 300, 300);
    a.frames(60);
    EXPECT_EQ(field(*e, "explose"), 0);
    EXPECT_EQ(animation(*e), "idle");
}

// ---------------------------------------------------------------- the giant spider

TEST_F(kinds, the_giant_spider_walks_through_wall_blocks_and_steps_around_unit_walls) {
    struct row { const char* block; bool straight; };
    for (const row& r : {row{"wall", true}, row{"unit_wall", false}}) {
        SCOPED_TRACE(r.block);
        std::vector<rt::placed_actor> blocks;
        // The six blocks sit 32 px apart from x 404 to 564, across the straight line at x 500 that
        // joins the spider to its friend.
        for (int i = 0; i < 6; ++i) blocks.push_back({r.block, 404.0 + 32 * i, 700});
        arena::room a(blocks);
        rt::actor* s = a.make("spider_old", 500, 1000);
        rt::actor* f = a.make("t_friend", 500, 300);
        rt::type_id block = arena::type(r.block);
        bool overlapped = false, left_the_line = false;
        // At 4 px a frame, 300 frames allow 1200 px of walking for a distance of 700, which leaves
        // room for the detour around the unit walls.
        for (int i = 0; i < 300 && rt::world::gap(*s, *f) > 0; ++i) {
            a.frames(1);
            overlapped = overlapped || a.w().would_overlap(*s, s->x, s->y, block);
            // The friend shares the spider's x, so an unhindered walk never changes x and the
            // exact comparison with 500 holds.
            left_the_line = left_the_line || s->x != 500;
        }
        EXPECT_EQ(rt::world::gap(*s, *f), 0) << "it reaches its target";
        EXPECT_EQ(overlapped, r.straight) << "no wall block pushes it out";
        EXPECT_EQ(left_the_line, !r.straight);
    }
}

TEST_F(kinds, the_giant_spider_is_drawn_anywhere_over_its_shadow) {
    arena::room a;
    a.make("spider_old", 1440, 1440);  // far outside the view
    a.frames(1);
    std::set<int> shadow_parts;
    for (const char* p : {"spider_old_shadow_leg", "spider_old_shadow_body", "spider_old_shadow_abdomen",
                          "spider_old_shadow_head"})
        shadow_parts.insert(rt::sprite_id(p));
    int shadows = 0, body = 0, shadow_after_body = 0;
    for (const auto& c : a.w().lists().world) {
        const auto* s = std::get_if<rt::cmd_sprite>(&c);
        if (!s) continue;
        // Sprites are sorted by id, and one leg sprite serves all eight legs, so four ids cover
        // eleven shadow draws. Anything else counts as body, so the room must draw no other sprite
        // in this list.
        if (shadow_parts.count(s->sprite)) {
            ++shadows;
            EXPECT_EQ(s->col, rt::c_black);
            EXPECT_NEAR(s->alpha, 0.3, 1e-9);
            // This counts shadow parts that come after the first body part. It must stay 0,
            // because commands later in the list are painted over earlier ones and a late shadow
            // would darken the spider itself.
            if (body) ++shadow_after_body;
        } else {
            ++body;
        }
    }
    EXPECT_EQ(shadows, 11);  // eight legs, abdomen, body and head
    EXPECT_EQ(body, 11);
    EXPECT_EQ(shadow_after_body, 0);
}

TEST_F(kinds, the_giant_spider_dies_with_one_of_four_groans_at_its_own_gain) {
    const std::map<std::string, double> gains{{"deg1", 0.2}, {"deg2", 0.2}, {"deg3", 0.4}, {"deg4", 0.2}};
    std::set<std::string> heard;
    for (int draw = 0; draw < 40; ++draw) {
        arena::room a;
        // Throwing away a different number of random values in each room moves the death's pick to
        // another point in the sequence, so the forty rooms can reach all four groans.
        for (int i = 0; i < draw; ++i) a.w().rng().unit();
        a.make("spider_old", 300, 300)->remove();
        int playing = 0;
        for (const auto& [name, gain] : gains) {
            int id = rt::sound_id(name);
            if (!a.w().sound().is_playing(id)) continue;
            ++playing;
            heard.insert(name);
            EXPECT_NEAR(a.w().sound().gain(id), gain, 1e-9) << name;
        }
        EXPECT_EQ(playing, 1);
    }
    EXPECT_EQ(heard.size(), 4u);

    // A groan already playing is not started again; the rest of the death goes on.
    arena::room a;
    for (const auto& [name, gain] : gains) a.w().sound().play(rt::sound_id(name), 5, false);
    a.make("spider_old", 300, 300)->remove();
    // The groans were started at gain 1, while a death sets 0.2 or 0.4. A gain still at 1
    // therefore shows that the death left the playing sound alone.
    for (const auto& [name, gain] : gains) EXPECT_EQ(a.w().sound().gain(rt::sound_id(name)), 1) << name;
    EXPECT_EQ(a.get("money"), 5000);
    EXPECT_EQ(a.count("berk_zone"), 1);
}

// ---------------------------------------------------------------- the small spider and companions

TEST_F(kinds, a_small_spider_dies_on_reaching_its_target) {
    arena::room a;
    rt::handle<> s = a.make("spyder", 300, 300);
    a.make("t_friend", 400, 340);
    double dir = 0, angle = 0;
    for (int i = 0; i < 40 && s; ++i) {
        // Direction and angle are read before each frame, since the spider may be gone after it.
        // The values kept are those from the last moment it stood, and both belong to the same
        // moment. About 108 px at 6 a frame takes some 18 frames, well inside the limit of 40.
        dir = field(*s.get(), "dir");
        angle = s->image_angle;
        a.frames(1);
    }
    EXPECT_FALSE(s);
    EXPECT_NEAR(angle, dir - 90, 1e-9) << "turned like the figures";
    EXPECT_EQ(a.get("money"), 50);
    EXPECT_EQ(a.get("point"), 10);
    EXPECT_EQ(a.count("bloodgre"), 1);
}

TEST_F(kinds, small_spiders_and_infected_companions_end_after_3000_frames_through_a_pause) {
    struct row { const char* kind; double money, xp; };
    for (const row& r : {row{"spyder", 50, 50}, row{"playerdead2", 0, 250}, row{"playerdead1", 0, 250}}) {
        SCOPED_TRACE(r.kind);
        arena::room a;
        a.make(r.kind, 300, 300);  // alone: nothing to reach
        a.frames(1000);
        a.make("o_pause", 0, 0);
        // The 1000 frames before the pause and 1999 within it make 2999, so the enemy must still
        // stand here and go in the next frame. If the pause held the count, it would outlive the
        // test.
        a.frames(1999);
        EXPECT_EQ(a.count(r.kind), 1);
        a.frames(1);
        EXPECT_EQ(a.count(r.kind), 0);
        EXPECT_EQ(a.get("money"), r.money);
        // An end by age still pays its xp: 50 and 250 are the survival figures from the table of
        // kills.
        EXPECT_EQ(a.get("xp"), r.xp);
    }
}

TEST_F(kinds, an_infected_companion_burns_in_an_electric_zone_frame_after_frame) {
    arena::room a;
    rt::actor* c = a.make("playerdead2", 300, 300);
    a.make("electro_zone", 300, 300);
    a.frames(3);
    // A companion is born with 5 life and loses 2 in each of three frames, which gives -1. It
    // sheds 3 droplets a time, hence the 9 below, and falls in the update after its life has run
    // out.
    EXPECT_NEAR(field(*c, "life"), -1, 1e-9);
    EXPECT_EQ(a.count("playerdead2"), 1);
    EXPECT_EQ(a.count("blood"), 9);
    a.frames(1);
    EXPECT_EQ(a.count("playerdead2"), 0);
    EXPECT_EQ(a.count("electro_zone"), 1) << "the zone stays and starts no other";
    EXPECT_EQ(a.get("money"), 0);
    EXPECT_EQ(a.get("zombkill"), 0);
}

TEST_F(kinds, infected_companions_wear_their_own_head_every_frame_even_paused) {
    for (const char* kind : {"playerdead2", "playerdead1"}) {
        SCOPED_TRACE(kind);
        arena::room a;
        rt::actor* c = a.make(kind, 300, 300);
        const int head = rt::sprite_id(std::string("spr_") + kind + "_head");
        // The check looks at the pose that would be drawn, not at the slot's setting, so it shows
        // whether the head is really on the figure.
        auto wears_head = [&] {
            for (const auto& p : c->skeleton()->pose())
                if (p.sprite == head) return true;
            return false;
        };
        EXPECT_TRUE(wears_head());
        a.make("o_pause", 0, 0);
        // Taking the head off by hand during the pause proves that the next frame puts it back;
        // otherwise the head from birth would satisfy the last check by itself.
        c->skeleton()->clear_slot_attachment("headz");
        EXPECT_FALSE(wears_head());
        a.frames(1);
        EXPECT_TRUE(wears_head());
    }
}
