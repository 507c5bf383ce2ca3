#include "world/shockwaves.hpp"

#include <array>
#include <string>

#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "world/effects.hpp"
#include "world/links.hpp"

namespace world_types {

namespace {
const rt::sprite_ref s_ring{"pt_ring"};
const rt::sprite_ref s_debris{"spr_debris"};
const rt::sprite_ref s_fireball{"spr_fireball"};
const rt::sprite_ref s_gas_puff{"spr_gaspuff"};

const rt::type_ref t_o_zonebomb{"o_zonebomb"};
const rt::type_ref t_exploart{"exploart"};
const rt::type_ref t_object32{"object32"};
const soft_type t_cam_choc{"cam_choc"};

constexpr rt::colour c_red = 255, c_orange = 4227327, c_grey = 8421504;

rt::particle_type ring(double alpha, double life_min, double life_max) {
    rt::particle_type t;
    t.sprite = s_ring.id();
    t.size_min = t.size_max = 0;
    t.size_incr = 1;
    t.dir_min = 0;
    t.dir_max = 360;
    t.alpha_start = alpha;
    t.alpha_end = 0;
    t.life_min = life_min;
    t.life_max = life_max;
    return t;
}

rt::particle_type describe(burst_particle kind) {
    switch (kind) {
    case burst_particle::ring: return ring(0.4, 15, 20);
    case burst_particle::faint_ring: return ring(0.2, 15, 20);
    case burst_particle::short_ring: return ring(0.3, 8, 12);
    case burst_particle::debris: {
        rt::particle_type t;
        t.sprite = s_debris.id();
        t.speed_min = 20;
        t.speed_max = 24;
        t.dir_min = 0;
        t.dir_max = 360;
        t.orient_relative = true;
        t.alpha_start = 0.3;
        t.alpha_end = 0;
        t.additive = true;
        t.life_min = 15;
        t.life_max = 25;
        return t;
    }
    case burst_particle::fireball: {
        rt::particle_type t;
        t.sprite = s_fireball.id();
        t.random_frame = true;
        t.size_min = 1;
        t.size_max = 3;
        t.speed_min = 3;
        t.speed_max = 6;
        t.dir_min = 0;
        t.dir_max = 360;
        t.colours[0] = c_red;
        t.colours[1] = c_orange;
        t.colours[2] = c_grey;
        t.colour_count = 3;
        t.alpha_start = 1;
        t.alpha_end = 0.12;
        t.additive = true;
        t.life_min = 5;
        t.life_max = 15;
        t.gravity = 0.04;
        t.gravity_dir = 0;
        return t;
    }
    case burst_particle::gas_puff: {
        rt::particle_type t;
        t.sprite = s_gas_puff.id();
        t.size_min = 0.5;
        t.size_max = 1;
        t.speed_min = 1;
        t.speed_max = 3;
        t.dir_min = 0;
        t.dir_max = 360;
        t.alpha_start = 0.8;
        t.alpha_end = 0.1;
        t.life_min = 30;
        t.life_max = 80;
        t.gravity = 0.04;
        t.gravity_dir = 0;
        return t;
    }
    }
    return {};
}

// The bursts' particle types and the one system they fly in, made again when the runtime has
// dropped them (a program restart), and emptied when a burst goes off in a new room, so no
// particle of a room flies on in the next.
struct burst_fx {
    const rt::world* owner = nullptr;
    int system = -1;
    std::array<int, 6> types{};
    const rt::room_data* room = nullptr;
};

burst_fx& fx_for(rt::world& w) {
    static burst_fx fx;
    rt::particles& p = w.fx();
    if (fx.owner != &w || !p.system_exists(fx.system)) {
        fx.owner = &w;
        fx.system = p.add_system(depth::burst_particles);
        for (int k = 0; k < static_cast<int>(fx.types.size()); ++k)
            fx.types[static_cast<std::size_t>(k)] = p.add_type(describe(static_cast<burst_particle>(k)));
        fx.room = &w.room();
    }
    if (fx.room != &w.room()) {
        p.clear_system(fx.system);
        fx.room = &w.room();
    }
    return fx;
}
}  // namespace

void emit(rt::world& w, burst_particle kind, double x, double y, int count) {
    burst_fx& fx = fx_for(w);
    int type = fx.types[static_cast<std::size_t>(kind)];
    rt::particles& p = w.fx();
    switch (kind) {
    case burst_particle::debris:
        p.burst(fx.system, type, rt::emitter_shape::ellipse, x - 1, y - 1, x + 1, y + 1, count);
        break;
    case burst_particle::fireball:
    case burst_particle::gas_puff:
        // Along the diagonal from 8 px up-left to 8 px down-right of the spot.
        p.burst(fx.system, type, rt::emitter_shape::line, x - 8, y - 8, x + 8, y + 8, count);
        break;
    default:
        p.burst_at(fx.system, type, x, y, count);
        break;
    }
}

void burst::start() { set_timer(0, 10); }

void burst::on_timer(int index) {
    if (index == 0) remove();
}

void shockwave::on_create() {
    start();
    create(t_o_zonebomb, x, y);
    create(t_exploart, x, y);
    create(t_object32, x, y);
    emit(w(), burst_particle::ring, x, y, 1);
    emit(w(), burst_particle::debris, x, y, 5);
}

void onde_helico::on_create() {
    start();
    emit(w(), burst_particle::faint_ring, x, y, 1);
}

void shockcar::on_create() {
    start();
    create(t_o_zonebomb, x, y);
    create_if_known(w(), t_cam_choc, x, y);
    emit(w(), burst_particle::ring, x, y, 1);
    emit(w(), burst_particle::fireball, x, y, 5);
    emit(w(), burst_particle::debris, x, y, 5);
}

void shockwave_gaz::on_create() {
    start();
    emit(w(), burst_particle::short_ring, x, y, 1);
    emit(w(), burst_particle::gas_puff, x, y, 20);
}

}  // namespace world_types
