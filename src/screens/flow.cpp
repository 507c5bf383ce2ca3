/*
 * Moves the game between rooms and screens. The delayed actors share one timer handler and differ
 * only in `act()`, which either changes the room directly or creates the fade or end screen that
 * comes next. Retry and quit both reset the run and set `leaving_`, which tells `on_room_end` to
 * reset it once more.
 */
#include "screens/flow.hpp"

#include "core/game_logic.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"
#include "screens/menu.hpp"

namespace screens {

namespace {
const rt::type_ref t_fadein{"fadein"};
const rt::type_ref t_fadetostory{"fadetostory"};
const rt::type_ref t_o_win_txt{"o_win_txt"};
const rt::type_ref t_o_mission_complied{"o_mission_complied"};
const rt::sound_ref emotion{"emotion"};
const rt::sound_ref ambient1{"ambient1"};
constexpr int tune_priority = 5;

void run_reset(rt::world& w) {
    if (core::game_logic* g = core::controller(w)) g->run_reset();
}
}  // namespace

bool quit_pressed(rt::world& w) {
    return w.input().key_pressed(rt::key::backspace) || pad_pressed_on_either(w, rt::pad_button::back);
}

void go_to_menu(rt::world& w, const char* room) {
    w.goto_room(w.rooms().find(room) ? room : main_menu);
}

void run_screen::retry_run() {
    run_reset(w());
    // Set before the room change is requested, so `on_room_end` finds it whenever the room ends.
    leaving_ = true;
    w().restart_room();
}

void run_screen::quit_run() {
    run_reset(w());
    leaving_ = true;
    w().goto_room(main_menu);
}

void run_screen::on_room_end() {
    // A room that ends without a retry or quit from this screen gets no reset here.
    if (leaving_) run_reset(w());
}

void after_100::on_timer(int index) {
    if (index == 0) act();
}

void next_to_100::act() { w().goto_next_room(); }
void next_100::act() { w().create(t_fadein, 0, 0); }
void story_in100::act() { w().create(t_fadetostory, 0, 0); }
void win_in100::act() { w().create(t_o_win_txt, 0, 0); }
void mission_in100::act() { w().create(t_o_mission_complied, 0, 0); }

void nxt_to_click::on_input() {
    auto& in = w().input();
    if (in.mouse_released(rt::mouse_button::left) || in.key_pressed(rt::key::space)) w().goto_next_room();
}

void sadmoment::on_create() { w().sound().play(emotion.id(), tune_priority, false); }

void sadmoment::on_step() {
    auto& a = w().sound();
    // `faded_` limits this to one fade; otherwise each step after the tune's end would create
    // another.
    if (!a.is_playing(emotion.id()) && !faded_) {
        faded_ = true;
        w().create(t_fadein, 0, 0);
    }
    // Tested in every step, so ambience that starts later is stopped too.
    if (a.is_playing(ambient1.id())) a.stop(ambient1.id());
}

void sadmoment::on_room_end() { w().sound().stop(emotion.id()); }

}  // namespace screens
