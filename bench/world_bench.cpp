// The heaviest fight the enemies make: the 40-enemy cap chasing two friendly units around walls,
// under a steady rain of bullets, flames, kicks and explosions, with blood and particles at high
// detail. Fallen walkers are replaced at the edges, so the cap holds every frame. In the second
// case player 1 itself stands unarmed among the walls as one of the two, with the text table its
// screens read: wounded by the crowd and the blasts, bleeding, shaking and drawing its HUD, its
// life topped up as a market would. `wounded` is the share of frames in which it was hurt. The
// third case fills the cap with every kind the waves and deaths bring, in the shares of a late
// wave: heavies, exploding zombies that prime and burst, tough zombies and big spiders that let
// small spiders loose, and infected companions.
#include <benchmark/benchmark.h>

#include <cmath>
#include <iterator>

#include "core/game_logic.hpp"
#include "runtime/assets.hpp"
#include "support/test_world.hpp"
#include "units/solo.hpp"

namespace {

rt::type_id id_of(const char* n) { return rt::registry::global().find(n); }

// A friendly unit circling the room's centre.
struct b_friend : rt::actor {
    double phase = 0;
    b_friend() { set_sprite(rt::sprite_id("t_box16")); }
    void on_step() override {
        phase += 0.01;
        x = 750 + 350 * std::cos(phase + xstart);
        y = 750 + 350 * std::sin(phase + xstart);
    }
};

// The kinds that refill the cap in the mixed case, a late wave's shares by repetition.
const char* const mixed_kinds[] = {"zomb",   "zomb",   "zomb",   "zombcut", "runner",   "zomdog",     "coloss",
                                   "coloss", "exploser", "zero", "zero",    "spider1",  "playerdead2"};
bool mixed = false;

// Fires at the enemies, keeps their number at the cap and sets off a blast now and then.
struct b_director : rt::actor {
    int frame = 0;
    void on_step() override {
        ++frame;
        rt::world& wd = w();
        rt::random& r = wd.rng();
        rt::type_id zomb = id_of(mixed ? "o_monster" : "zomb");
        units::solo* p1 = wd.one<units::solo>();
        if (p1) p1->kit.life = 100;
        while (wd.count(zomb) < 40) {
            double edge = r.below(4 * 1400);
            double px = edge < 2800 ? 50 + std::fmod(edge, 1400) : (edge < 4200 ? 50 : 1450);
            double py = edge < 1400 ? 50 : (edge < 2800 ? 1450 : 50 + std::fmod(edge, 1400));
            const char* kind = mixed ? mixed_kinds[r.irange(0, std::size(mixed_kinds) - 1)] : "zomb";
            wd.create(id_of(kind), px, py);
        }
        wd.for_each(id_of("unit_par"), [&](rt::actor& f) {
            // Player 1 stands unarmed and the stand-in fires for both, so the crowd reaches it.
            if (&f == p1) return;
            rt::actor* z = wd.nearest(zomb, f.x, f.y);
            if (!z) return;
            double aim = rt::point_direction(f.x, f.y, z->x, z->y);
            const int volley = p1 ? 10 : 5;
            for (int i = 0; i < volley; ++i) {
                rt::actor* b = wd.create(id_of("bulletplay_niv1"), f.x, f.y);
                b->direction = aim + r.range(-3, 3);
            }
            if (frame % 3 == 0) wd.create(id_of("o_fire"), f.x, f.y)->direction = aim;
            if (frame % 10 == 0) wd.create(id_of("o_cross"), z->x, z->y);
        });
        if (frame % 15 == 0)
            if (rt::actor* z = wd.nearest(zomb, r.below(1500), r.below(1500)))
                wd.create(id_of(frame % 45 == 0 ? "electro_zone" : "explo_zone"), z->x, z->y);
    }
};

std::vector<rt::placed_actor> layout(bool with_player_1) {
    std::vector<rt::placed_actor> p{{"game_logic"}, {"b_director"}};
    if (with_player_1) p.push_back({"txt_loca"});
    for (int i = 0; i < 47; ++i) {
        p.push_back({"wall", i * 32.0, 0});
        p.push_back({"wall", i * 32.0, 1468});
        p.push_back({"wall", 0, i * 32.0});
        p.push_back({"wall", 1468, i * 32.0});
    }
    for (int b = 0; b < 12; ++b)
        for (int k = 0; k < 6; ++k) p.push_back({"wall", 200.0 + (b % 4) * 300 + k * 32, 300.0 + (b / 4) * 400});
    if (with_player_1) p.push_back({"solo", 750, 760});  // between two rows of blocks
    else p.push_back({"b_friend", 0, 750});
    p.push_back({"b_friend", 3, 750});
    return p;
}

void bm_fight_at_the_cap(benchmark::State& state) {
    support::add_test_assets();
    support::register_type<b_friend>("b_friend", {"unit_par"});
    support::register_type<b_director>("b_director");
    const bool with_player_1 = state.range(0) >= 1;
    mixed = state.range(0) == 2;
    rt::room_data room = support::room(with_player_1 ? "b_fight_p1" : "b_fight", 1500, 1500, layout(with_player_1));
    room.view.follow = "b_friend";
    support::sandbox s({room});
    s.w().start();
    core::controller(s.w())->details = 1;
    for (int i = 0; i < 120; ++i) s.w().frame();  // into the steady state
    std::size_t actors = 0, particles = 0, wounded = 0;
    for (auto _ : state) {
        s.w().frame();
        actors += s.w().all().size();
        particles += static_cast<std::size_t>(s.w().fx().total());
        if (units::solo* p1 = s.w().one<units::solo>(); p1 && p1->kit.life < 100) ++wounded;
    }
    double n = static_cast<double>(state.iterations());
    state.counters["actors"] = static_cast<double>(actors) / n;
    state.counters["particles"] = static_cast<double>(particles) / n;
    state.counters["enemies"] = s.w().count(id_of("o_monster"));
    if (with_player_1) state.counters["wounded"] = static_cast<double>(wounded) / n;
}
// 0: two stand-ins among walkers; 1: player 1 among walkers; 2: player 1 among every kind.
BENCHMARK(bm_fight_at_the_cap)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
