/*
 * Creates the short-lived areas that victims react to, along with their sounds, rumble and
 * visuals. Each zone's start() sets the collision mask and arms timer 0, whose firing removes the
 * zone; a victim's own handler may remove it sooner. The floor vomit is no zone and arms no timer.
 */
#include "world/zones.hpp"

#include "core/game_logic.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "world/effects.hpp"
#include "units/solo.hpp"
#include "units/solo2.hpp"
#include "world/links.hpp"

namespace world {

namespace {
const rt::sprite_ref s_explo_reach{"mask_explo_zone"};
const rt::sprite_ref s_gaz_reach{"mask_gaz_zone"};
const rt::sprite_ref s_electro_reach{"mask_electro_zone"};
const rt::sprite_ref s_burst_reach{"mask_burst_zone"};
const rt::sprite_ref s_blast_reach{"mask_zonebomb"};
const rt::sprite_ref s_berk{"spr_berk"};
const rt::sound_ref a_gaz_snd{"gaz_snd"};
const rt::sound_ref a_burp{"burp"};

const rt::type_ref t_car_player2{"car_player2"};
const rt::type_ref t_o_vibrap1b{"o_vibrap1b"};
const rt::type_ref t_o_vibrap2b{"o_vibrap2b"};
const rt::type_ref t_shockwave{"shockwave"};
const rt::type_ref t_shockwave_gaz{"shockwave_gaz"};
const rt::type_ref t_explo_flash{"explo_flash"};
const rt::type_ref t_snd_explo{"snd_explo"};
const rt::type_ref t_snd_explodie{"snd_explodie"};
const rt::type_ref t_o_zonebomb{"o_zonebomb"};
const rt::type_ref t_o_gaz{"o_gaz"};
const rt::type_ref t_o_burp{"o_burp"};
const rt::type_ref t_o_berk{"o_berk"};
const rt::type_ref t_car_player{"car_player"};

constexpr double zone_life = 10, electric_life = 20;
constexpr int priority_burst_sound = 5;

void make(rt::actor& at, rt::type_id t, int n) {
    for (int i = 0; i < n; ++i) at.create(t, at.x, at.y);
}
}  // namespace

void zone::start(int mask_sprite, double frames) {
    // The mask alone gives the zone its reach.
    mask_index = mask_sprite;
    set_timer(0, frames);
}

void zone::on_timer(int index) {
    if (index == 0) remove();
}

void explosion_rumble(rt::world& w) {
    // While a driving car runs, the crashes rumble by themselves.
    core::game_logic* g = core::controller(w);
    // This test and the one below are independent: a missing controller or a car on the field
    // skips only this pair of pulses.
    if (g && rt::approx(g->control, 2) && !w.exists(t_car_player) && !w.exists(t_car_player2)) {
        w.create(t_o_vibrap1b, 0, 0);
        w.create(t_o_vibrap2b, 0, 0);
    }
    if (units::solo* p1 = w.one<units::solo>()) {
        if (rt::approx(p1->control, 2)) w.create(t_o_vibrap1b, 0, 0);
        // Player 2's pulse depends on a solo2 being present, not on its control value, and is
        // reached only when a solo exists too.
        if (w.one<units::solo2>()) w.create(t_o_vibrap2b, 0, 0);
    }
}

void burst_rumble(rt::world& w) {
    w.create(t_o_vibrap1b, 0, 0);
    w.create(t_o_vibrap2b, 0, 0);
}

void explo_zone::on_create() {
    // Unlike the other bursts, which pulse both pads unconditionally, the explosion first looks at
    // who is playing and how.
    explosion_rumble(w());
    start(s_explo_reach.id(), zone_life);
    create(t_shockwave, x, y);
    create(t_explo_flash, x, y);
    shake_camera(w(), 40);
    // At most three explosion sounds at once, however many blasts a chain sets off.
    if (w().count(t_snd_explo) <= 2) create(t_snd_explo, x, y);
}

void gaz_zone::on_create() {
    burst_rumble(w());
    start(s_gaz_reach.id(), zone_life);
    w().sound().play(a_gaz_snd.id(), priority_burst_sound, false);
    make(*this, t_o_gaz, 6);
    create(t_shockwave_gaz, x, y);
}

void electro_zone::on_create() {
    burst_rumble(w());
    // Lasts 20 frames, twice as long as the other zones, which gives a passing charge more time to
    // touch a neighbour.
    start(s_electro_reach.id(), electric_life);
}

void burp_zone::on_create() {
    start(s_burst_reach.id(), zone_life);
    // The gore burst brings its own blast zone at the same spot, and that second actor is what
    // costs a player or generator life.
    create(t_o_zonebomb, x, y);
    burst_rumble(w());
    create(t_snd_explodie, x, y);
    make(*this, t_o_burp, 4);
}

void berk_zone::on_create() {
    // Shares the gore burst's reach but makes no blast zone.
    start(s_burst_reach.id(), zone_life);
    burst_rumble(w());
    w().sound().play(a_burp.id(), priority_burst_sound, false);
    make(*this, t_o_berk, 3);
}

void o_zonebomb::on_create() { start(s_blast_reach.id(), zone_life); }

void o_berk::on_create() {
    set_sprite(s_berk.id());
    image_speed = 0;
    // The angle comes from the visual generator, as for the rain, so that several pieces on one
    // spot do not look alike.
    image_angle = w().visual_rng().below(360);
    depth = depth::floor_decal;
}

}  // namespace world
