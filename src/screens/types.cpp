#include "screens/types.hpp"

#include "runtime/registry.hpp"
#include "screens/auto_save_ic.hpp"
#include "screens/credits.hpp"
#include "screens/end_screens.hpp"
#include "screens/episode_menu.hpp"
#include "screens/fades.hpp"
#include "screens/figures.hpp"
#include "screens/flashes.hpp"
#include "screens/flow.hpp"
#include "screens/gamepad_prompts.hpp"
#include "screens/main_menu.hpp"
#include "screens/menu.hpp"
#include "screens/mission_menus.hpp"
#include "screens/o_menup.hpp"
#include "screens/options.hpp"
#include "screens/pause.hpp"
#include "screens/startup.hpp"

namespace screens {

void register_types(rt::registry& r) {
    // The start-up rooms, the menus and what they show.
    add_menu_groups(r);
    add_startup(r);
    r.add<auto_save_ic>("auto_save_ic");
    add_main_menus(r);
    add_mission_menus(r);
    add_episode_menu(r);
    add_options(r);
    add_figures(r);
    add_credits(r);
    r.add<o_menup>("o_menup");

    // Fades and flashes over the whole screen.
    r.add<fadein>("fadein");
    r.add<fadeinlong>("fadeinlong");
    r.add<fadetostory>("fadetostory");
    r.add<fade_to_mission>("fade_to_mission");
    r.add<fadeoutnoir>("fadeoutnoir");
    r.add<fadeoutlong>("fadeoutlong");
    r.add<explo_flash>("explo_flash");
    r.add<alarm_flash>("alarm_flash");

    // Room flow: on after 100 frames, on a tap, or when the sad tune ends.
    r.add<next_to_100>("next_to_100");
    r.add<next_100>("next_100");
    r.add<story_in100>("story_in100");
    r.add<win_in100>("win_in100");
    r.add<mission_in100>("mission_in100");
    r.add<nxt_to_click>("nxt_to_click");
    r.add<sadmoment>("sadmoment");

    // The screens over a play room.
    r.add<o_pause>("o_pause");
    r.add<o_help_gamepad>("o_help_gamepad");
    r.add<o_disco_gamepad>("o_disco_gamepad");
    r.add<o_dead_txt>("o_dead_txt");
    r.add<o_loose_ecomode>("o_loose_ecomode");
    r.add<o_win_txt>("o_win_txt");
    r.add<o_mission_complied>("o_mission_complied");
}

}  // namespace screens
