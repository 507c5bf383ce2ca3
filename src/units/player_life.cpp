/*
 * Applies the ways a human player loses life, leaves the traces of its death and draws its part of
 * the HUD. The damage functions lower the caller's life value through a reference and never test
 * it; survives does that separately, so losses from several sources in one frame add up before the
 * player is removed. Both HUD passes draw nothing during the pause and take their positions and
 * pictures from the player's layout row. The infection mode, read afresh from the controller on
 * each call, drives the extra loss, the bar colour and the creature left by a death.
 */
#include "units/player_life.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/overlay_text.hpp"
#include "core/pause.hpp"
#include "core/sound.hpp"
#include "runtime/world.hpp"
#include "units/portraits.hpp"
#include "units/spray.hpp"

namespace units {

namespace {
const rt::type_ref t_o_monster{"o_monster"};
const rt::type_ref t_cam_choc{"cam_choc"};
const rt::type_ref t_blood{"blood"};
const rt::type_ref t_blood_floor{"blood_floor"};
const rt::type_ref t_zomb{"zomb"};

const rt::sound_ref accouph{"accouph"};
const rt::sound_ref hero_die_snd{"hero_die_snd"};

constexpr double contact_loss = 1.3;
constexpr double blast_loss = 10;
constexpr double infection_loss = 1;
constexpr double wound_spray_speed = 8;
constexpr int death_drops = 25;
constexpr double death_spray_speed = 15;
constexpr int ring_priority = 5;
constexpr int cry_priority = 5;

constexpr double infection_mode = 2;
constexpr double bar_width = 30, bar_y = 40;
constexpr double weapons_y = 69, ammo_y = 78, level_x = 270, level_y = 70, level_alpha = 0.5;

bool infection_mode_on(rt::world& w) {
    const core::game_logic* g = core::controller(w);
    return g && rt::approx(g->mode, infection_mode);
}

// Weapons 1 to 11; a value outside reads as the nearest.
std::size_t weapon_slot(double wap) {
    // Rounds before clamping, so 5 gives index 4, while 0 gives 0 and 12 gives 10, both inside the
    // weapon arrays.
    return static_cast<std::size_t>(std::clamp(std::lround(wap), 1L, 11L) - 1);
}

// Weapon 1 shows a fixed sign and its entry in wapb is not read.
std::string ammunition_text(const core::player_kit& kit, double wap) {
    const std::size_t slot = weapon_slot(wap);
    return slot == 0 ? "²" : core::whole_number(kit.wapb[slot]);
}

// Types 2 and 3 have their own counts; any other value falls back to frag.
double throwable_count(const core::player_kit& kit, double gretype) {
    if (rt::approx(gretype, 2)) return kit.mine;
    if (rt::approx(gretype, 3)) return kit.gaz;
    return kit.frag;
}

// "LVL" and the level, 3 characters wide: "LVL  7", "LVL 30".
std::string level_line(double level) {
    char buf[32];
    // Adding 0.0 turns the negative zero that trunc makes of -0.5 into plain zero, so no minus
    // sign is printed.
    std::snprintf(buf, sizeof buf, "LVL%3.0f", std::trunc(level) + 0.0);
    return buf;
}

void hud_text(rt::canvas& c, double x, double y, rt::halign h, const std::string& s, double alpha = 1) {
    c.set_font(core::font2.id());
    c.set_halign(h);
    c.set_valign(rt::valign::top);
    c.text_coloured(x, y, s, 1, 1, 0, rt::c_white, alpha);
}
}  // namespace

// ---------------------------------------------------------------- damage

bool survives(rt::actor& player, double& life) {
    // On false the player is already removed, so the caller should stop its frame there, as
    // solo::on_end_step does.
    if (!rt::approx_le(life, 0)) return true;
    life = 0;
    player.remove();
    return false;
}

void contact_damage(rt::actor& player, double& life, const hurt_rules& rules) {
    rt::world& w = player.w();
    // A gap equal to contact_gap does not hurt: with player 1's 10, the loss starts just below 10.
    if (core::paused(w) || w.gap_to(player, t_o_monster) >= rules.contact_gap) return;
    life -= contact_loss;
    spray(player, t_blood, 1, spray_form::death, wound_spray_speed);
    // The shake pulse lasts 10 frames: one shake and one rumble for every 10 frames of contact.
    if (!w.exists(t_cam_choc)) {
        w.create(rules.rumble, 0, 0);
        w.create(t_cam_choc, 0, 0);
    }
}

void blast_damage(double& life, rt::actor& zone) {
    rt::world& w = zone.w();
    zone.remove();
    core::play_unless_playing(w.sound(), accouph.id(), 1, 1, ring_priority);
    life -= blast_loss;
}

rt::colour life_bar_colour(rt::world& w) { return infection_mode_on(w) ? c_infected_bar : c_life_bar; }

void infection_damage(rt::actor& player, double& life) {
    rt::world& w = player.w();
    if (!core::paused(w) && infection_mode_on(w)) life -= infection_loss;
}

void fall(rt::actor& player) {
    rt::world& w = player.w();
    // The stain, the spray and the walker are all placed from the player's position, so it must
    // still be where it fell.
    player.create(t_blood_floor, player.x, player.y);
    w.sound().play(hero_die_snd.id(), cry_priority, false);
    spray(player, t_blood, death_drops, spray_form::death, death_spray_speed);
    if (infection_mode_on(w)) player.create(t_zomb, player.x, player.y);
}

// ---------------------------------------------------------------- the HUD

void draw_hud_main(rt::canvas& c, rt::world& w, const hud_layout& at, const hud_values& v) {
    if (core::paused(w)) return;
    c.sprite(at.frame.id(), v.frame, at.frame_x, 0);
    c.set_colour(life_bar_colour(w));
    c.set_alpha(1);
    // Rounded down to whole pixels: 10 life at 3.28 per life gives 32, so a bar starting at 25
    // ends at 57.
    const double bar = std::floor(v.kit.life * at.bar_per_life);
    c.line(at.bar_x, bar_y, at.bar_leftward ? at.bar_x - bar : at.bar_x + bar, bar_y, bar_width);
    c.set_colour(rt::c_white);
    c.sprite(at.throwables.id(), v.gretype - 1, at.throwables_x, 0);
    c.sprite(at.weapons.id(), v.wap - 1, at.weapons_x, weapons_y);
    hud_text(c, at.ammo_x, ammo_y, at.ammo_align, ammunition_text(v.kit, v.wap));
}

void draw_hud_end(rt::canvas& c, rt::world& w, const hud_layout& at, const hud_values& v) {
    if (core::paused(w)) return;
    hud_text(c, at.count_x, ammo_y, at.count_align, core::whole_number(throwable_count(v.kit, v.gretype)));
    // Without a controller the count above is still drawn, but the level line and the portrait are
    // skipped.
    const core::game_logic* g = core::controller(w);
    if (at.level_line && g && !rt::approx(g->story, 1))
        hud_text(c, level_x, level_y, rt::halign::left, level_line(g->level), level_alpha);
    // The condition groups as (at.mate_portrait && g), so skin2 is read only when there is a
    // controller; a skin without a portrait also yields null and draws nothing.
    if (const rt::sprite_ref* face = at.mate_portrait && g ? mate_portrait(g->skin2) : nullptr)
        draw_portrait(c, 1, *face, v.frame, v.kit.life, life_bar_colour(w));
}

}  // namespace units
