#include "screens/o_menup.hpp"

#include "runtime/world.hpp"
#include "screens/flow.hpp"

namespace screens {

// In the main menu itself Escape has nowhere to lead.
void o_menup::on_input() {
    if (w().input().key_pressed(rt::key::escape) && w().room_name() != main_menu) w().goto_room(main_menu);
}

}  // namespace screens
