#include "waves/next_wave_in.hpp"

#include <algorithm>

#include "core/game_logic.hpp"
#include "core/music.hpp"
#include "core/overlay_text.hpp"
#include "core/pause.hpp"
#include "core/txt_loca.hpp"
#include "runtime/world.hpp"
#include "waves/zomb_gen.hpp"

namespace waves {

namespace {
const rt::type_ref t_mission_in100{"mission_in100"};
const rt::type_ref t_start_wave{"start_wave"};
const rt::type_ref t_o_monster{"o_monster"};
const rt::type_ref t_o_disco_gamepad{"o_disco_gamepad"};
const rt::type_ref t_solo{"solo"};
const rt::type_ref t_solo2{"solo2"};
const rt::type_ref t_market_p1{"market_p1"};
const rt::type_ref t_marketp2{"marketp2"};
const rt::type_ref t_turretmarket_p1{"turretmarket_p1"};
const rt::type_ref t_turretmarket_p2{"turretmarket_p2"};
const rt::sprite_ref spr_skip_wave{"spr_skip_wave"};
const rt::sound_ref snd_wavebeg{"wavebeg"};
const rt::sound_ref snd_timeout{"timeout"};
const rt::sound_ref snd_ambient1{"ambient1"};
const core::text_key txt_hud2{"hud2"};
const core::text_key txt_hud3{"hud3"};
constexpr double last_mission_wave = 10;
constexpr double battle_music_tail = 20;  // frames of battle music left once the countdown starts
constexpr double pad_y_held = 0.5;
constexpr int music_priority = 5;
// The hidden switch that holds a countdown for good: the numeric keypad's 8.
constexpr int key_numpad8 = rt::key::numpad0 + 8;

bool pad_skip(rt::world& w, double slot) {
    return w.input().pad_button_value(static_cast<int>(slot), rt::pad_button::y) > pad_y_held;
}
}  // namespace

void next_wave_in::on_create() {
    auto& wd = w();
    if (core::loops_logic* loop = wd.one<core::loops_logic>()) {
        auto& a = wd.sound();
        if (!a.is_playing(snd_ambient1.id())) a.play(snd_ambient1.id(), music_priority, true);
        loop->set_timer(core::loops_logic::end_timer, battle_music_tail);
    }
    core::game_logic* g = core::controller(wd);
    if (!g) return;
    sec = g->wave <= 0 ? 45 : 30;
    g->wave += 1;  // from here on the number of the coming wave
    set_timer(tick_timer, 30);
    if (rt::approx(g->story, 0) && g->wave >= last_mission_wave + 1 && !wd.exists(t_mission_in100)) {
        wd.create(t_mission_in100, 0, 0);
        remove();
    }
}

void next_wave_in::on_timer(int index) {
    if (index != tick_timer) return;
    set_timer(tick_timer, 30);
    // A pause keeps the rhythm of the ticks but holds the seconds.
    if (core::paused(w())) return;
    sec -= 1;
    if (sec < 6) w().sound().play(snd_timeout.id(), 0, false);
}

void next_wave_in::on_input() {
    auto& in = w().input();
    if (in.key_pressed(key_numpad8)) sec = 9999;
    // The space bar that answers the missing-gamepad prompt is that prompt's, not a skip.
    if (in.key_pressed(rt::key::space) && !core::paused(w()) && !w().exists(t_o_disco_gamepad))
        start_wave(capped_spawners());
}

void next_wave_in::on_step() {
    core::game_logic* g = core::controller(w());
    if (!g) return;
    const bool held = core::paused(w());
    if (!held && pad_skip(w(), g->gampadj1)) {
        start_wave(g->wave);
    } else if (!held && w().exists(t_solo2) && pad_skip(w(), g->gampadj2)) {
        start_wave(g->wave);
    } else if (sec <= 0) {
        start_wave(g->wave);
    }
}

double next_wave_in::capped_spawners() const {
    core::game_logic* g = core::controller(w());
    return g ? std::min(g->wave, skip_spawner_cap) : 0;
}

void next_wave_in::start_wave(double count) {
    remove();
    for (int i = 0; i < count; ++i) w().create<zomb_gen>(0, 0);
}

void next_wave_in::on_destroy() {
    auto& wd = w();
    for (const rt::type_ref* screen : {&t_turretmarket_p1, &t_market_p1, &t_marketp2, &t_turretmarket_p2})
        wd.for_each(*screen, [](rt::actor& a) { a.remove(); });
    wd.create(t_start_wave, 0, 0);
    auto& snd = wd.sound();
    snd.set_pitch(snd_wavebeg.id(), 1);
    snd.set_gain(snd_wavebeg.id(), 1);
    snd.play(snd_wavebeg.id(), 0, false);
}

void next_wave_in::on_overlay(rt::canvas& c) {
    if (core::paused(w())) return;
    core::centred_text(c, core::font2, 640, 50, core::text(w(), txt_hud2) + core::whole_number(sec));
    // The hint ends on its line, so the buying hint that a crate or a pad shows at 160 reads
    // clear of it.
    c.set_font(core::font2.id());
    c.set_halign(rt::halign::center);
    c.set_valign(rt::valign::bottom);
    c.text_coloured(640, 140, core::text(w(), txt_hud3), 1, 1, 0, rt::c_white, 0.3);
    c.set_valign(rt::valign::top);
}

void next_wave_in::fields(rt::field_visitor& v) { v.real("sec", sec); }

void o_skip_wave::on_create() {
    set_sprite(spr_skip_wave.id());
    x = 640;
    y = 360;
}

// A double tap reaches the game as a right-button press and release at the touch.
void o_skip_wave::on_input() {
    auto& wd = w();
    if (!wd.input().mouse_released(rt::mouse_button::right)) return;
    if (!bbox().contains(wd.mouse_room_x(), wd.mouse_room_y())) return;
    next_wave_in* countdown = wd.one<next_wave_in>();
    if (!countdown || !wd.exists(t_solo) || core::paused(wd) || wd.exists(t_o_monster)) return;
    if (wd.exists(t_market_p1) || wd.exists(t_turretmarket_p1)) return;
    countdown->start_wave(countdown->capped_spawners());
}

void o_skip_wave::on_step() {
    x = w().view().center_x();
    y = w().view().center_y();
}

}  // namespace waves
