/*
 * Runs player 1's turret screen for the training course, where one shotgun turret is on sale.
 * Creating it puts up the buy and back keys and closes the weapon market; each step then holds the
 * player, closes the screen if the player has left the pad, and reads the close and buy presses.
 * Leaving, closing and buying all end in remove, and on_destroy takes the keys down. Setup,
 * stepping and drawing happen only while a turret_zone_tuto exists.
 */
#include "waves/market_screens.hpp"

#include "core/game_logic.hpp"
#include "core/overlay_text.hpp"
#include "core/txt_loca.hpp"
#include "runtime/assets.hpp"
#include "runtime/fields.hpp"
#include "runtime/world.hpp"
#include "units/solo.hpp"

namespace waves {

namespace {
const rt::type_ref t_solo{"solo"};
const rt::type_ref t_market_p1{"market_p1"};
const rt::type_ref t_turret_zone_tuto{"turret_zone_tuto"};
const rt::type_ref t_tower_pomp{"tower_pomp"};
const rt::type_ref t_draw_txt_need_money{"draw_txt_need_money"};
const rt::type_ref t_o_butt_buy{"o_butt_buy"};
const rt::type_ref t_o_butt_back{"o_butt_back"};
const rt::sprite_ref shotgun_turret{"sprite55"};
const rt::sound_ref click_snd{"click_snd"};
const rt::sound_ref money_snd{"money_snd"};
const core::text_key txt_instruc{"instruc"};

constexpr double pad_reach = 50;
constexpr double close_delay = 5;
constexpr int close_timer = 0;

// The turret it sells: the cheapest, the one the training course teaches.
constexpr const char* label = "TURRET SHOTGUN";
// The first row of turret_catalogue holds the same 5000 separately, so a price change has to be
// made in both.
constexpr double price = 5000;

// Sets the whole text state itself, so nothing drawn earlier can change how the line looks.
void text_at(rt::canvas& c, double x, double y, const std::string& s) {
    c.set_font(core::font2.id());
    c.set_halign(rt::halign::left);
    c.set_valign(rt::valign::top);
    c.set_colour(rt::c_white);
    c.set_alpha(1);
    c.text(x, y, s);
}

// Until the turrets themselves are built, the screen sells only at the training course's pad; at
// the mission's pads it stands as the rest of the game meets it, holding player 1.
bool serves_the_lesson(rt::world& w) { return w.exists(t_turret_zone_tuto); }
}  // namespace

void turretmarket_p1::on_create() {
    obj = 0;
    if (!serves_the_lesson(w())) return;
    w().create(t_o_butt_buy, 768, 288);
    w().create(t_o_butt_back, 960, 288);
    w().for_each(t_market_p1, [](rt::actor& m) { m.remove(); });
}

void turretmarket_p1::on_destroy() {
    for (rt::type_id t : {t_o_butt_buy.id(), t_o_butt_back.id()}) w().for_each(t, [](rt::actor& k) { k.remove(); });
}

void turretmarket_p1::on_step() {
    rt::world& wd = w();
    if (!serves_the_lesson(wd)) return;
    units::hold_solo(wd);
    rt::actor* p1 = wd.first(t_solo);
    // A gap of exactly 50 already counts as gone, and leaving closes without the click or the
    // delay.
    if (!p1 || wd.gap_to(*p1, t_turret_zone_tuto) >= pad_reach) {
        remove();
        return;
    }
    core::game_logic* g = core::controller(wd);
    const auto& in = wd.input();
    const int pad = g ? g->pad1() : 0;
    const bool qwerty = g && rt::approx(g->qwerty, 1);
    // Q on QWERTY and A on AZERTY are the same physical key.
    const bool close = in.key_pressed(qwerty ? 'Q' : 'A') || in.pad_pressed(pad, rt::pad_button::b);
    const bool buy = in.key_pressed('E') || in.pad_pressed(pad, rt::pad_button::a);
    if (close) {
        wd.sound().play(click_snd.id(), 1, false);
        // Steps go on during the delay, so a purchase can still go through, and another close
        // press starts the count again.
        set_timer(close_timer, close_delay);
    }
    if (!buy || !g) return;
    // Exactly 5000 is enough and leaves 0; at 4999 the screen stays open, which the notice needs
    // in order to be drawn.
    if (g->money < price) {
        wd.create(t_draw_txt_need_money, 0, 0);
        return;
    }
    wd.create(t_tower_pomp, x, y);
    wd.sound().play(money_snd.id(), 1, false);
    g->money -= price;
    remove();
}

void turretmarket_p1::on_timer(int index) {
    if (index == close_timer) remove();
}

void turretmarket_p1::on_overlay(rt::canvas& c) {
    if (!serves_the_lesson(w())) return;
    text_at(c, 10, 480, core::text(w(), txt_instruc));
    c.sprite(shotgun_turret.id(), 0, 60, 590, 1.4, 1.4);
    text_at(c, 26, 552, core::whole_number(price) + " $");
    text_at(c, 200, 554, label);
}

void turretmarket_p1::fields(rt::field_visitor& v) { v.real("obj", obj); }

}  // namespace waves
