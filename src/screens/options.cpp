/*
 * Builds the options screen and the progress-reset screen from tables of rows, each giving an
 * entry's focus number, its text and what choosing it does. The rows read and write the
 * controller's fields directly, so text, icon frame and action agree without a second copy of the
 * settings. The menu actors keep the current focus in `txt`, which a nav rule steps and the
 * options' draw turns into a help line. A small actor in the diagram rooms leads back to the
 * options. The reset screen handles pads and keys in its own step, apart from its rows' actions,
 * since the two ways clear different fields.
 */
#include "screens/options.hpp"

#include <cmath>

#include "core/game_logic.hpp"
#include "core/overlay_text.hpp"
#include "core/txt_loca.hpp"
#include "runtime/world.hpp"
#include "screens/flow.hpp"

namespace screens {

namespace {
const rt::font_ref font_txt{"font_txt"};
const rt::sprite_ref spr_opt_language{"spr_opt_language"};
const rt::sprite_ref spr_opt_music{"spr_opt_music"};
const rt::sprite_ref spr_opt_diff{"spr_opt_diff"};
const rt::sprite_ref spr_opt_controls{"spr_opt_controls"};
const rt::sprite_ref spr_opt_reset{"spr_opt_reset"};

const core::text_key txt_opt1{"opt1"}, txt_opt1B{"opt1B"}, txt_opt2{"opt2"}, txt_opt2B{"opt2B"}, txt_opt3{"opt3"},
    txt_opt3B{"opt3B"}, txt_opt4{"opt4"}, txt_opt4B{"opt4B"}, txt_opt5{"opt5"}, txt_opt5B{"opt5B"},
    txt_opt6{"opt6"}, txt_opt7{"opt7"}, txt_opt7B{"opt7B"}, txt_opt8{"opt8"}, txt_opt8B{"opt8B"},
    txt_opt9{"opt9"}, txt_opt10{"opt10"}, txt_opt11{"opt11"}, txt_opt11B{"opt11B"};
// Indexed by focus minus one, so focus 4, the difficulty entry, shows `optd4`. The order has to
// follow the focus numbers 1 to 10; a number past the end shows nothing unless on_draw maps it to
// another, as it does for scanlines.
const core::text_key txt_optd[] = {
    core::text_key{"optd1"}, core::text_key{"optd2"}, core::text_key{"optd3"}, core::text_key{"optd4"},
    core::text_key{"optd5"}, core::text_key{"optd6"}, core::text_key{"optd7"}, core::text_key{"optd8"},
    core::text_key{"optd9"}, core::text_key{"optd10"},
};
const core::text_key txt_res1{"res1"}, txt_res2{"res2"}, txt_res3{"res3"};

// The scanlines entry shares the details entry's focus under the pointer; keys and pads step to
// it on a focus of its own, which shows the same help line.
constexpr double scanlines_focus = 11;
constexpr double details_focus = 3;

// Dereferences the controller untested, so the rows may run only where one exists; reset_progress
// tests for itself.
core::game_logic& logic(rt::world& w) { return *core::controller(w); }
// Settings and focus numbers are stored as real numbers, so codes are compared through rt::approx
// and not with ==.
bool holds(double v, double code) { return rt::approx(v, code); }
// Whatever is not 1 becomes 1: 0 gives 1, 1 gives 0, and a stray 5 gives 1.
void toggle(double& v) { v = holds(v, 1) ? 0 : 1; }
const std::string& pick(rt::world& w, bool first, const core::text_key& a, const core::text_key& b) {
    return core::text(w, first ? a : b);
}

// Within a row, text and frame must test the same code: language 2 gives the B text and frame 1,
// while music does so at 0. A new row needs a focus of its own, which must also go into
// `options_nav` for keys and pads to reach it, and a help line if its number is to show one.
const entry_row option_entries[] = {
    {.type = "o_opt_language", .kind = entry_row::icon, .focus = 1, .font = &font_txt,
     .text = [](rt::world& w) { return pick(w, holds(logic(w).langue, 2), txt_opt7B, txt_opt7); },
     .act = [](rt::world& w) { logic(w).langue = holds(logic(w).langue, 1) ? 2 : 1; },
     .sprite = &spr_opt_language, .frame = [](rt::world& w) { return holds(logic(w).langue, 2) ? 1.0 : 0.0; }},
    {.type = "o_opt_music", .kind = entry_row::icon, .focus = 2, .font = &font_txt,
     .text = [](rt::world& w) { return pick(w, holds(logic(w).music, 0), txt_opt1B, txt_opt1); },
     .act = [](rt::world& w) { toggle(logic(w).music); },
     .sprite = &spr_opt_music, .frame = [](rt::world& w) { return holds(logic(w).music, 0) ? 1.0 : 0.0; }},
    {.type = "o_opt_details", .focus = details_focus, .hover = details_focus, .font = &core::font4,
     .text = [](rt::world& w) { return pick(w, holds(logic(w).details, 1), txt_opt2, txt_opt2B); },
     .act = [](rt::world& w) { toggle(logic(w).details); }},
    {.type = "o_opt_scanlines", .focus = scanlines_focus, .hover = details_focus, .font = &core::font4,
     .text = [](rt::world& w) { return pick(w, holds(logic(w).scanlines, 1), txt_opt3, txt_opt3B); },
     .act = [](rt::world& w) { toggle(logic(w).scanlines); }},
    {.type = "o_opt_diff", .kind = entry_row::icon, .focus = 4, .font = &font_txt,
     .text = [](rt::world& w) { return pick(w, holds(logic(w).difficulty, 1), txt_opt8B, txt_opt8); },
     .act = [](rt::world& w) { toggle(logic(w).difficulty); },
     .sprite = &spr_opt_diff, .frame = [](rt::world& w) { return holds(logic(w).difficulty, 1) ? 1.0 : 0.0; }},
    {.type = "o_opt_qwert", .focus = 5, .hover = 5, .font = &core::font4,
     .text = [](rt::world& w) { return pick(w, holds(logic(w).qwerty, 1), txt_opt11, txt_opt11B); },
     .act = [](rt::world& w) { toggle(logic(w).qwerty); }},
    // Player 1 takes the gamepad only while one is on the first slot, and falls back to the
    // keyboard, mouse or touch as soon as none is.
    {.type = "o_opt_controlsp1", .focus = 6, .hover = 6, .font = &core::font4,
     .text = [](rt::world& w) { return pick(w, holds(logic(w).control, 2), txt_opt4B, txt_opt4); },
     .act = [](rt::world& w) {
         // With `onepad` at 0 the press changes nothing. Otherwise 1 becomes 2 and any other value
         // becomes 1.
         core::game_logic& g = logic(w);
         if (!holds(g.onepad, 0)) g.control = holds(g.control, 1) ? 2 : 1;
     },
     .step = [](rt::world& w) {
         // Runs as the row's step and not on a press, so a scheme of 2 does not outlast the
         // gamepad while this screen is open.
         if (holds(logic(w).onepad, 0)) logic(w).control = 1;
     }},
    // Only says which gamepad player 2 takes under player 1's scheme.
    {.type = "o_opt_controlsp2", .focus = 7, .hover = 7, .font = &core::font4,
     .text = [](rt::world& w) { return pick(w, holds(logic(w).control, 2), txt_opt5B, txt_opt5); },
     .act = [](rt::world&) {}},
    {.type = "o_opt_see_controls", .kind = entry_row::icon, .focus = 8, .font = &font_txt,
     .text = key_text<txt_opt6>,
     .act = [](rt::world& w) { w.goto_room(diagram_room(logic(w).control, logic(w).qwerty)); },
     .sprite = &spr_opt_controls},
    {.type = "o_opt_reini", .kind = entry_row::icon, .focus = 9, .font = &font_txt, .text = key_text<txt_opt10>,
     .act = [](rt::world& w) { w.goto_room(reset_screen); }, .sprite = &spr_opt_reset},
    {.type = "o_opt_return", .focus = 10, .font = &core::font4, .text = key_text<txt_opt9>,
     .act = [](rt::world& w) { w.goto_room(main_menu); }},
};

// Keys and pads step through the entries as they stand: the icons' row, then the list below.
const nav_rule options_nav{{1, 2, 4, 8, 9, details_focus, scanlines_focus, 5, 6, 7, 10}, nav_rule::both,
                           nav_rule::both, true, true};

// The focus numbers 1 and 2 are tested again by value in reset_m::on_step, so the two places must
// change together. The `middle` action on NO only calls the system's reset_statistics; it neither
// resets the progress nor asks for another room.
const entry_row reset_entries[] = {
    {.type = "o_res_yes", .focus = 1, .font = &core::font4, .text = key_text<txt_res2>,
     .act = [](rt::world& w) {
         // The fields are reset before the room change is asked for, because the settings file
         // takes them at that change.
         reset_progress(w, reset_form::pointer);
         w.goto_room(options_menu);
     }},
    {.type = "o_res_no", .focus = 2, .font = &core::font4, .text = key_text<txt_res3>,
     .act = [](rt::world& w) { w.goto_room(options_menu); },
     .middle = [](rt::world& w) { w.system().reset_statistics(); }},
};

// Left and right on the d-pad, up and down on the stick, as the two answers stand side by side.
const nav_rule reset_nav{{1, 2}, nav_rule::vertical, nav_rule::horizontal, false};

}  // namespace

// Scheme 2 decides before the layout is looked at: (2, 0) and (2, 1) both give `controls2`, while
// (1, 1) gives `controls1` and (1, 0) gives `controls3`.
const char* diagram_room(double control, double qwerty) {
    if (holds(control, 2)) return "controls2";
    return holds(qwerty, 1) ? "controls1" : "controls3";
}

// 99 is the focus of no row and lies beyond the help table, so the screen opens with no entry
// chosen and no help line.
void optionsmenu::on_create() { start_at(99); }

void optionsmenu::on_step() { run_menu(options_nav, main_menu); }

void optionsmenu::on_draw(rt::canvas& c) {
    draw_label(c, core::font4, x, y, "OPTIONS", false);
    // Has to come before the rounding, since lround has no defined result for NaN.
    if (std::isnan(txt)) return;
    const int f = static_cast<int>(std::lround(txt));
    // Focus 11 borrows the details line: `txt` 11 gives help 3 and so `optd3`. Other numbers stand
    // for themselves.
    const int help = rt::approx(txt, scanlines_focus) ? static_cast<int>(details_focus) : f;
    // Drops a focus between two whole numbers and one outside the table, such as the starting 99,
    // so the index below stays within 0 to 9.
    if (!rt::approx(txt, f) || help < 1 || help > static_cast<int>(std::size(txt_optd))) return;
    c.set_font(core::font2.id());
    c.set_halign(rt::halign::center);
    c.set_valign(rt::valign::top);
    c.text_coloured(x, 680, core::text(w(), txt_optd[help - 1]), 1, 1, 0, rt::c_white, 1);
}

void touch_exit::on_input() {
    if (w().input().mouse_released(rt::mouse_button::left)) w().goto_room(options_menu);
}

// Any key leaves a diagram, Escape too; Alt alone is left to the window's Alt+Enter.
void touch_exit::on_step() {
    auto& in = w().input();
    const bool key = in.any_key_pressed() && !in.key_held(rt::key::alt);
    if (key || choose_pressed(w()) || back_pressed(w())) w().goto_room(options_menu);
}

// Does nothing without a controller. The settings changed by the option rows, such as language,
// music and control scheme, are left as they are in both forms.
void reset_progress(rt::world& w, reset_form form) {
    core::game_logic* g = core::controller(w);
    if (!g) return;
    g->episodelock = 0;
    g->level = 1;
    g->xp = 0;
    g->scoresurv = 0;
    // With this flag at 0 the set-up room no longer passes straight on, so the player is asked for
    // language and keyboard again there.
    g->settingup = 0;
    if (form == reset_form::pointer) {
        g->rate = 0;
        g->pres = 0;
    } else {
        g->spyderk = 0;
    }
}

void reset_m::on_create() { start_at(99); }

void reset_m::on_step() {
    // Moves the focus first, so a choice in the same frame goes by the new focus.
    navigate(reset_nav);
    // Going back is tested before choosing: if both are pressed in one frame, nothing is reset.
    if (back_pressed(w())) {
        w().goto_room(main_menu);
        return;
    }
    if (!choose_pressed(w())) return;
    // While the focus is still the starting 99 neither branch applies, and a choice does nothing.
    if (rt::approx(txt, 1)) {
        reset_progress(w(), reset_form::pad);
        w().goto_room(options_menu);
    } else if (rt::approx(txt, 2)) {
        w().goto_room(options_menu);
    }
}

void reset_m::on_draw(rt::canvas& c) { draw_label(c, core::font4, x, y, core::text(w(), txt_res1), false); }

void add_options(rt::registry& r) {
    add_menu<optionsmenu>(r, "optionsmenu");
    add_entries(r, option_entries);
    r.add<touch_exit>("touch_exit");
    add_menu<reset_m>(r, "reset_m");
    add_entries(r, reset_entries);
}

}  // namespace screens
