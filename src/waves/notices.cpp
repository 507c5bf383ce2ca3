/*
 * Shows short overlay messages: refused purchases, level-up and unlock news, wave banners, the
 * boss banner and a danger warning. The constructors choose text, place and lifetime; creating the
 * actor arms its timer through notice::on_create, and on_overlay draws it until that timer removes
 * it. The wave banners also act on the game: they start or end the battle music, and the start and
 * boss banners clear a wave banner still showing.
 */
#include "waves/notices.hpp"

#include "core/game_logic.hpp"
#include "core/music.hpp"
#include "core/overlay_text.hpp"
#include "core/sound.hpp"
#include "core/txt_loca.hpp"
#include "runtime/draw.hpp"
#include "runtime/world.hpp"

namespace waves {

namespace {
const rt::sound_ref snd_notif{"notif_snd"};
const rt::sound_ref snd_not{"not_snd"};
const rt::sprite_ref spr_level_up{"sprite302"};
const rt::type_ref t_mission_in100{"mission_in100"};
const rt::type_ref t_start_wave{"start_wave"};
const rt::type_ref t_end_wave{"end_wave"};
const rt::type_ref t_market_p1{"market_p1"};
const rt::type_ref t_marketp2{"marketp2"};
const rt::type_ref t_turretmarket_p1{"turretmarket_p1"};
const rt::type_ref t_turretmarket_p2{"turretmarket_p2"};
const core::text_key txt_need{"need"}, txt_needlvl{"needlvl"}, txt_full{"full"};
const core::text_key txt_notif1{"notif1"}, txt_notif2{"notif2"}, txt_notif3{"notif3"}, txt_notif4{"notif4"},
    txt_notif5{"notif5"}, txt_notif6{"notif6"};
const core::text_key txt_wav1{"wav1"}, txt_wav2{"wav2"};

// The refusals' dark reds: the money and the level one shade, the full one a little brighter.
constexpr rt::colour refusal_red = rt::make_colour(185, 0, 0);
constexpr rt::colour full_red = rt::make_colour(202, 0, 0);
constexpr rt::colour danger_red = rt::make_colour(255, 0, 0);
// Refusals stand just above the market panels, at the overlay's edge on their player's side.
constexpr double refusal_inset = 10, refusal_y = 450;

void chime(rt::world& w) { core::play_unless_playing(w.sound(), snd_notif.id(), 1, 1, 0); }

// Acts only on a count of exactly one: with none there is nothing to remove, and with two or more
// they all stay until their own timers end.
void remove_if_one(rt::world& w, rt::type_id t) {
    if (w.count(t) == 1) w.first(t)->remove();
}
}  // namespace

// The base call arms the removal timer; without it the text would stay on screen for good.
void text_notice::on_create() {
    notice::on_create();
    if (look_.chime) chime(w());
}

void text_notice::on_overlay(rt::canvas& c) {
    core::centred_text(c, *look_.font, look_.x, look_.y, core::text(w(), *look_.key), look_.scale);
}

// Each refusal is heard, even a second one while the first still shows.
void refusal_notice::on_create() {
    notice::on_create();
    w().sound().play(snd_not.id(), 1, false);
}

void refusal_notice::on_overlay(rt::canvas& c) {
    const bool right = player_ == 2;
    for (const rt::type_ref* screen : screens_) {
        // Closing the market hides the refusal even if its 20 frames are not over.
        if (w().count(*screen) != 1) continue;
        c.set_font(core::font2.id());
        c.set_halign(right ? rt::halign::right : rt::halign::left);
        c.set_valign(rt::valign::top);
        c.set_colour(colour_);
        // The text grows inward from its player's edge: player 1's starts at x 10, player 2's is
        // right-aligned and ends 10 short of overlay_w.
        c.text(right ? rt::overlay_w - refusal_inset : refusal_inset, refusal_y, core::text(w(), key_));
        c.set_colour(rt::c_white);
    }
}

// The notice keeps a reference to the key and pointers to the screen types, so these must outlive
// it; the constants above do.
draw_txt_need_money::draw_txt_need_money() : refusal_notice(1, txt_need, refusal_red, {&t_market_p1, &t_turretmarket_p1}) {}
draw_txt_nothavelvl::draw_txt_nothavelvl() : refusal_notice(1, txt_needlvl, refusal_red, {&t_market_p1, &t_turretmarket_p1}) {}
// Only the weapon market is listed, as the turret markets refuse for money alone.
draw_txt_have_this::draw_txt_have_this() : refusal_notice(1, txt_full, full_red, {&t_market_p1}) {}
draw_txt_need_money2::draw_txt_need_money2() : refusal_notice(2, txt_need, refusal_red, {&t_marketp2, &t_turretmarket_p2}) {}
draw_txt_nothavelvl2::draw_txt_nothavelvl2() : refusal_notice(2, txt_needlvl, refusal_red, {&t_marketp2, &t_turretmarket_p2}) {}
draw_txt_have_this2::draw_txt_have_this2() : refusal_notice(2, txt_full, full_red, {&t_marketp2}) {}

void lvlup_notif::on_create() {
    notice::on_create();
    chime(w());
}

void lvlup_notif::on_overlay(rt::canvas& c) { c.sprite(spr_level_up.id(), 0, 640, 360); }

// The values follow the order of look: lifetime, key, font, x, y, scale, chime. This one stays 70
// frames at (640, 250), unscaled and without a chime.
lvlup_guns::lvlup_guns() : text_notice({70, &txt_notif3, &core::font4, 640, 250, 1, false}) {}
lvlup_level::lvlup_level() : text_notice({70, &txt_notif1, &core::font4, 640, 420, 1, false}) {}
lvlup_mode::lvlup_mode() : text_notice({70, &txt_notif2, &core::font4, 640, 420, 1, false}) {}
lvlscr_notif::lvlscr_notif() : text_notice({80, &txt_notif5, &core::font0, 640, 230, 0.8, true}) {}
lvlmiss_notif::lvlmiss_notif() : text_notice({80, &txt_notif6, &core::font0, 640, 230, 0.8, true}) {}
notif_newepisode::notif_newepisode() : text_notice({70, &txt_notif4, &core::font4, 640, 390, 1, false}) {}
// No chime here: the countdown plays its own wave sound as it creates this banner.
start_wave::start_wave() : text_notice({80, &txt_wav1, &core::font0, 640, 340, 1, false}) {}
end_wave::end_wave() : text_notice({80, &txt_wav2, &core::font0, 640, 340, 1, false}) {}

void start_wave::on_create() {
    text_notice::on_create();
    auto& wd = w();
    remove_if_one(wd, t_end_wave);
    // In the mission mode the countdown that reaches wave 11 creates mission_in100 and removes
    // itself, and its on_destroy still makes this banner. The banner then removes itself too, but
    // remove does not leave the function, so the music check below still runs.
    if (wd.exists(t_mission_in100)) remove();
    // Even the banner of the won mission starts the music: the run ends on it.
    if (!wd.exists(rt::type_of<core::loops_logic>())) wd.create<core::loops_logic>(0, 0);
}

void end_wave::on_create() {
    text_notice::on_create();
    // With the loop actor gone, the next start_wave finds none and creates a fresh one.
    w().for_each_of<core::loops_logic>([](core::loops_logic& loop) { loop.remove(); });
}

// Clears banners that already stand; one made later would share the spot at (640, 340) with this
// text.
void boss_text::on_create() {
    notice::on_create();
    remove_if_one(w(), t_end_wave);
    remove_if_one(w(), t_start_wave);
}

void boss_text::on_overlay(rt::canvas& c) { core::centred_text(c, core::font0, 640, 340, "BOSS ATTACK"); }

void zombie_to_pret::on_create() {
    notice::on_create();
    w().sound().play(snd_not.id(), 1, false);
}

// The text table has no English for this line, so the notice carries both languages itself.
void zombie_to_pret::on_overlay(rt::canvas& c) {
    core::game_logic* g = core::controller(w());
    // Without a controller the line falls back to English.
    const bool french = g && rt::approx(g->langue, 2);
    core::centred_text(c, core::font2, 640, 180, french ? "C'EST TROP DANGEREUX MAINTENANT..." : "IT'S TOO DANGEROUS NOW...",
                       1, danger_red, 0.4);
}

}  // namespace waves
