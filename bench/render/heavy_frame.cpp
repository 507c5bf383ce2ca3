#include "render/heavy_frame.hpp"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "core/game_logic.hpp"
#include "runtime/registry.hpp"
#include "units/ia_2.hpp"
#include "units/solo.hpp"
#include "units/solo2.hpp"
#include "waves/turrets.hpp"
#include "waves/zomb_gen.hpp"

namespace bench {

namespace {

template <class Info>
std::shared_ptr<const nlohmann::json> read_again(const Info& i) {
    if (!i.recipe) return nullptr;
    return std::make_shared<const nlohmann::json>(nlohmann::json::parse(i.recipe->dump()));
}

// One turret of each kind on the forest's three pads, their rounds topped up so they never wear
// out. Each keeps a walker in its reach, brought in from the crowd, so all three fire whenever
// they are ready: the turrets' heaviest share of a frame.
struct turrets {
    std::vector<rt::handle<waves::turret>> built;

    void set_up(rt::world& w) {
        const char* kinds[] = {"tower_pomp", "tower_ia", "tower_fire"};
        std::size_t i = 0;
        for (rt::actor* pad : w.each(rt::registry::global().find("turret_zone")))
            if (i < std::size(kinds))
                built.emplace_back(static_cast<waves::turret*>(w.create(rt::registry::global().find(kinds[i++]), pad->x, pad->y)));
    }
    void keep(rt::world& w, rt::type_id walker) {
        for (auto& t : built) {
            if (!t) continue;
            t->life = t->kind().rounds;
            if (w.gap_to(*t.get(), walker) < waves::turret::fire_reach - 50) continue;
            if (rt::actor* z = w.nearest(walker, t->x, t->y)) {
                const double a = w.rng().below(360), d = w.rng().range(90, 160);
                z->x = t->x + rt::lengthdir_x(d, a);
                z->y = t->y + rt::lengthdir_y(d, a);
            }
        }
    }
};

// What the frame holds; each piece keeps itself up before every frame.
struct heavy_frame {
    turrets nest;
    rt::type_id monster = rt::registry::global().find("o_monster");
    rt::type_id walker = rt::registry::global().find("zomb");
    rt::type_id countdown = rt::registry::global().find("next_wave_in");
    party beside;
    const char* room = "area_forest";
    mood look = mood::storm;

    void set_up(rt::world& w) {
        // The party spawn reads the number of players as the forest opens.
        core::controller(w)->multi = beside == party::player_2 ? 2 : 1;
        if (look != mood::plain) core::controller(w)->wave = 10;
        w.change_room_now(room);
        set_mood(w);
        // Player 1 on the first gamepad with weapon 10, the trigger held; player 2 likewise on
        // the second (its weapon 10 fires two bullets a round).
        auto& in = w.input();
        in.pad_connect(0, true, 1);
        in.pad_connect(1, true, 2);
        core::controller(w)->control = 2;
        units::solo* p = w.one<units::solo>();
        p->control = 2;
        p->wap = 10;
        in.pad_button_event(0, rt::pad_button::rt, true, 1);
        if (units::solo2* p2 = w.one<units::solo2>()) {
            p2->wap = 10;
            in.pad_button_event(1, rt::pad_button::rt, true, 1);
        }
        nest.set_up(w);
    }

    void set_mood(rt::world& w) {
        const rt::registry& r = rt::registry::global();
        const rt::type_id engines[] = {r.find("o_light_engine_final"), r.find("o_light_engine_old")};
        if (look == mood::plain) {
            for (rt::type_id e : engines) w.for_each(e, [](rt::actor& a) { a.remove(); });
            return;
        }
        if (w.count(engines[0]) + w.count(engines[1]) == 0) w.create(engines[0], 0, 0);
        if (look == mood::storm) {
            w.create(r.find("o_rain_gen_temp"), 0, 0);
            w.create(r.find("old_school_fx_sav"), 0, 0);
        }
    }

    // A player's right stick toward the enemy nearest to it.
    void aim(rt::world& w, const rt::actor& p, int pad) {
        if (rt::actor* z = w.nearest(monster, p.x, p.y)) {
            double len = std::max(1.0, rt::point_distance(p.x, p.y, z->x, z->y));
            w.input().pad_axis_event(pad, rt::pad_axis::rx, (z->x - p.x) / len);
            w.input().pad_axis_event(pad, rt::pad_axis::ry, (z->y - p.y) / len);
        }
    }

    void keep(rt::world& w) {
        units::solo* p = w.one<units::solo>();
        if (!p) return;
        p->kit.wapb[9] = 999;  // the rifle never runs dry
        p->kit.life = 100;     // nor does player 1 fall
        // Nor its partner.
        if (units::solo2* p2 = w.one<units::solo2>()) {
            p2->kit.wapb[9] = 999;
            p2->kit.life = 100;
            aim(w, *p2, 1);
        }
        if (units::IA_2* mate = w.one<units::IA_2>()) mate->life = 100;
        nest.keep(w, walker);
        // The fight never pauses for a countdown, so the darkness stays at its wave level.
        if (look != mood::plain) w.for_each(countdown, [](rt::actor& c) { c.remove(); });
        // The cap, filled from a ring around the view's edge so the crowd walks into the fire; a
        // walker that gets through goes back to the ring, or the crowd would pile up on player 1
        // out of the bullets' way.
        rt::random& r = w.rng();
        auto to_ring = [&](double& x, double& y) {
            double a = r.below(360), d = r.range(420, 640);
            x = std::clamp(p->x + rt::lengthdir_x(d, a), 60.0, w.room_width() - 60);
            y = std::clamp(p->y + rt::lengthdir_y(d, a), 60.0, w.room_height() - 60);
        };
        const rt::actor* p2 = w.one<units::solo2>();
        w.for_each(walker, [&](rt::actor& z) {
            if (rt::point_distance(z.x, z.y, p->x, p->y) < 40 ||
                (p2 && rt::point_distance(z.x, z.y, p2->x, p2->y) < 40))
                to_ring(z.x, z.y);
        });
        while (w.count(monster) < waves::enemy_cap) {
            double x = 0, y = 0;
            to_ring(x, y);
            w.create(walker, x, y);
        }
        aim(w, *p, 0);
    }
};

}  // namespace

void repeat_content(rt::assets& cat, int times) {
    const std::vector<rt::sprite_info> sprites = cat.sprites();
    const std::vector<rt::sound_info> sounds = cat.sounds();
    for (int k = 2; k <= times; ++k) {
        const std::string tag = "~" + std::to_string(k);
        for (rt::sprite_info s : sprites) {
            s.name += tag;
            s.recipe = read_again(s);
            cat.add_sprite(std::move(s));
        }
        for (rt::sound_info s : sounds) {
            s.name += tag;
            s.recipe = read_again(s);
            cat.add_sound(std::move(s));
        }
    }
}

void stage_heavy_frame(rt::world& w, party beside, const char* room, mood look) {
    auto frame = std::make_shared<heavy_frame>();
    frame->beside = beside;
    frame->room = room;
    frame->look = look;
    frame->set_up(w);
    w.before_input = [frame](rt::world& wd) { frame->keep(wd); };
}

}  // namespace bench
