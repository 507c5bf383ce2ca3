#include "core/sound_actors.hpp"

#include "runtime/world.hpp"

namespace core {

namespace {
const rt::sound_ref a_growl1{"zomb_growl1"}, a_growl2{"zomb_growl2"}, a_growl3{"zomb_growl3"};
const rt::sound_ref a_cry1{"zomb_cry1"}, a_cry2{"zomb_cry2"}, a_cry3{"zomb_cry3"};
const rt::sound_ref a_pain1{"zomb_pain1"}, a_pain2{"zomb_pain2"}, a_pain3{"zomb_pain3"};
const rt::sound_ref a_hit1{"zomb_hit1"};
const rt::sound_ref a_explo_snd{"explo_snd"};
const rt::sound_ref a_burp{"burp"};

const std::vector<double> pitches_near_one{0.9, 1, 1.1};
const std::vector<double> gains_around_one{1.2, 1, 1.1};

const point_sound_spec growl_spec{{&a_growl1, &a_growl2, &a_growl3}, pitches_near_one, gains_around_one, 100, 600};
// The death set holds the growl set, so a spawn growl still playing silences the same cry.
const point_sound_spec death_spec{{&a_growl1, &a_growl2, &a_growl3, &a_cry1, &a_cry2, &a_cry3},
                                  pitches_near_one, gains_around_one, 100, 400};
const point_sound_spec hit_spec{{&a_pain1, &a_pain2, &a_pain3, &a_hit1}, pitches_near_one, gains_around_one, 100, 400};
const point_sound_spec explo_spec{{&a_explo_snd}, pitches_near_one, {1}, 300, 1000};
const point_sound_spec explodie_spec{{&a_burp}, pitches_near_one, {}, 200, 600};

template <class T>
T pick(rt::random& r, const std::vector<T>& from) {
    return from[static_cast<std::size_t>(r.irange(0, static_cast<long long>(from.size()) - 1))];
}
}  // namespace

void point_sound::on_create() {
    set_timer(0, spec_.life);
    rt::random& r = w().rng();
    rt::audio& a = w().sound();
    int snd = spec_.sounds.front()->id();
    if (spec_.sounds.size() > 1) {
        snd = pick(r, spec_.sounds)->id();
        sund = snd;
        if (a.is_playing(snd)) {
            remove();
            return;
        }
    }
    a.set_pitch(snd, pick(r, spec_.pitches));
    if (!spec_.gains.empty()) a.set_gain(snd, pick(r, spec_.gains));
    a.play_at(snd, x, y, 32, spec_.ref_dist, spec_.max_dist, 1, false, spec_.priority);
}

void point_sound::on_timer(int index) {
    if (index == 0) remove();
}

void point_sound::fields(rt::field_visitor& v) {
    if (spec_.sounds.size() > 1) v.real("sund", sund);
}

snd_zombcre::snd_zombcre() : point_sound(growl_spec) {}
snd_zombdie::snd_zombdie() : point_sound(death_spec) {}
snd_zombtouched::snd_zombtouched() : point_sound(hit_spec) {}
snd_explo::snd_explo() : point_sound(explo_spec) {}
snd_explodie::snd_explodie() : point_sound(explodie_spec) {}

}  // namespace core
