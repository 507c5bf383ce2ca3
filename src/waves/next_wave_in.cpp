#include "waves/next_wave_in.hpp"

#include "core/game_logic.hpp"
#include "core/overlay_text.hpp"
#include "core/txt_loca.hpp"
#include "runtime/world.hpp"
#include "waves/zomb_gen.hpp"

namespace waves {

namespace {
const rt::type_ref t_mission_in100{"mission_in100"};
const rt::type_ref t_start_wave{"start_wave"};
const rt::sound_ref snd_wavebeg{"wavebeg"};
constexpr double last_mission_wave = 10;
}  // namespace

void next_wave_in::on_create() {
    core::game_logic* g = core::controller(w());
    if (!g) return;
    sec = g->wave <= 0 ? 45 : 30;
    g->wave += 1;  // from here on the number of the coming wave
    set_timer(tick_timer, 30);
    if (rt::approx(g->story, 0) && g->wave >= last_mission_wave + 1 && !w().exists(t_mission_in100)) {
        w().create(t_mission_in100, 0, 0);
        remove();
    }
}

void next_wave_in::on_timer(int index) {
    if (index != tick_timer) return;
    set_timer(tick_timer, 30);
    sec -= 1;
}

void next_wave_in::on_step() {
    core::game_logic* g = core::controller(w());
    if (sec <= 0) start_wave(g ? g->wave : 0);
}

void next_wave_in::start_wave(double count) {
    remove();
    for (int i = 0; i < count; ++i) w().create<zomb_gen>(0, 0);
}

void next_wave_in::on_destroy() {
    w().create(t_start_wave, 0, 0);
    auto& snd = w().sound();
    snd.set_pitch(snd_wavebeg.id(), 1);
    snd.set_gain(snd_wavebeg.id(), 1);
    snd.play(snd_wavebeg.id(), 0, false);
}

void next_wave_in::on_overlay(rt::canvas& c) {
    core::centred_text(c, core::font2, 640, 50, core::text(w(), "hud2") + core::whole_number(sec));
    core::centred_text(c, core::font2, 640, 140, core::text(w(), "hud3"), 1, rt::c_white, 0.3);
}

void next_wave_in::fields(rt::field_visitor& v) { v.real("sec", sec); }

}  // namespace waves
