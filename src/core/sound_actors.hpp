// Positional sound actors: each plays one sound where it stands, heard from the gameplay camera
// with a linear falloff, and ends after a few frames while the sound plays on. Those that pick
// from a set stay silent when the picked sound already plays, so a crowd dying at once is not a
// wall of identical cries.
#pragma once

#include <initializer_list>
#include <vector>

#include "runtime/actor.hpp"
#include "runtime/assets.hpp"

namespace core {

struct point_sound_spec {
    std::vector<const rt::sound_ref*> sounds;  // one sound, or the set one is picked from
    std::vector<double> pitches;
    std::vector<double> gains;                 // empty: the sound's gain is left as it is
    double ref_dist = 100, max_dist = 600;
    double life = 5;
    int priority = 4;
};

class point_sound : public rt::actor {
public:
    double sund = -1;  // the sound picked from the set
    explicit point_sound(const point_sound_spec& spec) : spec_(spec) {}
    void on_create() override;
    void on_timer(int index) override;
    void fields(rt::field_visitor& v) override;

private:
    const point_sound_spec& spec_;
};

// The growl of a spawning zombie.
class snd_zombcre : public point_sound {
public:
    snd_zombcre();
};
// A zombie's death cry.
class snd_zombdie : public point_sound {
public:
    snd_zombdie();
};
// A zombie struck by a kick.
class snd_zombtouched : public point_sound {
public:
    snd_zombtouched();
};
// An explosion.
class snd_explo : public point_sound {
public:
    snd_explo();
};
// An exploding zombie's burst.
class snd_explodie : public point_sound {
public:
    snd_explodie();
};

}  // namespace core
