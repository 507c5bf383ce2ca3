#include "units/types.hpp"

#include "runtime/registry.hpp"
#include "units/companions.hpp"
#include "units/ia_2.hpp"
#include "units/legs.hpp"
#include "units/melee_probes.hpp"
#include "units/obstacles.hpp"
#include "units/party.hpp"
#include "units/pickups.hpp"
#include "units/projectiles.hpp"
#include "units/solo.hpp"
#include "units/solo2.hpp"
#include "units/thrown_guns.hpp"
#include "units/vip.hpp"

namespace units {

void register_types(rt::registry& r) {
    // The friendly units, and within them the human players.
    r.group("unit_par");
    r.group("o_players", {"unit_par"});

    r.add<solo>("solo", {"o_players"}).collides({"unit_wall", "o_zonebomb"});
    r.add<solo2>("solo2", {"o_players"}).collides({"o_zonebomb", "wall"});
    r.add<stop_snd_endwave>("stop_snd_endwave");
    r.add<IA_2>("IA_2", {"unit_par"}).collides({"solo", "unit_wall"});
    r.add<IA_Boosterz>("IA_Boosterz");
    r.add<stan_fight>("stan_fight", {"unit_par"}).collides({"solo", "unit_wall"});
    r.add<phil_fight>("phil_fight", {"unit_par"}).collides({"solo", "unit_wall"});
    r.add<vip>("vip", {"unit_par"});
    r.add<leg_solo>("leg_solo");
    r.add<leg_solo2>("leg_solo2");
    r.add<leg_ia>("leg_ia");
    r.add<leg_stan>("leg_stan");
    r.add<leg_phil>("leg_phil");

    // Who joins player 1 at a level's start, and who may take over later.
    r.add<gen_bots_or_friend>("gen_bots_or_friend");
    r.add<o_player_press_start>("o_player_press_start");
    r.add<o_move_Zomb_left>("o_move_Zomb_left");

    // The level's blocks for the friendly side: each stops a different kind of actor.
    r.add<unit_wall>("unit_wall").static_obstacle();
    r.add<bullet_wall>("bullet_wall").static_obstacle();
    r.add<throw_wall>("throw_wall").static_obstacle();
    r.add<o_noway>("o_noway").static_obstacle();

    // The players' projectiles: every one ends on a bullet_wall but the grenades and mines; the
    // mines stop on a throw_wall. Bullets and rockets outrun a hedge block or a walker in a frame,
    // so they meet what lies along their path.
    r.add<bulletplay_niv1>("bulletplay_niv1").collides({"bullet_wall", "block", "turelec", "barriere"}).fast_mover();
    r.add<bulletplay_niv2>("bulletplay_niv2").collides({"o_monster", "bullet_wall"}).fast_mover();
    r.add<bulletplay_niv3>("bulletplay_niv3").collides({"o_monster", "bullet_wall"}).fast_mover();
    r.add<bulletplay_niv4>("bulletplay_niv4").collides({"bullet_wall"}).fast_mover();
    r.add<o_bullet>("o_bullet").collides({"bullet_wall"}).fast_mover();
    r.add<grenade_bullet>("grenade_bullet");
    r.add<grenade_bullet2>("grenade_bullet2");
    r.add<o_mine1>("o_mine1").collides({"throw_wall"});
    r.add<o_mine2>("o_mine2").collides({"throw_wall"});
    r.add<o_fire>("o_fire");

    // Melee probes, thrown-away guns and the ammunition pick-ups.
    r.add<o_cross>("o_cross");
    r.add<o_cross2>("o_cross2");
    r.add<o_crossolo>("o_crossolo");
    r.add<o_gunzj1>("o_gunzj1").collides({"throw_wall"});
    r.add<o_gunzj2>("o_gunzj2").collides({"throw_wall"});
    r.add<super_assault>("super_assault");
    r.add<super_shotgun>("super_shotgun");
}

}  // namespace units
