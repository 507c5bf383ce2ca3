#include "core/types.hpp"

#include "core/camera.hpp"
#include "core/game_logic.hpp"
#include "core/guncursor.hpp"
#include "core/music.hpp"
#include "core/rumble.hpp"
#include "core/sound_actors.hpp"
#include "core/sticks.hpp"
#include "core/touch_keys.hpp"
#include "core/txt_loca.hpp"
#include "runtime/registry.hpp"

namespace core {

void register_types(rt::registry& r) {
    r.add<game_logic>("game_logic").persistent();
    r.add<txt_loca>("txt_loca").persistent();

    // The theme or the ambience of a room, and the battle loop of a wave.
    r.add<music_logic>("music_logic");
    r.add<no_zik>("no_zik");
    r.add<loops_logic>("loops_logic");

    // Positional sound actors: played at a point, or on an emitter that follows the actor.
    r.add<snd_explo>("snd_explo");
    r.add<snd_zeroborn>("snd_zeroborn");
    r.add<snd_zombcre>("snd_zombcre");
    r.add<snd_zombecra>("snd_zombecra");
    r.add<snd_explodie>("snd_explodie");
    r.add<snd_zombdie>("snd_zombdie");
    r.add<snd_zombtouched>("snd_zombtouched");
    r.add<snd_spidie>("snd_spidie");
    r.add<snd_turretpomp>("snd_turretpomp");
    r.add<snd_vipshot>("snd_vipshot");
    r.add<snd_turretassault>("snd_turretassault");
    r.add<snd_frienshot>("snd_frienshot");
    r.add<snd_turretfire>("snd_turretfire");
    r.add<snd_crate>("snd_crate");
    r.add<snd_assaultlite>("snd_assaultlite");
    r.add<snd_fireturret>("snd_fireturret");
    r.add<snd_m4a1>("snd_m4a1");
    r.add<snd_trail>("snd_trail");
    r.add<snd_pompe>("snd_pompe");
    r.add<snd_elec>("snd_elec");
    r.add<snd_rocket>("snd_rocket");
    r.add<snd_cutsaw>("snd_cutsaw");
    r.add<snd_sniper>("snd_sniper");
    r.add<snd_friendie>("snd_friendie");
    r.add<snd_herodie>("snd_herodie");

    // Rumble pulses: firing and hurt, on each player's pad.
    r.add<o_vibrap1>("o_vibrap1");
    r.add<o_vibrap1b>("o_vibrap1b");
    r.add<o_vibrap2>("o_vibrap2");
    r.add<o_vibrap2b>("o_vibrap2b");

    // Touch input: the virtual sticks, the touch keys and the crosshair.
    r.add<o_stick_L>("o_stick_L");
    r.add<o_stick_R>("o_stick_R");
    r.add<o_stick_Lcar1>("o_stick_Lcar1");
    r.add<o_stick_Lcar>("o_stick_Lcar");
    r.add<o_stick_Rcar>("o_stick_Rcar");
    r.add<o_butt_market>("o_butt_market");
    r.add<o_change_wap>("o_change_wap");
    r.add<o_change_gre>("o_change_gre");
    r.add<o_butt_buy>("o_butt_buy");
    r.add<o_butt_back>("o_butt_back");
    r.add<o_butt_left>("o_butt_left");
    r.add<o_butt_right>("o_butt_right");
    r.add<guncursor>("guncursor");

    // The gameplay camera and its shake.
    r.add<cam_p1>("cam_p1");
    r.add<cam_choc>("cam_choc");
    r.add<o_zoom>("o_zoom");
}

}  // namespace core
