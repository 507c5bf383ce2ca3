#include "waves/turret_markets.hpp"

#include <algorithm>
#include <cmath>

#include "core/game_logic.hpp"
#include "core/overlay_text.hpp"
#include "core/txt_loca.hpp"
#include "runtime/world.hpp"
#include "units/human_player.hpp"
#include "units/legs.hpp"
#include "units/solo.hpp"
#include "units/solo2.hpp"

namespace waves {

namespace {
const rt::type_ref t_solo{"solo"};
const rt::type_ref t_solo2{"solo2"};
const rt::type_ref t_market_p1{"market_p1"};
const rt::type_ref t_marketp2{"marketp2"};
const rt::type_ref t_turret_zone{"turret_zone"};
const rt::type_ref t_turret_zone_tuto{"turret_zone_tuto"};
const rt::type_ref t_tower_pomp{"tower_pomp"};
const rt::type_ref t_tower_ia{"tower_ia"};
const rt::type_ref t_tower_fire{"tower_fire"};
const rt::type_ref t_draw_txt_need_money{"draw_txt_need_money"};
const rt::type_ref t_draw_txt_need_money2{"draw_txt_need_money2"};

const rt::sprite_ref market_plate{"market_plate"};
const rt::sprite_ref market_turret{"market_turret"};
const rt::sprite_ref market_turret2{"market_turret2"};
const rt::sound_ref click_snd{"click_snd"};
const rt::sound_ref money_snd{"money_snd"};
const core::text_key txt_instruc{"instruc"};
const core::text_key txt_stat1{"stat1"}, txt_stat3{"stat3"}, txt_stat5{"stat5"};

using namespace panel;

// A player closer than this to a pad keeps its screen open.
constexpr double pad_reach = units::crate_reach;
}  // namespace

const std::array<turret_offer, 3> turret_catalogue = {{
    {"TURRET SHOTGUN", 5000, t_tower_pomp},
    {"TURRET ASSAULT", 7000, t_tower_ia},
    {"TURRET FIRE", 10000, t_tower_fire},
}};

// ---------------------------------------------------------------- both turret markets

// A player has one market screen at a time: its weapon screen goes.
void turret_market::on_create() {
    reset_browsing();
    w().for_each(look_.weapon_market, [](rt::actor& s) { s.remove(); });
}

const turret_offer& turret_market::shown() const {
    const auto last = static_cast<double>(turret_catalogue.size() - 1);
    return turret_catalogue[static_cast<std::size_t>(std::clamp(std::round(obj), 0.0, last))];
}

// The selection stops at the ends, silent there.
void turret_market::step(double by, bool with_sound) {
    const double last = static_cast<double>(turret_catalogue.size() - 1);
    const double to = obj + by;
    if (to < 0 || to > last) return;
    if (with_sound) w().sound().play(click_snd.id(), 1, false);
    obj = to;
}

bool turret_market::too_far() const {
    const rt::actor* p = w().first(look_.player);
    return p && w().gap_to(*p, t_turret_zone) >= pad_reach;
}

void turret_market::on_step() {
    hold_player();
    if (too_far()) {
        remove();
        return;
    }
    const int pad = pad_slot();
    presses p = read_presses(pad);
    add_stick(p, pad);
    if (p.previous) step(-1, true);
    if (p.next) step(+1, true);
    quiet_steps();
    if (p.close) close();
    if (p.buy) buy();
}

// Built on the pad the screen was opened at, which it stands on.
void turret_market::buy() {
    core::game_logic* g = core::controller(w());
    if (!g) return;
    const turret_offer& t = shown();
    if (g->money < t.price) {
        w().create(look_.no_money, 0, 0);
        return;
    }
    w().create(t.builds, x, y);
    w().sound().play(money_snd.id(), 1, false);
    g->money -= t.price;
    remove();
}

void turret_market::on_overlay(rt::canvas& c) {
    const turret_offer& t = shown();
    draw_instructions(c);
    c.sprite(market_plate.id(), 0, panel_x(picture_x), picture_y, look_.mirrored ? -1 : 1, 1);
    c.sprite(look_.picture.id(), std::round(obj), panel_x(picture_x), picture_y);
    draw_text(c, price_x, price_y, core::whole_number(t.price) + " $");
    draw_text(c, label_x, label_y, t.label);
    draw_stats(c);
}

// ---------------------------------------------------------------- player 1's

turretmarket_p1::turretmarket_p1()
    : turret_market({t_solo, t_market_p1, t_draw_txt_need_money, market_turret, false}) {}

// The weapon screen goes first: its removal takes every market touch key with it, so the keys
// are made after.
void turretmarket_p1::on_create() {
    turret_market::on_create();
    add_market_keys(w());
}

void turretmarket_p1::on_destroy() { remove_market_keys(w()); }

void turretmarket_p1::on_timer(int index) {
    if (index == closing_timer) remove();
}

int turretmarket_p1::pad_slot() const {
    core::game_logic* g = core::controller(w());
    return g ? g->pad1() : 0;
}

turretmarket_p1::presses turretmarket_p1::read_presses(int pad) { return player1_market_presses(w(), pad, false); }

void turretmarket_p1::quiet_steps() {
    const auto& in = w().input();
    if (in.key_pressed(rt::key::left)) step(-1, false);
    if (in.key_pressed(rt::key::right)) step(+1, false);
}

// A further close press while closing starts the delay again.
void turretmarket_p1::close() {
    w().sound().play(click_snd.id(), 1, false);
    set_timer(closing_timer, closing_delay);
}

// Player 1 stands still, but the speed its touch stick gave it is left as it was.
void turretmarket_p1::hold_player() {
    w().for_each_of<units::solo>([](units::solo& p) {
        p.walk = 0;
        p.run = 0;
    });
    w().for_each_of<units::leg_solo>([](units::leg_solo& l) { l.image_speed = 0; });
}

// In the training course the screen belongs to the tutorial pad.
bool turretmarket_p1::too_far() const {
    if (!w().exists(t_turret_zone_tuto)) return turret_market::too_far();
    const rt::actor* p = w().first(t_solo);
    return p && w().gap_to(*p, t_turret_zone_tuto) >= pad_reach;
}

void turretmarket_p1::draw_instructions(rt::canvas& c) {
    draw_text(c, instructions_x, instructions_y, core::text(w(), txt_instruc));
}

void turretmarket_p1::draw_stats(rt::canvas& c) {
    draw_text(c, stat_x, stat_y[0], core::text(w(), txt_stat1));
    draw_text(c, stat_x, stat_y[1], core::text(w(), txt_stat3));
    draw_text(c, stat_x, stat_y[2], core::text(w(), txt_stat5));
}

// ---------------------------------------------------------------- player 2's

turretmarket_p2::turretmarket_p2()
    : turret_market({t_solo2, t_marketp2, t_draw_txt_need_money2, market_turret2, true}) {}

int turretmarket_p2::pad_slot() const {
    core::game_logic* g = core::controller(w());
    return g ? g->pad2() : 1;
}

turretmarket_p2::presses turretmarket_p2::read_presses(int pad) { return player2_market_presses(w(), pad, false); }

void turretmarket_p2::close() {
    w().sound().play(click_snd.id(), 1, false);
    remove();
}

void turretmarket_p2::hold_player() { units::hold_solo2(w()); }

void turretmarket_p2::draw_instructions(rt::canvas& c) { draw_player2_help(c); }

// Player 2's stat labels are in English in every language.
void turretmarket_p2::draw_stats(rt::canvas& c) {
    draw_text(c, stat_x, stat_y[0], "POWER");
    draw_text(c, stat_x, stat_y[1], "FIRE RATE");
    draw_text(c, stat_x, stat_y[2], "DURABILITY");
}

}  // namespace waves
