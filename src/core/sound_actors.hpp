// Positional sound actors: each plays one sound where it stands, heard from the gameplay camera
// with a linear falloff. There are two kinds:
//   play-at-a-point actors play once at their spot and end by a timer of a few frames while the
//   sound plays on; those that pick from a set stay silent when the picked sound already plays, so
//   a crowd dying at once is not a wall of identical cries;
//   emitter actors play on an emitter of their own that follows them, and their end stops the
//   sound, so the actor's life bounds it.
#pragma once

#include <vector>

#include "runtime/actor.hpp"
#include "runtime/assets.hpp"

namespace core {

// What tells the play-at-a-point actors apart.
struct point_sound_kind {
    std::vector<const rt::sound_ref*> sounds;  // one sound, or the set one is picked from
    std::vector<double> pitches;
    std::vector<double> gains;                 // empty: the sound's gain is left as it is
    double ref_dist = 100, max_dist = 600;
    double life = 5;
    int priority = 4;
    bool positional = true;                    // false: heard alike everywhere
};

class point_sound : public rt::actor {
public:
    double sund = -1;  // the sound picked from the set
    explicit point_sound(const point_sound_kind& kind) : kind_(kind) {}
    void on_create() override;
    void on_timer(int index) override;
    void on_draw(rt::canvas&) override {}
    void fields(rt::field_visitor& v) override;

private:
    const point_sound_kind& kind_;
};

#define POINT_SOUND(name) \
    class name : public point_sound { \
    public: \
        name(); \
    }

POINT_SOUND(snd_explo);          // an explosion
POINT_SOUND(snd_zeroborn);       // a tough zombie rising
POINT_SOUND(snd_zombcre);        // the growl of a spawning zombie
POINT_SOUND(snd_zombecra);       // a zombie's pain
POINT_SOUND(snd_explodie);       // an exploding zombie's burst
POINT_SOUND(snd_zombdie);        // a zombie's death cry
POINT_SOUND(snd_zombtouched);    // a zombie struck by a kick
POINT_SOUND(snd_spidie);         // a big spider's cry
POINT_SOUND(snd_turretpomp);     // the shotgun turret's volley
POINT_SOUND(snd_vipshot);        // the president's pistol
POINT_SOUND(snd_turretassault);  // the assault turrets' shot
POINT_SOUND(snd_frienshot);      // the AI mate's and the companions' shot
POINT_SOUND(snd_turretfire);     // the flame turret's roar
POINT_SOUND(snd_crate);          // a small crate breaking
POINT_SOUND(snd_assaultlite);    // the light rifle, without position

#undef POINT_SOUND

// The sets the crash and spider sound actors pick from, for what plays the same sounds without
// a position (the story's cars and road spiders).
const std::vector<const rt::sound_ref*>& zombie_crash_sounds();
const std::vector<const rt::sound_ref*>& spider_sounds();

// What tells the emitter actors apart.
struct emitter_sound_kind {
    const rt::sound_ref* sound;
    bool loop;
    double gain;        // below 0: the emitter's gain is not set
    double ref_dist, max_dist;
    double life;
    bool single = false;  // a second one ends at once, so two never sound over each other
};

class emitter_sound : public rt::actor {
public:
    double emitter = 0;  // the handle of the actor's audio emitter

    explicit emitter_sound(const emitter_sound_kind& kind) : kind_(kind) {}
    ~emitter_sound() override;
    void on_create() override;
    void on_step() override;
    void on_timer(int index) override;
    void on_destroy() override { release(); }
    void on_room_end() override { release(); }
    void on_draw(rt::canvas&) override {}
    void fields(rt::field_visitor& v) override { v.real("emitter", emitter); }

private:
    // Frees the emitter, which stops its sound.
    void release();
    const emitter_sound_kind& kind_;
};

#define EMITTER_SOUND(name) \
    class name : public emitter_sound { \
    public: \
        name(); \
    }

EMITTER_SOUND(snd_fireturret);
EMITTER_SOUND(snd_m4a1);
EMITTER_SOUND(snd_trail);
EMITTER_SOUND(snd_pompe);
EMITTER_SOUND(snd_elec);
EMITTER_SOUND(snd_rocket);
EMITTER_SOUND(snd_cutsaw);
EMITTER_SOUND(snd_sniper);
EMITTER_SOUND(snd_friendie);
EMITTER_SOUND(snd_herodie);

#undef EMITTER_SOUND

}  // namespace core
