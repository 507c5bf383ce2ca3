#include "core/game_logic.hpp"
#include "core/music.hpp"
#include "core/rumble.hpp"
#include "core/sound_actors.hpp"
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

    r.add<snd_zombcre>("snd_zombcre");
    r.add<snd_zombdie>("snd_zombdie");
    r.add<snd_zombtouched>("snd_zombtouched");
    r.add<snd_explo>("snd_explo");
    r.add<snd_explodie>("snd_explodie");
    r.add<o_vibrap1b>("o_vibrap1b");
    r.add<o_vibrap2b>("o_vibrap2b");
}

}  // namespace core
