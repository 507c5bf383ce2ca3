/*
 * Picks the text lines that fit the room's present state and draws them from the controller's
 * numbers. The menu lines and the play lines are tested separately, so one frame can show both.
 */
#include "core/hud_lines.hpp"

#include <cstdio>

#include "core/game_logic.hpp"
#include "core/overlay_text.hpp"
#include "core/pause.hpp"
#include "core/txt_loca.hpp"
#include "runtime/world.hpp"

namespace core {

namespace {
const rt::type_ref t_o_menup{"o_menup"};
const rt::type_ref t_o_players{"o_players"};
const rt::type_ref t_next_wave_in{"next_wave_in"};
const rt::type_ref t_fadein{"fadein"};
const text_key txt_hud1{"hud1"};
const text_key txt_hud7{"hud7"};
constexpr double final_wave = 10;
constexpr double menu_line_alpha = 0.5;

void right_text(rt::canvas& c, double x, double y, const std::string& s, double alpha) {
    c.set_font(font2.id());
    c.set_halign(rt::halign::right);
    c.set_valign(rt::valign::top);
    c.set_colour(rt::c_white);
    c.set_alpha(alpha);
    c.text(x, y, s);
    // Alpha is canvas state, so the half-transparent menu lines would otherwise fade what is drawn
    // next.
    c.set_alpha(1);
}
}  // namespace

std::string level_line(double level) {
    char buf[32];
    // Level 7 gives "LEVEL   7" and 30 gives "LEVEL  30"; snprintf cuts longer text to fit buf.
    std::snprintf(buf, sizeof buf, "LEVEL%4s", whole_number(level).c_str());
    return buf;
}

std::string spider_line(double spyderk, double scoresurv) {
    // The 25 in the text is written out and must follow the constant: 24 shows "24/25 SPIDERS", 25
    // already shows kills.
    if (spyderk < game_logic::spiders_for_the_secret) return "  " + whole_number(spyderk) + "/25 SPIDERS";
    return "  " + whole_number(scoresurv) + " KILLS";
}

std::string money_line(double money) { return "  " + whole_number(money) + " $"; }

void draw_hud_lines(game_logic& g, rt::canvas& c) {
    rt::world& w = g.w();
    if (paused(w)) return;
    if (w.count(t_o_menup) == 1) {
        right_text(c, 1240, 600, level_line(g.level), menu_line_alpha);
        right_text(c, 1240, 630, spider_line(g.spyderk, g.scoresurv), menu_line_alpha);
    }
    if (!w.exists(t_o_players)) return;
    if (rt::approx(g.story, 0)) {
        // Wave 9 is the last shown with its number; from 10 on the hud7 text stands alone.
        std::string wave = g.wave < final_wave ? text(w, txt_hud1) + whole_number(g.wave) : text(w, txt_hud7);
        centred_text(c, font2, 640, 20, wave);
    }
    // Between waves the money shows for shopping; in the economic mode it is the goal itself.
    bool between_waves = w.count(t_next_wave_in) == 1 && !w.exists(t_fadein);
    if (rt::approx(g.mode, 4) || between_waves) centred_text(c, font2, 640, 680, money_line(g.money));
}

}  // namespace core
