#include "screens/pause.hpp"

#include "core/overlay_text.hpp"
#include "core/txt_loca.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "screens/end_band.hpp"
#include "screens/flow.hpp"
#include "screens/hold.hpp"
#include "screens/menu.hpp"

namespace screens {

namespace {
const rt::sprite_ref background18{"background18"};
const core::text_key txt_pause0{"pause0"};
const core::text_key txt_pause1{"pause1"};
const core::text_key txt_pause2{"pause2"};
}  // namespace

// Each press starts the 10 frames again, so play goes on 10 frames after the last one. A
// gamepad's Start, which paused the game, lifts it the same way: a player on a gamepad has no
// right button at hand.
void o_pause::on_input() {
    if (w().input().mouse_pressed(rt::mouse_button::right) || pad_pressed_on_either(w(), rt::pad_button::start))
        set_timer(close_timer, close_delay);
}

void o_pause::on_timer(int index) {
    if (index == close_timer) remove();
}

// Player 1 opens the pause in its own update, and the overlay's first update comes a frame
// later: the Backspace that paused the game does not also quit it.
void o_pause::on_step() {
    if (quit_pressed(w())) quit_run();
    close_markets(w());
    hold_players(w());
}

void o_pause::on_overlay_begin(rt::canvas& c) {
    c.sprite(background18.id(), 0, -2, -2, 1.1, 1.1, 0, rt::c_black, 0.5);
    draw_end_band(c);
    core::centred_text(c, core::font2, 640, 280, core::text(w(), txt_pause0), 2);
    core::centred_text(c, core::font2, 640, 400, core::text(w(), txt_pause1));
    core::centred_text(c, core::font2, 640, 430, core::text(w(), txt_pause2), 1, silver);
}

}  // namespace screens
