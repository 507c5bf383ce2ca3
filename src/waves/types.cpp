#include "waves/types.hpp"

#include "runtime/registry.hpp"
#include "waves/bonus_money.hpp"
#include "waves/market_screens.hpp"
#include "waves/markets.hpp"
#include "waves/next_wave_in.hpp"
#include "waves/notices.hpp"
#include "waves/turret_markets.hpp"
#include "waves/turrets.hpp"
#include "waves/zomb_gen.hpp"

namespace waves {

void register_types(rt::registry& r) {
    // The wave cycle: the countdown and its skip target, the spawners, the money pick-ups.
    r.add<next_wave_in>("next_wave_in");
    r.add<o_skip_wave>("o_skip_wave");
    r.add<zomb_gen>("zomb_gen");
    r.add<zom_gensav>("zom_gensav");
    r.add<zombiegen>("zombiegen");
    r.add<bonus_money>("bonus_money").collides({"o_players"});
    r.add<bonus_coin>("bonus_coin").collides({"o_players"});

    // The weapon crate, the turret pads and the market screens; a member of o_market_par is an
    // open market screen of either player.
    r.group("o_market_par");
    r.add<o_market>("o_market");
    r.add<turret_zone>("turret_zone");
    r.add<o_pied_turret>("o_pied_turret");
    r.add<market_p1>("market_p1", {"o_market_par"});
    r.add<marketp2>("marketp2", {"o_market_par"});
    r.add<turretmarket_p1>("turretmarket_p1", {"o_market_par"});
    r.add<turretmarket_p2>("turretmarket_p2", {"o_market_par"});

    // The turrets and their bases.
    r.add<tower_pomp>("tower_pomp");
    r.add<tower_ia>("tower_ia");
    r.add<tower_fire>("tower_fire");
    r.add<turret_alis>("turret_alis");
    r.add<pied_tourrel1>("pied_tourrel1");
    r.add<pied_tourrel2>("pied_tourrel2");
    r.add<pied_tourrel3>("pied_tourrel3");

    // The notices: refusals, unlocks, wave banners and the danger warning.
    r.add<draw_txt_need_money>("draw_txt_need_money");
    r.add<draw_txt_nothavelvl>("draw_txt_nothavelvl");
    r.add<draw_txt_have_this>("draw_txt_have_this");
    r.add<draw_txt_need_money2>("draw_txt_need_money2");
    r.add<draw_txt_nothavelvl2>("draw_txt_nothavelvl2");
    r.add<draw_txt_have_this2>("draw_txt_have_this2");
    r.add<lvlup_notif>("lvlup_notif");
    r.add<lvlup_guns>("lvlup_guns");
    r.add<lvlup_level>("lvlup_level");
    r.add<lvlup_mode>("lvlup_mode");
    r.add<lvlscr_notif>("lvlscr_notif");
    r.add<lvlmiss_notif>("lvlmiss_notif");
    r.add<notif_newepisode>("notif_newepisode");
    r.add<start_wave>("start_wave");
    r.add<end_wave>("end_wave");
    r.add<boss_text>("boss_text");
    r.add<zombie_to_pret>("zombie_to_pret");
}

}  // namespace waves
