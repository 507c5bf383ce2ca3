/*
 * Turns each burst into short-lived actors and particles. A burst's on_create arms its end timer
 * through start(), creates any zone, flash, mark or shake it needs, and calls emit() for the
 * particles. emit() finds the shared particle system through fx_for(), which builds it from the
 * table on first use, and picks an emitter shape by kind. The particles belong to that system and
 * not to the burst, which is why they outlast it.
 */
#include "world/shockwaves.hpp"

#include <array>
#include <string>

#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "world/effects.hpp"
#include "world/links.hpp"

namespace world {

namespace {
const rt::sprite_ref s_ring{"pt_ring"};
const rt::sprite_ref s_debris{"spr_debris"};
const rt::sprite_ref s_fireball{"spr_fireball"};
const rt::sprite_ref s_gas_puff{"spr_gaspuff"};

const rt::type_ref t_o_zonebomb{"o_zonebomb"};
const rt::type_ref t_exploart{"exploart"};
const rt::type_ref t_object32{"object32"};
const rt::type_ref t_cam_choc{"cam_choc"};

// Red sits in the lowest byte: 4227327 is 64 * 65536 + 128 * 256 + 255, so red 255, green 128,
// blue 64.
constexpr rt::colour c_red = 255, c_orange = 4227327, c_grey = 8421504;

// The bursts' particle table, one row per kind, in the order of `burst_particle`: sizes are in
// multiples of the shape's own size, speeds in px per frame, lives in frames.
struct particle_row {
    const rt::sprite_ref* sprite;
    bool random_frame;
    double size_min, size_max, size_incr;
    double speed_min, speed_max;
    bool along_motion;
    std::array<rt::colour, 3> colours;
    int colour_count;
    double alpha_start, alpha_end;
    bool additive;
    double life_min, life_max;
    double gravity;  // toward 0 degrees
};
// A row's position is its key: describe() and fx_for() index by the enum's value. A new kind needs
// its row at the same place in both lists, or every later kind takes the wrong look.
const particle_row particle_table[] = {
    // sprite       random  size          speed    along  colours                     alpha      add    life    grav
    {&s_ring,       false, 0, 0, 1,      0, 0,    false, {rt::c_white},            1, 0.4, 0,    false, 15, 20, 0},
    {&s_ring,       false, 0, 0, 1,      0, 0,    false, {rt::c_white},            1, 0.2, 0,    false, 15, 20, 0},
    {&s_ring,       false, 0, 0, 1,      0, 0,    false, {rt::c_white},            1, 0.3, 0,    false, 8, 12, 0},
    {&s_debris,     false, 1, 1, 0,      20, 24,  true,  {rt::c_white},            1, 0.3, 0,    true,  15, 25, 0},
    {&s_fireball,   true,  1, 3, 0,      3, 6,    false, {c_red, c_orange, c_grey}, 3, 1, 0.12,  true,  5, 15, 0.04},
    {&s_gas_puff,   false, 0.5, 1, 0,    1, 3,    false, {rt::c_white},            1, 0.8, 0.1,  false, 30, 80, 0.04},
};

// Copies one row into the runtime's type. The table has no direction column, as every kind may fly
// anywhere from 0 to 360 degrees.
rt::particle_type describe(burst_particle kind) {
    const particle_row& r = particle_table[static_cast<std::size_t>(kind)];
    rt::particle_type t;
    t.sprite = r.sprite->id();
    t.random_frame = r.random_frame;
    t.size_min = r.size_min;
    t.size_max = r.size_max;
    t.size_incr = r.size_incr;
    t.speed_min = r.speed_min;
    t.speed_max = r.speed_max;
    t.dir_min = 0;
    t.dir_max = 360;
    t.orient_relative = r.along_motion;
    // All three slots are copied even for a row with one colour; its other slots are zero, and
    // colour_count tells how many are meant.
    for (int i = 0; i < 3; ++i) t.colours[i] = r.colours[static_cast<std::size_t>(i)];
    t.colour_count = r.colour_count;
    t.alpha_start = r.alpha_start;
    t.alpha_end = r.alpha_end;
    t.additive = r.additive;
    t.life_min = r.life_min;
    t.life_max = r.life_max;
    t.gravity = r.gravity;
    t.gravity_dir = 0;
    return t;
}

// The bursts' particle types and the one system they fly in, made again when the runtime has
// dropped them (a program restart); the runtime empties the system at every room change.
struct burst_fx {
    const rt::world* owner = nullptr;
    int system = -1;
    // Sized from the table, so the loop in fx_for() covers a new row without a change.
    std::array<int, std::size(particle_table)> types{};
};

// Returns the one set that all bursts share. The owner starts null, so the first call builds it; a
// different world or a vanished system builds it again. System and type numbers are renewed
// together, because old type numbers may mean nothing once the runtime has dropped its particles.
burst_fx& fx_for(rt::world& w) {
    static burst_fx fx;
    rt::particles& p = w.fx();
    if (fx.owner != &w || !p.system_exists(fx.system)) {
        fx.owner = &w;
        fx.system = p.add_system(depth::burst_particles);
        for (int k = 0; k < static_cast<int>(fx.types.size()); ++k)
            fx.types[static_cast<std::size_t>(k)] = p.add_type(describe(static_cast<burst_particle>(k)));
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
        // A box only 2 px wide and high, so the debris starts practically at the spot and its
        // speed of 20 to 24 spreads it.
        p.burst(fx.system, type, rt::emitter_shape::ellipse, x - 1, y - 1, x + 1, y + 1, count);
        break;
    case burst_particle::fireball:
    case burst_particle::gas_puff:
        // Along the diagonal from 8 px up-left to 8 px down-right of the spot.
        p.burst(fx.system, type, rt::emitter_shape::line, x - 8, y - 8, x + 8, y + 8, count);
        break;
    default:
        // The three rings start exactly on the spot, which keeps them centred on the burst as they
        // grow.
        p.burst_at(fx.system, type, x, y, count);
        break;
    }
}

// Each kind of burst has to call this in its own on_create. One that does not never gets timer 0
// set here, and so does not remove itself.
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
    w().create(t_cam_choc, x, y);
    emit(w(), burst_particle::ring, x, y, 1);
    emit(w(), burst_particle::fireball, x, y, 5);
    emit(w(), burst_particle::debris, x, y, 5);
}

// Creates no zone actor: this burst is only the picture of the gas, and any harm has to come from
// elsewhere.
void shockwave_gaz::on_create() {
    start();
    emit(w(), burst_particle::short_ring, x, y, 1);
    emit(w(), burst_particle::gas_puff, x, y, 20);
}

}  // namespace world
