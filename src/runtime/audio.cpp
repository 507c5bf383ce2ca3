/*
 * Keeps a list of voices, per-sound gain and pitch, and emitters, and moves them on by whole
 * frames at 30 to the second. The three play calls fill in a voice and hand it to start_voice,
 * which finds it room, works out its length and logs the start. Effective gain and pitch are
 * computed in refresh alone, from the sound's settings, the listener and, for positional voices,
 * the distance. Voices leave through drop_voice, which notes their ids, so started and stopped
 * voices pile up until the take_ calls empty the lists.
 */
#include "runtime/audio.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/assets.hpp"

namespace rt {

// Only grows, so gains and pitches already set are kept.
void audio::set_asset_count(std::size_t n) {
    if (assets_.size() < n) assets_.resize(n);
}

// Grows the table on demand, so the reference holds only until the next growth. The id must not be
// negative: the setters check that first.
audio::asset_state& audio::asset(int sound) {
    auto i = static_cast<std::size_t>(sound);
    if (assets_.size() <= i) assets_.resize(i + 1);
    return assets_[i];
}

const audio::asset_state* audio::asset_if(int sound) const {
    auto i = static_cast<std::size_t>(sound);
    return sound >= 0 && i < assets_.size() ? &assets_[i] : nullptr;
}

// With ref 100, max 1000 and factor 1, a distance of 550 gives 1 - 450/900 = 0.5. Closer than ref
// the result rises above 1: at distance 0 it is about 1.11.
double audio::falloff_gain(double d, double ref, double max, double factor) {
    // An empty range would divide by zero, so it becomes a plain cut-off at ref.
    if (max <= ref) return d <= ref ? 1.0 : 0.0;
    double g = 1.0 - factor * (std::min(d, max) - ref) / (max - ref);
    return std::max(0.0, g);
}

void audio::refresh(voice& v) const {
    const asset_state* a = asset_if(v.sound);
    double g = a ? a->gain : 1.0;
    double p = a ? a->pitch : 1.0;
    if (v.positional) {
        double x = v.x, y = v.y, z = v.z, ref = v.ref_dist, max = v.max_dist, fac = v.falloff;
        // A live emitter's place and falloff replace the voice's own, read afresh each time; that
        // is how a voice follows a moving emitter.
        if (const emitter_info* e = emitter(v.emitter)) {
            x = e->x, y = e->y, z = e->z, ref = e->ref_dist, max = e->max_dist, fac = e->falloff;
            g *= e->gain;
        }
        double d = std::sqrt((x - lx_) * (x - lx_) + (y - ly_) * (y - ly_) + (z - lz_) * (z - lz_));
        g *= falloff_gain(d, ref, max, fac);
    }
    v.gain_now = g;
    v.pitch_now = p;
}

int audio::start_voice(voice v) {
    if (v.sound < 0) return 0;
    if (static_cast<int>(voices_.size()) >= max_voices) {
        // The new sound takes the voice of the lowest priority, when its own is higher.
        auto low = std::min_element(voices_.begin(), voices_.end(),
                                    [](const voice& a, const voice& b) { return a.priority < b.priority; });
        // A tie is refused, so a newcomer never pushes out a voice of equal priority. Among
        // equally low voices the oldest goes, as new ones are added at the back.
        if (low->priority >= v.priority) return 0;
        drop_voice(static_cast<std::size_t>(low - voices_.begin()));
    }
    v.id = next_voice_++;
    // Seconds to frames: a 2-second sound lasts 60. The floor of one frame keeps the length above
    // zero, which the fmod for loops in advance_frame relies on.
    v.length = std::max(1.0, assets::global().sound(v.sound).length * 30.0);
    v.started_frame = frame_;
    // Must come before the start is logged, since the log copies the gain and pitch worked out
    // here.
    refresh(v);
    started_.push_back({assets::global().sound(v.sound).name, v.gain_now, v.pitch_now, v.loop});
    voices_.push_back(v);
    return v.id;
}

// Erasing shifts the later voices down, so callers that drop while looping walk from the back.
void audio::drop_voice(std::size_t index) {
    stopped_.push_back(voices_[index].id);
    voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(index));
}

