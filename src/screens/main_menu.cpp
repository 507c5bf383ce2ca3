#include "screens/main_menu.hpp"

#include <cmath>

#include "core/game_logic.hpp"
#include "core/overlay_text.hpp"
#include "core/txt_loca.hpp"
#include "runtime/world.hpp"

namespace screens {

namespace {
// Until the menus between the main menu and a mission are built, PLAY leads straight to the
// forest's survival mission, which opens on its title card and briefing.
const char* const first_level = "mission_title_forest";
// A label stands this far above its entry's position.
constexpr double label_rise = 25;
// The area around a label that takes the pointer.
constexpr double entry_half_width = 160, entry_half_height = 30;
const core::text_key txt_tilt0{"tilt0"};
const core::text_key txt_mnu1{"mnu1"};
}  // namespace

void gamemenu_m::on_create() {
    txt = 1;
    ljoystate = 0;
    rjoystate = 0;
    core::game_logic* g = core::controller(w());
    if (!g) return;
    g->run_reset();
    // What was bought in the last run goes; life and throwables stay.
    for (core::player_kit* k : {&g->j1, &g->j2}) {
        k->wapb.fill(0);
        k->wapb[0] = 999;
    }
}

void gamemenu_m::on_draw(rt::canvas& c) { core::centred_text(c, core::font4, x, y, core::text(w(), txt_tilt0)); }

void gamemenu_m::fields(rt::field_visitor& v) {
    v.real("txt", txt);
    v.real("ljoystate", ljoystate);
    v.real("rjoystate", rjoystate);
}

void play_b::on_input() {
    auto& in = w().input();
    if (!in.mouse_released(rt::mouse_button::left)) return;
    const double label_y = y - label_rise;
    if (std::fabs(w().mouse_room_x() - x) > entry_half_width || std::fabs(w().mouse_room_y() - label_y) > entry_half_height)
        return;
    if (core::game_logic* g = core::controller(w())) g->multi = 1;
    w().goto_room(first_level);
}

void play_b::on_draw(rt::canvas& c) {
    // Centred on the label's middle: the font's top sits half its height above.
    c.set_font(core::font1.id());
    c.set_halign(rt::halign::center);
    c.set_valign(rt::valign::middle);
    c.set_colour(rt::c_white);
    c.set_alpha(1);
    c.text(x, y - label_rise, core::text(w(), txt_mnu1));
}

}  // namespace screens
