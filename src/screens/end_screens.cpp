/*
 * Puts both players back on their starting kits when a run ends, then shows the result until the
 * player retries or quits. The base class does the shared work: creation resets the kits, each
 * step reads the input, and the overlay pass draws the band, title, detail lines and prompt. The
 * kinds of screen supply the title through title_key() and the details through lines(). One kind
 * may replace itself with another as soon as it is created.
 */
#include "screens/end_screens.hpp"

#include "core/game_logic.hpp"
#include "core/overlay_text.hpp"
#include "core/txt_loca.hpp"
#include "runtime/fields.hpp"
#include "runtime/world.hpp"
#include "screens/end_band.hpp"
#include "screens/flow.hpp"
#include "screens/hold.hpp"
#include "screens/menu.hpp"
#include "units/solo.hpp"

namespace screens {

namespace {
const rt::type_ref t_solo{"solo"};
const rt::type_ref t_solo2{"solo2"};
const rt::type_ref t_o_loose_ecomode{"o_loose_ecomode"};
const rt::type_ref t_auto_save_ic{"auto_save_ic"};
const core::text_key txt_gover0{"gover0"};
const core::text_key txt_gover1{"gover1"};
const core::text_key txt_gover2{"gover2"};
const core::text_key txt_gover3{"gover3"};
const core::text_key txt_gover4{"gover4"};
const core::text_key txt_gover12{"gover12"};
const core::text_key txt_gover13{"gover13"};
const core::text_key txt_gover14{"gover14"};
const core::text_key txt_gover15{"gover15"};
const core::text_key txt_gover16{"gover16"};
const core::text_key txt_wint1{"wint1"};
const core::text_key txt_wint2{"wint2"};

// Writes each kit field it is shown onto the player's field of the same name.
struct onto_player : rt::field_visitor {
    rt::actor& player;
    explicit onto_player(rt::actor& p) : player(p) {}
    void real(const char* name, double& value) override { rt::set_field(player, name, value); }
    void text(const char*, std::string&) override {}
};

// The player's live kit becomes its carried one, and its last weapon change is forgotten.
void give_kit(rt::actor& player, core::player_kit k) {
    // The kit is taken by value, so nothing done through the visitor's writable references reaches
    // the controller's own kit.
    onto_player onto(player);
    units::kit_fields(onto, k);
    rt::set_field(player, "varprev", 0);
    rt::set_field(player, "varnext", 0);
}

// No separator is added here, so any space before the number has to be in the localised text.
std::string counted(rt::world& w, const core::text_key& key, double n) { return core::text(w, key) + core::whole_number(n); }
}  // namespace

// The first two screens share one title; only their lines() tell them apart.
const core::text_key& o_dead_txt::title_key() const { return txt_gover0; }
const core::text_key& o_loose_ecomode::title_key() const { return txt_gover0; }
const core::text_key& o_win_txt::title_key() const { return txt_gover4; }
const core::text_key& o_mission_complied::title_key() const { return txt_wint1; }

void end_screen::on_create() {
    if (core::game_logic* g = core::controller(w())) {
        // Both kits have to be reset before the loops below copy them, or the live players would
        // receive the old ones.
        g->j1.set_starting();
        g->j2.set_starting();
        w().for_each(t_solo, [&](rt::actor& p) { give_kit(p, g->j1); });
        w().for_each(t_solo2, [&](rt::actor& p) { give_kit(p, g->j2); });
    }
    // The position does not matter, because the icon draws at fixed overlay coordinates. It is
    // created even when there is no controller.
    w().create(t_auto_save_ic, 0, 0);
}

// The fight goes on under the screen until the player retries or quits.
void end_screen::on_step() {
    auto& in = w().input();
    // A gamepad's Start plays the level again as a tap does, for a player with no pointer at hand.
    if (in.mouse_pressed(rt::mouse_button::left) || pad_pressed_on_either(w(), rt::pad_button::start)) retry_run();
    if (quit_pressed(w())) quit_run();
    if (holds_players()) hold_players(w());
    close_markets(w());
}

void end_screen::on_overlay_end(rt::canvas& c) {
    // The band comes first because it is opaque and would cover the text. It spans y 200 to 520,
    // with the title at 280 and the prompt at 430, so lines() has to keep its rows between those
    // two.
    draw_end_band(c);
    core::centred_text(c, core::font2, 640, 280, core::text(w(), title_key()), 2, title_red);
    for (const line& l : lines()) core::centred_text(c, core::font2, 640, l.y, l.text);
    core::centred_text(c, core::font2, 640, 430, core::text(w(), txt_gover3));
}

std::vector<end_screen::line> o_dead_txt::lines() {
    core::game_logic* g = core::controller(w());
    if (!g) return {};
    // In story mode this single line stands alone, without the kill count.
    if (rt::approx(g->story, 1)) return {{core::text(w(), txt_gover12), 355}};
    std::vector<line> out;
    // The cause of death by mission rule; a rule outside 1 to 5 names none.
    struct cause { double mode; const core::text_key* key; };
    static const cause causes[] = {{1, &txt_gover14}, {2, &txt_gover15}, {3, &txt_gover16}, {4, &txt_gover14}, {5, &txt_gover14}};
    for (const cause& c : causes)
        if (rt::approx(g->mode, c.mode)) out.push_back({core::text(w(), *c.key), 355});
    // The row is fixed: mode 2 gives its cause at 355 and the count at 385, and a mode with no
    // cause leaves 355 empty rather than moving the count up.
    out.push_back({counted(w(), txt_gover1, g->zombkill), 385});
    return out;
}

std::vector<end_screen::line> o_loose_ecomode::lines() { return {{core::text(w(), txt_gover13), 355}}; }

void o_win_txt::on_create() {
    end_screen::on_create();
    core::game_logic* g = core::controller(w());
    // In mode 4 only money strictly below the goal turns the win into a loss; reaching it exactly
    // still wins.
    if (g && rt::approx(g->mode, 4) && g->money < core::game_logic::economic_goal) {
        // A removed actor is freed only after the frame, so w() can still be used on the next
        // line.
        remove();
        w().create(t_o_loose_ecomode, 0, 0);
    }
}

std::vector<end_screen::line> o_win_txt::lines() {
    core::game_logic* g = core::controller(w());
    // Without a controller the screen still shows its title and prompt, just no figures.
    if (!g) return {};
    return {{counted(w(), txt_gover1, g->zombkill), 355}, {counted(w(), txt_gover2, g->point), 380}};
}

std::vector<end_screen::line> o_mission_complied::lines() { return {{core::text(w(), txt_wint2), 355}}; }

}  // namespace screens
