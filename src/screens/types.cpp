#include "screens/types.hpp"

#include "runtime/registry.hpp"
#include "screens/end_screens.hpp"
#include "screens/explo_flash.hpp"
#include "screens/fadeoutnoir.hpp"
#include "screens/fades.hpp"
#include "screens/flow.hpp"
#include "screens/gamepad_prompts.hpp"
#include "screens/o_menup.hpp"
#include "screens/pause.hpp"

namespace screens {

void register_types(rt::registry& r) {
    r.add<settingup_m>("settingup_m");
    r.add<win_in100>("win_in100");
    r.add<mission_in100>("mission_in100");
    r.add<fadein>("fadein");
    r.add<o_menup>("o_menup");

    r.add<o_dead_txt>("o_dead_txt");
    r.add<o_loose_ecomode>("o_loose_ecomode");
    r.add<o_win_txt>("o_win_txt");
    r.add<o_mission_complied>("o_mission_complied");

    r.add<o_help_gamepad>("o_help_gamepad");
    r.add<o_disco_gamepad>("o_disco_gamepad");

    r.add<explo_flash>("explo_flash");
    r.add<o_pause>("o_pause");
    r.add<fadeoutnoir>("fadeoutnoir");
}

}  // namespace screens