int audio::play(int sound, int priority, bool loop) {
    voice v;
    v.sound = sound;
    v.priority = priority;
    v.loop = loop;
    return start_voice(v);
}

int audio::play_at(int sound, double x, double y, double z, double ref_dist, double max_dist, double falloff, bool loop,
                   int priority) {
    voice v;
    v.sound = sound;
    v.priority = priority;
    v.loop = loop;
    v.positional = true;
    v.x = x, v.y = y, v.z = z;
    v.ref_dist = ref_dist, v.max_dist = max_dist, v.falloff = falloff;
    return start_voice(v);
}

void audio::stop(int sound) {
    for (std::size_t i = voices_.size(); i-- > 0;)
        if (voices_[i].sound == sound) drop_voice(i);
}

void audio::stop_voice(int voice_id) {
    for (std::size_t i = voices_.size(); i-- > 0;)
        if (voices_[i].id == voice_id) drop_voice(i);
}

void audio::stop_all() {
    for (std::size_t i = voices_.size(); i-- > 0;) drop_voice(i);
}

void audio::pause(int sound) {
    for (auto& v : voices_)
        if (v.sound == sound) v.paused = true;
}
void audio::resume(int sound) {
    for (auto& v : voices_)
        if (v.sound == sound) v.paused = false;
}
void audio::pause_all() {
    for (auto& v : voices_) v.paused = true;
}
void audio::resume_all() {
    for (auto& v : voices_) v.paused = false;
}

bool audio::is_playing(int sound) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const voice& v) { return v.sound == sound; });
}
bool audio::voice_playing(int voice_id) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const voice& v) { return v.id == voice_id; });
}

void audio::set_gain(int sound, double gain, double ms) {
    if (sound < 0) return;
    asset_state& a = asset(sound);
    a.gain_target = gain;
    // A fade of 500 ms takes 15 frames, so going from 1 to 0.25 moves by -0.05 a frame. Anything
    // shorter than one frame is set at once.
    double frames = ms / 1000.0 * 30.0;
    if (frames < 1) {
        a.gain = gain;
        a.gain_step = 0;
    } else {
        a.gain_step = (gain - a.gain) / frames;
    }
    for (auto& v : voices_)
        if (v.sound == sound) refresh(v);
}

double audio::gain(int sound) const {
    const asset_state* a = asset_if(sound);
    return a ? a->gain : 1.0;
}

void audio::set_pitch(int sound, double pitch) {
    if (sound < 0) return;
    asset(sound).pitch = pitch;
    for (auto& v : voices_)
        if (v.sound == sound) refresh(v);
}

double audio::pitch(int sound) const {
    const asset_state* a = asset_if(sound);
    return a ? a->pitch : 1.0;
}

namespace {
// A handle holds its record's place in the low bits and the record's use count above them.
constexpr int emitter_place_bits = 16;
constexpr int emitter_place_mask = (1 << emitter_place_bits) - 1;
// Leaves 15 bits for the count, so a handle stays a positive int.
constexpr int emitter_uses = 1 << (31 - emitter_place_bits);
}  // namespace

int audio::emitter_create() {
    std::size_t place = emitters_.size();
    int use = 0;
    if (!free_emitters_.empty()) {
        place = free_emitters_.back();
        free_emitters_.pop_back();
        // The old id has to be read before the record is reset below, as it carries the use count.
        use = (emitters_[place].id >> emitter_place_bits) + 1;
    } else if (emitters_.size() >= static_cast<std::size_t>(max_emitters)) {
        return 0;
    } else {
        emitters_.emplace_back();
    }
    emitter_info& e = emitters_[place];
    e = emitter_info{};
    // The place is stored plus one, so no handle is 0. The first record's handle is 1, and after
    // one free and reuse it is 65537 (1 << 16 | 1).
    e.id = ((use % emitter_uses) << emitter_place_bits) | static_cast<int>(place + 1);
    e.alive = true;
    return e.id;
}

