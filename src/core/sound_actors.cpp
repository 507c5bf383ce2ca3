/*
 * Plays the world's one-shot and emitter-bound sounds from tables: each concrete actor only hands
 * its row to one of two base classes, which do all the work. A point sound picks its sound, pitch
 * and gain on creation, starts it and then merely waits for its timer. An emitter sound creates an
 * emitter, starts the sound on it, moves it along each step and frees it when the actor ends. The
 * actors keep references to the rows, so the rows have to outlive them, which they do as constants
 * of the whole program.
 */
#include "core/sound_actors.hpp"

#include "core/sound.hpp"
#include "runtime/world.hpp"

namespace core {

namespace {
const rt::sound_ref a_growl1{"zomb_growl1"}, a_growl2{"zomb_growl2"}, a_growl3{"zomb_growl3"};
const rt::sound_ref a_cry1{"zomb_cry1"}, a_cry2{"zomb_cry2"}, a_cry3{"zomb_cry3"};
const rt::sound_ref a_pain1{"zomb_pain1"}, a_pain2{"zomb_pain2"}, a_pain3{"zomb_pain3"};
const rt::sound_ref a_hit1{"zomb_hit1"};
const rt::sound_ref a_spider1{"spider_cry1"}, a_spider2{"spider_cry2"}, a_spider3{"spider_cry3"};
const rt::sound_ref a_explo_snd{"explo_snd"};
const rt::sound_ref a_zeroborn_snd{"zeroborn_snd"};
const rt::sound_ref a_burp{"burp"};
const rt::sound_ref a_pompfriend_snd{"pompfriend_snd"};
const rt::sound_ref a_pistol{"pistol"};
const rt::sound_ref a_assfriend_snd{"assfriend_snd"};
const rt::sound_ref a_fire_snd{"fire_snd"};
const rt::sound_ref a_caise_destroy{"caise_destroy"};
const rt::sound_ref a_assault1_snd{"assault1_snd"};
const rt::sound_ref a_m4a1_snd{"m4a1_snd"};
const rt::sound_ref a_trai_snd{"trai_snd"};
const rt::sound_ref a_pompe_snd{"pompe_snd"};
const rt::sound_ref a_elec_snd{"elec_snd"};
const rt::sound_ref a_rocket_snd{"rocket_snd"};
const rt::sound_ref a_cutsaw_snd{"cutsaw_snd"};
const rt::sound_ref a_sniper_snd{"sniper_snd"};
const rt::sound_ref a_friend_die{"friendie_snd"};
const rt::sound_ref a_hero_die{"hero_die"};

const std::vector<double> pitches_near_one{0.9, 1, 1.1};
const std::vector<double> pitches_wide{0.8, 0.9, 1, 1.1, 1.2};
const std::vector<double> gains_around_one{1.2, 1, 1.1};
// Empty on purpose: point_sound::on_create then skips set_gain, and the sound plays at whatever
// gain it already has.
const std::vector<double> gain_not_set{};

// The sets: the death set holds the growl set and the hit set the pain set, so a growl or pain
// still playing silences the same sound picked again.
const std::vector<const rt::sound_ref*> growl_set{&a_growl1, &a_growl2, &a_growl3};
// Six equal chances: while zomb_growl2 plays, for instance, one death cry in six picks it and
// stays silent.
const std::vector<const rt::sound_ref*> death_set{&a_growl1, &a_growl2, &a_growl3, &a_cry1, &a_cry2, &a_cry3};
const std::vector<const rt::sound_ref*> pain_set{&a_pain1, &a_pain2, &a_pain3};
const std::vector<const rt::sound_ref*> hit_set{&a_pain1, &a_pain2, &a_pain3, &a_hit1};
const std::vector<const rt::sound_ref*> spider_set{&a_spider1, &a_spider2, &a_spider3};

// sounds, pitches, gains, reference - maximum distance, life, priority
const point_sound_kind explo_kind{{&a_explo_snd}, pitches_near_one, {1}, 300, 1000};
const point_sound_kind zeroborn_kind{{&a_zeroborn_snd}, pitches_near_one, gain_not_set, 200, 750};
// A kind copies the set and value lists it is given, and the constants of one file are initialised
// from top to bottom. The lists must therefore stay above the kinds, or a kind would copy a vector
// that is not built yet.
const point_sound_kind zombcre_kind{growl_set, pitches_near_one, gains_around_one, 100, 600};
// The last two numbers are life and priority; a row that stops at the maximum distance gets life 5
// and priority 4.
const point_sound_kind zombecra_kind{pain_set, pitches_near_one, gains_around_one, 100, 600, 5, 10};
const point_sound_kind explodie_kind{{&a_burp}, pitches_near_one, gain_not_set, 200, 600};
const point_sound_kind zombdie_kind{death_set, pitches_near_one, gains_around_one, 100, 400};
const point_sound_kind zombtouched_kind{hit_set, pitches_near_one, gains_around_one, 100, 400};
const point_sound_kind spidie_kind{spider_set, pitches_near_one, gains_around_one, 100, 400};
const point_sound_kind turretpomp_kind{{&a_pompfriend_snd}, pitches_near_one, {1}, 100, 600};
const point_sound_kind vipshot_kind{{&a_pistol}, pitches_near_one, {0.5}, 100, 600};
const point_sound_kind turretassault_kind{{&a_assfriend_snd}, pitches_near_one, {1.2}, 100, 600};
const point_sound_kind frienshot_kind{{&a_assfriend_snd}, pitches_wide, {1.2}, 100, 700};
const point_sound_kind turretfire_kind{{&a_fire_snd}, pitches_near_one, {0.7}, 100, 600};
const point_sound_kind crate_kind{{&a_caise_destroy}, pitches_near_one, {1}, 200, 600, 50};
// The distances are 0 because a sound without position is started with plain play, which takes
// none; they only fill the places before life, priority and the flag.
const point_sound_kind assaultlite_kind{{&a_assault1_snd}, pitches_near_one, {0.8}, 0, 0, 10, 1, false};

// sound, loops, emitter gain, reference - maximum distance, life
constexpr double no_gain = -1;
// The one looping row: the sound has no end of its own, so it lasts until the actor's timer, set
// to 30, leads to the emitter being freed.
const emitter_sound_kind fireturret_kind{&a_fire_snd, true, no_gain, 50, 600, 30, true};
const emitter_sound_kind m4a1_kind{&a_m4a1_snd, false, 5, 10, 400, 10};
const emitter_sound_kind trail_kind{&a_trai_snd, false, 5, 10, 400, 10};
const emitter_sound_kind pompe_kind{&a_pompe_snd, false, no_gain, 50, 600, 20};
const emitter_sound_kind elec_kind{&a_elec_snd, false, no_gain, 50, 600, 20};
const emitter_sound_kind rocket_kind{&a_rocket_snd, false, no_gain, 50, 600, 20};
const emitter_sound_kind cutsaw_kind{&a_cutsaw_snd, false, no_gain, 50, 600, 40};
const emitter_sound_kind sniper_kind{&a_sniper_snd, false, no_gain, 50, 600, 40};
const emitter_sound_kind friendie_kind{&a_friend_die, false, no_gain, 100, 500, 50};
const emitter_sound_kind herodie_kind{&a_hero_die, false, no_gain, 100, 500, 5};

}  // namespace

// Both accessors return the file's own sets by reference, valid as long as the program runs. A
// caller does its own picking and its own check for a sound that already plays.
const std::vector<const rt::sound_ref*>& zombie_crash_sounds() { return pain_set; }
const std::vector<const rt::sound_ref*>& spider_sounds() { return spider_set; }

// ---------------------------------------------------------------- play-at-a-point actors

void point_sound::on_create() {
    set_timer(0, kind_.life);
    rt::random& r = w().rng();
    rt::audio& a = w().sound();
    // A row needs at least one sound and one pitch, since neither list is tested for being empty.
    // A row with a single sound skips the check below, so its sound is started even while an
    // earlier one is still heard.
    int snd = kind_.sounds.front()->id();
    if (kind_.sounds.size() > 1) {
        snd = pick(r, kind_.sounds)->id();
        sund = snd;
        // Leaving before the pitch and gain are set keeps this actor from altering the sound that
        // is already playing.
        if (a.is_playing(snd)) {
            remove();
            return;
        }
    }
    a.set_pitch(snd, pick(r, kind_.pitches));
    // The test is needed: pick on an empty list would ask for an index between 0 and -1 and read
    // outside the list.
    if (!kind_.gains.empty()) a.set_gain(snd, pick(r, kind_.gains));
    if (kind_.positional) a.play_at(snd, x, y, 32, kind_.ref_dist, kind_.max_dist, 1, false, kind_.priority);
    else a.play(snd, kind_.priority, false);
}

// The sound plays on to its end.
void point_sound::on_timer(int index) {
    if (index == 0) remove();
}

void point_sound::fields(rt::field_visitor& v) {
    // Only rows with a set ever assign sund; for the others it would stay at -1, so it is not
    // listed.
    if (kind_.sounds.size() > 1) v.real("sund", sund);
}

// The constructors are defined here rather than in the header because the rows are local to this
// file.
snd_explo::snd_explo() : point_sound(explo_kind) {}
snd_zeroborn::snd_zeroborn() : point_sound(zeroborn_kind) {}
snd_zombcre::snd_zombcre() : point_sound(zombcre_kind) {}
snd_zombecra::snd_zombecra() : point_sound(zombecra_kind) {}
snd_explodie::snd_explodie() : point_sound(explodie_kind) {}
snd_zombdie::snd_zombdie() : point_sound(zombdie_kind) {}
snd_zombtouched::snd_zombtouched() : point_sound(zombtouched_kind) {}
snd_spidie::snd_spidie() : point_sound(spidie_kind) {}
snd_turretpomp::snd_turretpomp() : point_sound(turretpomp_kind) {}
snd_vipshot::snd_vipshot() : point_sound(vipshot_kind) {}
snd_turretassault::snd_turretassault() : point_sound(turretassault_kind) {}
snd_frienshot::snd_frienshot() : point_sound(frienshot_kind) {}
snd_turretfire::snd_turretfire() : point_sound(turretfire_kind) {}
snd_crate::snd_crate() : point_sound(crate_kind) {}
snd_assaultlite::snd_assaultlite() : point_sound(assaultlite_kind) {}

// ---------------------------------------------------------------- emitter actors

emitter_sound::~emitter_sound() { release(); }

void emitter_sound::on_create() {
    rt::audio& a = w().sound();
    const int e = a.emitter_create();
    // The handle is kept at once, because release() can free only what is stored here; it is held
    // as a double so that fields() can list it as a real.
    emitter = e;
    a.emitter_falloff(e, kind_.ref_dist, kind_.max_dist, 1);
    a.play_on(e, kind_.sound->id(), kind_.loop, 1);
    // A negative gain marks a row that leaves the emitter's own gain alone, while 0 would still be
    // set.
    if (kind_.gain >= 0) a.emitter_gain(e, kind_.gain);
    set_timer(0, kind_.life);
    // The count includes this actor, so a lone one gives 1 and stays, while a newcomer beside
    // another gives 2 and goes. Its emitter has already started by then and is freed through
    // release() like any other.
    if (kind_.single && w().count(type()) > 1) remove();
}

// The emitter stands at the room's origin until this first update moves it here.
void emitter_sound::on_step() { w().sound().emitter_position(static_cast<int>(emitter), x, y, 0); }

void emitter_sound::on_timer(int index) {
    // Unlike a point sound's timer, this one also cuts the sound off if it is still playing, since
    // the actor's end frees the emitter.
    if (index == 0) remove();
}

// Reached from on_destroy, on_room_end and the destructor, so it may run more than once for one
// actor. Setting the handle to 0 makes the later calls do nothing. The same test covers an actor
// whose on_create never ran, and it comes first so that the world is not touched without a handle.
void emitter_sound::release() {
    const int e = static_cast<int>(emitter);
    if (e > 0 && w().sound().emitter_alive(e)) w().sound().emitter_free(e);
    emitter = 0;
}

snd_fireturret::snd_fireturret() : emitter_sound(fireturret_kind) {}
snd_m4a1::snd_m4a1() : emitter_sound(m4a1_kind) {}
snd_trail::snd_trail() : emitter_sound(trail_kind) {}
snd_pompe::snd_pompe() : emitter_sound(pompe_kind) {}
snd_elec::snd_elec() : emitter_sound(elec_kind) {}
snd_rocket::snd_rocket() : emitter_sound(rocket_kind) {}
snd_cutsaw::snd_cutsaw() : emitter_sound(cutsaw_kind) {}
snd_sniper::snd_sniper() : emitter_sound(sniper_kind) {}
snd_friendie::snd_friendie() : emitter_sound(friendie_kind) {}
snd_herodie::snd_herodie() : emitter_sound(herodie_kind) {}

}  // namespace core
