/*
 * Draws a question over the end band and turns the answer into a control scheme. The two prompts
 * share the drawing and `set_control`, while each `on_step` reads its own pad slot. An accepted
 * answer removes the prompt, and `on_destroy` then rewrites the key labels.
 */
#include "screens/gamepad_prompts.hpp"

#include "core/game_logic.hpp"
#include "core/key_labels.hpp"
#include "core/overlay_text.hpp"
#include "core/txt_loca.hpp"
#include "runtime/world.hpp"
#include "screens/end_band.hpp"
#include "screens/hold.hpp"
#include "units/solo.hpp"

namespace screens {

namespace {
const rt::type_ref t_guncursor{"guncursor"};
const core::text_key txt_gphelp0{"gphelp0"};
const core::text_key txt_gphelp1{"gphelp1"};
const core::text_key txt_gphelp2{"gphelp2"};
const core::text_key txt_gphelp1b{"gphelp1b"};
const core::text_key txt_gphelp2b{"gphelp2b"};
}  // namespace

o_help_gamepad::o_help_gamepad() : gamepad_prompt(txt_gphelp1, txt_gphelp2) {}
o_disco_gamepad::o_disco_gamepad() : gamepad_prompt(txt_gphelp1b, txt_gphelp2b) {}

// The scheme is held twice, by the controller and by player 1, so both are written together to
// keep them equal. Either one may be absent and is then skipped.
void gamepad_prompt::set_control(double scheme) {
    core::game_logic* g = core::controller(w());
    if (g) g->control = scheme;
    if (units::solo* p1 = w().one<units::solo>()) p1->control = scheme;
}

void gamepad_prompt::on_destroy() {
    if (core::game_logic* g = core::controller(w())) core::write_short_key_labels(*g);
}

void gamepad_prompt::on_overlay_end(rt::canvas& c) {
    draw_end_band(c);
    core::centred_text(c, core::font2, 640, 280, core::text(w(), txt_gphelp0), 2, warning_red);
    core::centred_text(c, core::font2, 640, 350, core::text(w(), question_));
    core::centred_text(c, core::font2, 640, 430, core::text(w(), answers_), 1, silver);
}

void o_help_gamepad::on_step() {
    core::game_logic* g = core::controller(w());
    // Without a controller, slot 0 is read.
    int slot = g ? g->pad2() : 0;
    auto& in = w().input();
    if (in.pad_pressed(slot, rt::pad_button::a)) {
        set_control(2);
        remove();
    } else if (in.pad_pressed(slot, rt::pad_button::b)) {
        // B leaves the control scheme as it was.
        remove();
    }
    // Neither answer returns early, so the market is also closed in the step that removes the
    // prompt.
    close_markets_of_player_1(w());
}

void o_disco_gamepad::on_step() {
    core::game_logic* g = core::controller(w());
    int slot = g ? g->pad1() : 0;
    auto& in = w().input();
    // Space is tested first and wins if both answers arrive in the same step. Only space changes
    // the scheme.
    if (in.key_pressed(rt::key::space)) {
        set_control(1);
        // Back on the keyboard, player 1 gets a crosshair again, starting where it stands.
        if (units::solo* p1 = w().one<units::solo>()) w().create(t_guncursor, p1->x, p1->y);
        remove();
    } else if (in.pad_pressed(slot, rt::pad_button::a)) {
        // Still nothing on slot 0: the controller asks again at the end of the frame.
        remove();
    }
    close_markets(w());
}

}  // namespace screens
