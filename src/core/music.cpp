#include "core/music.hpp"

#include <algorithm>

#include "core/game_logic.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"

namespace core {

namespace {
const rt::type_ref t_o_monster{"o_monster"};
const rt::type_ref t_no_zik{"no_zik"};
const rt::sound_ref snd_action2{"action2"};
const rt::sound_ref snd_ambient1{"ambient1"};
const rt::sound_ref snd_endtheme{"endtheme"};
const rt::sound_ref battle_tracks[] = {rt::sound_ref{"battleloop1"}, rt::sound_ref{"battleloop2"},
                                       rt::sound_ref{"battleloop3"}};
constexpr int music_priority = 5;
constexpr double theme_gain = 0.8;
constexpr double track_top = 1.1;       // the track is driven a little above full
constexpr double ambience_floor = 0.2;  // what the ambience comes back to once the track is silent
constexpr double fade_in_step = 0.01, fade_out_step = 0.1;

bool music_on(rt::world& w) {
    game_logic* g = controller(w);
    return !g || rt::approx(g->music, 1);
}

void stop_if_playing(rt::audio& a, int sound) {
    if (a.is_playing(sound)) a.stop(sound);
}
}  // namespace

void loops_logic::on_create() {
    auto& pick = battle_tracks[w().rng().irange(0, 2)];
    msc = pick.id();
    gainz = 0;
    gainz2 = 1;
    auto& a = w().sound();
    a.set_gain(pick.id(), 0);
    a.play(pick.id(), music_priority, true);
}

void loops_logic::on_step() {
    if (!music_on(w())) return;
    auto& a = w().sound();
    if (w().exists(t_o_monster)) {
        gainz += fade_in_step;
        gainz2 -= fade_in_step;
    } else {
        gainz -= fade_out_step;
        gainz2 += fade_out_step;
    }
    // A gain below 0 is silence.
    a.set_gain(static_cast<int>(msc), std::max(0.0, gainz));
    a.set_gain(snd_ambient1.id(), std::max(0.0, gainz2));
    // The limits land on the gains in the next frame.
    if (rt::approx_ge(gainz, track_top)) {
        gainz = track_top;
        gainz2 = 0;
    }
    if (rt::approx_le(gainz, 0)) {
        gainz = 0;
        gainz2 = ambience_floor;
    }
    if (rt::approx_le(gainz2, 0)) stop_if_playing(a, snd_ambient1.id());
}

void loops_logic::on_timer(int index) {
    if (index == end_timer) remove();
}

void loops_logic::stop_track() {
    if (msc >= 0) w().sound().stop(static_cast<int>(msc));
}

void loops_logic::fields(rt::field_visitor& v) {
    v.real("msc", msc);
    v.real("gainz", gainz);
    v.real("gainz2", gainz2);
}

// Every menu room holds one: the theme goes on from room to room rather than starting a second
// time over itself. The story's end theme, which plays on from the last scene into the episode
// menu, keeps the menu's theme waiting until it has ended, so the two never sound together.
void music_logic::on_create() {
    auto& a = w().sound();
    a.set_gain(snd_action2.id(), theme_gain);
    if (!a.is_playing(snd_action2.id()) && !a.is_playing(snd_endtheme.id()))
        a.play(snd_action2.id(), music_priority, false);
}

void music_logic::on_step() {
    auto& a = w().sound();
    const int theme = snd_action2.id(), ambience = snd_ambient1.id();
    const bool ambience_room = w().exists(t_no_zik);
    if (ambience_room) {
        if (!a.is_playing(ambience)) {
            loops_logic* loop = w().one<loops_logic>();
            a.set_gain(ambience, loop ? std::max(0.0, loop->gainz2) : ambience_floor);
            a.play(ambience, music_priority, true);
        }
        stop_if_playing(a, theme);
    } else {
        if (!a.is_playing(theme) && !a.is_playing(snd_endtheme.id())) {
            a.set_gain(theme, theme_gain);
            a.play(theme, music_priority, false);
        }
        stop_if_playing(a, ambience);
    }
    // With the music off a theme room stays silent; an ambience room keeps its ambience.
    if (!music_on(w()) && !ambience_room) {
        stop_if_playing(a, theme);
        stop_if_playing(a, ambience);
    }
}

}  // namespace core
