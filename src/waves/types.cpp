#include "runtime/registry.hpp"
#include "waves/bonus_coin.hpp"
#include "waves/bonus_money.hpp"
#include "waves/next_wave_in.hpp"
#include "waves/notices.hpp"
#include "waves/zomb_gen.hpp"

namespace waves {

void register_types(rt::registry& r) {
    r.add<next_wave_in>("next_wave_in");
    r.add<zomb_gen>("zomb_gen");
    r.add<bonus_money>("bonus_money").collides({"o_players"});

    r.add<lvlup_notif>("lvlup_notif");
    r.add<lvlup_guns>("lvlup_guns");
    r.add<lvlup_level>("lvlup_level");
    r.add<lvlup_mode>("lvlup_mode");
    r.add<lvlscr_notif>("lvlscr_notif");
    r.add<start_wave>("start_wave");
    r.add<bonus_coin>("bonus_coin").collides({"o_players"});
}

}  // namespace waves