const emitter_info* audio::emitter(int e) const {
    if (e <= 0) return nullptr;
    // Low bits of zero wrap round to a huge place, which the size check turns away.
    const auto place = static_cast<std::size_t>((e & emitter_place_mask) - 1);
    if (place >= emitters_.size()) return nullptr;
    const emitter_info& em = emitters_[place];
    // Comparing the whole id rejects a handle from an earlier use of the same record.
    return em.alive && em.id == e ? &em : nullptr;
}

emitter_info* audio::find_emitter(int e) { return const_cast<emitter_info*>(std::as_const(*this).emitter(e)); }

void audio::emitter_falloff(int e, double ref_dist, double max_dist, double factor) {
    if (auto* em = find_emitter(e)) {
        em->ref_dist = ref_dist;
        em->max_dist = max_dist;
        em->falloff = factor;
    }
}
void audio::emitter_gain(int e, double g) {
    if (auto* em = find_emitter(e)) em->gain = g;
}
// Playing voices pick up the new place at their next refresh, at the latest in advance_frame.
void audio::emitter_position(int e, double x, double y, double z) {
    if (auto* em = find_emitter(e)) {
        em->x = x;
        em->y = y;
        em->z = z;
    }
}
int audio::play_on(int e, int sound, bool loop, int priority) {
    emitter_info* em = find_emitter(e);
    if (!em) return 0;
    voice v;
    v.sound = sound;
    v.priority = priority;
    v.loop = loop;
    v.positional = true;
    v.emitter = e;
    return start_voice(v);
}
void audio::emitter_free(int e) {
    emitter_info* em = find_emitter(e);
    if (!em) return;
    // The voices go before the record does; left behind, they would fall back to their own unset
    // position.
    for (std::size_t i = voices_.size(); i-- > 0;)
        if (voices_[i].emitter == e) drop_voice(i);
    em->alive = false;
    free_emitters_.push_back(static_cast<std::size_t>((e & emitter_place_mask) - 1));
}
bool audio::emitter_alive(int e) const { return emitter(e) != nullptr; }

void audio::advance_frame(std::uint64_t frame) {
    frame_ = frame;
    // Fades move before the voices are refreshed, so this frame's gains already include the step.
    for (auto& a : assets_) {
        if (a.gain_step == 0) continue;
        a.gain += a.gain_step;
        // The step may overshoot through rounding or a part frame, so the gain is pinned to the
        // target and the fade ends.
        if ((a.gain_step > 0 && a.gain >= a.gain_target) || (a.gain_step < 0 && a.gain <= a.gain_target)) {
            a.gain = a.gain_target;
            a.gain_step = 0;
        }
    }
    for (std::size_t i = voices_.size(); i-- > 0;) {
        voice& v = voices_[i];
        // Done ahead of the pause check, so paused voices still follow gain and distance changes.
        refresh(v);
        if (v.paused) continue;
        // A negative pitch holds the voice in place rather than running it backwards.
        v.position += std::max(0.0, v.pitch_now);
        if (v.position >= v.length) {
            // Keeps the overshoot so loops stay in time: with length 60, position 60.5 becomes
            // 0.5.
            if (v.loop) v.position = std::fmod(v.position, v.length);
            else drop_voice(i);
        }
    }
}

std::vector<started_sound> audio::take_started() {
    std::vector<started_sound> out;
    // Swapping with an empty list hands each start over once.
    out.swap(started_);
    return out;
}

std::vector<int> audio::take_stopped() {
    std::vector<int> out;
    out.swap(stopped_);
    return out;
}

}  // namespace rt
