#include "screens/flow.hpp"

#include "core/game_logic.hpp"
#include "runtime/world.hpp"

namespace screens {

namespace {
const rt::type_ref t_o_win_txt{"o_win_txt"};
const rt::type_ref t_o_mission_complied{"o_mission_complied"};
}  // namespace

void timed_screen::on_timer(int index) {
    if (index == 0) w().create(screen_, 0, 0);
}

win_in100::win_in100() : timed_screen(t_o_win_txt) {}
mission_in100::mission_in100() : timed_screen(t_o_mission_complied) {}

void settingup_m::on_create() {
    core::game_logic* g = core::controller(w());
    // While this room is the last of the order there is nowhere to pass on to yet.
    if (g && rt::approx(g->settingup, 1) && w().rooms().next_after(w().room_name())) w().goto_next_room();
}

}  // namespace screens
