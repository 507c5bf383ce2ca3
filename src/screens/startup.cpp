#include "screens/startup.hpp"

#include "core/game_logic.hpp"
#include "core/overlay_text.hpp"
#include "core/settings_file.hpp"
#include "core/txt_loca.hpp"
#include "runtime/assets.hpp"
#include "runtime/draw.hpp"
#include "runtime/world.hpp"

namespace screens {

namespace {
const rt::type_ref t_fadein{"fadein"};
const rt::type_ref t_fadeoutnoir{"fadeoutnoir"};
const rt::type_ref t_auto_save_ic{"auto_save_ic"};
const rt::sprite_ref spr_logo{"spr_logo"};
const rt::sound_ref bg2{"bg2"};
constexpr int logo_sound_priority = 5;
constexpr double logo_animation = 0.4;

const core::text_key txt_atsv{"atsv"};
const core::text_key txt_usco{"usco"};
const core::text_key txt_pressrt{"pressrt"};
const core::text_key txt_pressrt2{"pressrt2"};
const core::text_key txt_opt7{"opt7"}, txt_opt7B{"opt7B"}, txt_opt9{"opt9"}, txt_opt11{"opt11"}, txt_opt11B{"opt11B"};

// The set-up's title is the same in both languages, since the player has not chosen one yet.
const char* const setup_title =
    "[ENG] SELECT LANGUAGE AND KEYBOARD TYPE\r\n[FR] CHOISIR LA LANGUE ET LE TYPE DE CLAVIER";

constexpr int autosave_icon_timer = 0, autosave_fade_timer = 1;
constexpr double autosave_icon_at = 30, autosave_fade_at = 80;
constexpr int profile_timer = 1;
constexpr double profile_shown_for = 80;

core::game_logic& logic(rt::world& w) { return *core::controller(w); }
bool holds(double v, double code) { return rt::approx(v, code); }

// A text of the notices: centred on a point 25 units above the actor.
void notice_text(rt::canvas& c, double x, double y, const std::string& s) {
    c.set_font(core::font4.id());
    c.set_halign(rt::halign::center);
    c.set_valign(rt::valign::middle);
    c.text_coloured(x, y - label_rise, s, 1, 1, 0, rt::c_white, 1);
}

const entry_row setup_entries[] = {
    // Only keys and pads change the language here; the options change it for the pointer too.
    {.type = "o_stu_lang", .focus = 1, .font = &core::font4,
     .text = [](rt::world& w) { return core::text(w, holds(logic(w).langue, 2) ? txt_opt7B : txt_opt7); },
     .act = [](rt::world& w) { logic(w).langue = holds(logic(w).langue, 1) ? 2 : 1; },
     .ignores_pointer = true},
    {.type = "o_stu_qwerty", .focus = 2, .hover = 2, .font = &core::font4,
     .text = [](rt::world& w) { return core::text(w, holds(logic(w).qwerty, 1) ? txt_opt11 : txt_opt11B); },
     .act = [](rt::world& w) { logic(w).qwerty = holds(logic(w).qwerty, 1) ? 0 : 1; }},
    {.type = "o_stu_return", .focus = 3, .font = &core::font4, .text = key_text<txt_opt9>, .act = confirm_setup},
};

const nav_rule setup_nav{{1, 2, 3}, nav_rule::vertical, nav_rule::vertical, false};
}  // namespace

void o_logo::on_create() {
    set_sprite(spr_logo.id());
    image_speed = logo_animation;
    set_timer(0, shown_for);
    w().create(t_fadeoutnoir, 0, 0);
    w().sound().play(bg2.id(), logo_sound_priority, false);
}

void o_logo::on_timer(int index) {
    if (index == 0) w().create(t_fadein, 0, 0);
}

void txt_autosv::on_create() {
    set_timer(autosave_icon_timer, autosave_icon_at);
    set_timer(autosave_fade_timer, autosave_fade_at);
}

void txt_autosv::on_timer(int index) {
    if (index == autosave_icon_timer) w().create(t_auto_save_ic, 0, 0);
    if (index == autosave_fade_timer) w().create(t_fadein, 0, 0);
}

void txt_autosv::on_draw(rt::canvas& c) { notice_text(c, x, y, core::text(w(), txt_atsv)); }

void settingup_m::on_create() {
    start_at(99);
    core::game_logic* g = core::controller(w());
    passing_ = g && holds(g->settingup, 1);
}

void settingup_m::on_step() {
    // The room is left in its first frame: a room change asked for while the room is being
    // entered would be lost.
    if (passing_) {
        if (w().rooms().next_after(w().room_name())) w().goto_next_room();
        return;
    }
    run_menu(setup_nav, nullptr);
}

void settingup_m::on_draw(rt::canvas& c) {
    if (passing_) return;
    draw_label(c, core::font4, x, y, setup_title, false);
}

void confirm_setup(rt::world& w) {
    logic(w).settingup = 1;
    // A settings file that cannot be read is never written over, so a new start would read none
    // of the choices: then the game goes on with them instead.
    if (w.storage().kept(core::settings_file_name)) w.goto_next_room();
    else w.restart_program();
}

void tilte_press_button::on_create() {
    visi = 1;
    set_timer(0, blink);
}

void tilte_press_button::on_timer(int index) {
    if (index != 0) return;
    set_timer(0, blink);
    visi = holds(visi, 1) ? 2 : 1;
}

void tilte_press_button::on_input() {
    if (w().input().mouse_released(rt::mouse_button::left)) w().goto_next_room();
}

void tilte_press_button::on_step() {
    // Start or A on either player's gamepad, Enter or Space: the ways on without a touch.
    if (choose_pressed(w()) || pad_pressed_on_either(w(), rt::pad_button::start)) w().goto_next_room();
}

void tilte_press_button::on_overlay(rt::canvas& c) {
    if (!holds(visi, 2)) return;
    const core::game_logic* g = core::controller(w());
    const bool touch_device = !g || holds(g->os, 1);
    c.set_font(core::font2.id());
    c.set_halign(rt::halign::left);
    c.set_valign(rt::valign::top);
    c.text_coloured(93, 680, core::text(w(), touch_device ? txt_pressrt : txt_pressrt2), 1, 1, 0, rt::c_white, 0.3);
}

void txt_usercon::on_create() { set_timer(profile_timer, profile_shown_for); }

void txt_usercon::on_timer(int index) {
    if (index == profile_timer) w().restart_program();
}

void txt_usercon::on_draw(rt::canvas& c) { notice_text(c, x, y, core::text(w(), txt_usco)); }

void add_startup(rt::registry& r) {
    r.add<o_logo>("o_logo");
    r.add<txt_autosv>("txt_autosv");
    add_menu<settingup_m>(r, "settingup_m");
    add_entries(r, setup_entries);
    r.add<tilte_press_button>("tilte_press_button");
    r.add<txt_usercon>("txt_usercon");
}

}  // namespace screens
