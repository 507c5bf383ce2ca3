#include "screens/o_menup.hpp"

#include "runtime/world.hpp"

namespace screens {

namespace {
const char* const main_menu = "r_menu";
}

void o_menup::on_input() {
    if (!w().input().key_pressed(rt::key::escape) || w().room_name() == main_menu) return;
    // A build without the menus yet has nowhere to go back to.
    if (w().rooms().find(main_menu)) w().goto_room(main_menu);
}

}  // namespace screens
