#include "waves/notices.hpp"

#include "core/music.hpp"
#include "core/overlay_text.hpp"
#include "core/sound.hpp"
#include "core/txt_loca.hpp"
#include "runtime/draw.hpp"
#include "runtime/world.hpp"

namespace waves {

namespace {
const rt::sound_ref snd_notif{"notif_snd"};
const rt::sprite_ref spr_level_up{"sprite302"};
const rt::type_ref t_mission_in100{"mission_in100"};
const rt::type_ref t_end_wave{"end_wave"};
const core::text_key txt_notif1{"notif1"};
const core::text_key txt_notif2{"notif2"};
const core::text_key txt_notif3{"notif3"};
const core::text_key txt_notif5{"notif5"};
const core::text_key txt_wav1{"wav1"};
const core::text_key txt_wav2{"wav2"};

void chime(rt::world& w) { core::play_unless_playing(w.sound(), snd_notif.id(), 1, 1, 0); }
}  // namespace

void text_notice::on_create() {
    notice::on_create();
    if (look_.chime) chime(w());
}

void text_notice::on_overlay(rt::canvas& c) {
    core::centred_text(c, *look_.font, look_.x, look_.y, core::text(w(), *look_.key), look_.scale);
}

void lvlup_notif::on_create() {
    notice::on_create();
    chime(w());
}

void lvlup_notif::on_overlay(rt::canvas& c) { c.sprite(spr_level_up.id(), 0, 640, 360); }

lvlup_guns::lvlup_guns() : text_notice({70, &txt_notif3, &core::font4, 640, 250, 1, false}) {}
lvlup_level::lvlup_level() : text_notice({70, &txt_notif1, &core::font4, 640, 420, 1, false}) {}
lvlup_mode::lvlup_mode() : text_notice({70, &txt_notif2, &core::font4, 640, 420, 1, false}) {}
lvlscr_notif::lvlscr_notif() : text_notice({80, &txt_notif5, &core::font0, 640, 230, 0.8, true}) {}
start_wave::start_wave() : text_notice({80, &txt_wav1, &core::font0, 640, 340, 1, false}) {}
end_wave::end_wave() : text_notice({80, &txt_wav2, &core::font0, 640, 340, 1, false}) {}

void start_wave::on_create() {
    text_notice::on_create();
    auto& wd = w();
    if (wd.count(t_end_wave) == 1) wd.first(t_end_wave)->remove();
    if (wd.exists(t_mission_in100)) remove();
    // Even the banner of the won mission starts the music: the run ends on it.
    if (!wd.exists(rt::type_of<core::loops_logic>())) wd.create<core::loops_logic>(0, 0);
}

void end_wave::on_create() {
    text_notice::on_create();
    w().for_each_of<core::loops_logic>([](core::loops_logic& loop) { loop.remove(); });
}

}  // namespace waves
