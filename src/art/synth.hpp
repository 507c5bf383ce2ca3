// The synthesiser behind sound recipes and tunes: voices (an oscillator or a noise with its
// envelope, modulation and effects) and effect chains (filters, formants, distortion,
// bit-crush, echo, reverb). Every noise is seeded, so the same recipe makes the same samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "art/values.hpp"

namespace art {

constexpr int sample_rate = 44100;

enum class wave { sine, square, saw, triangle, pulse, white, pink, brown };

struct envelope {
    double attack = 0.002, hold = 0, decay = 0, sustain = 1, release = 0.005, curve = 2;
    // Level at t seconds of a voice whose key is held for `gate` seconds (release after it).
    double at(double t, double gate) const;
};

struct effect {
    enum class kind { lowpass, highpass, bandpass, notch, formant, distort, crush, echo, reverb, gain } type;
    track freq, q, gain;  // filters; formant uses freq as its three formant frequencies
    double drive = 4, mix = 1, bits = 8, rate = 8000, delay = 0.15, feedback = 0.4, room = 0.5, damp = 0.4;
    // Seconds the effect keeps sounding after its input stops.
    double tail() const;
};

struct lfo {
    double rate = 0, depth = 0;
    wave shape = wave::sine;
};

struct voice {
    wave shape = wave::sine;
    bool fixed_pitch = false;  // has its own "freq"; otherwise a note's frequency times "ratio"
    track freq{vec4{440, 0, 0, 0}}, ratio{vec4{1, 0, 0, 0}}, gain{vec4{1, 0, 0, 0}}, duty{vec4{0.5, 0, 0, 0}};
    double start = 0, length = -1;  // seconds; -1: to the end of the sound
    envelope env;
    lfo vibrato, tremolo;           // vibrato depth in semitones, tremolo depth 0..1
    bool fm = false;
    double fm_ratio = 1, fm_freq = 0;
    track fm_index;
    double jitter = 0, jitter_rate = 12;  // random pitch wander in semitones (growls, moans)
    int unison = 1;
    double spread = 0;                    // cents between the outermost unison voices
    int repeat = 1;
    double every = 0.1, repeat_gain = 1, repeat_pitch = 0;
    std::vector<effect> effects;
};

// Reads a voice; `instrument` allows "ratio" (a voice of a note-played instrument).
voice parse_voice(const json& j, const std::string& where, bool instrument);
std::vector<effect> parse_effects(const json& j, const std::string& where);
double effects_tail(const std::vector<effect>& fx);

// Renders one voice into a new buffer starting at its time 0: its repeats, envelope and its
// own effects, with `tail` seconds after `length` for release and echoes to ring out.
// note_freq is the played note's frequency (0 when not played by a note).
std::vector<float> render_voice(const voice& v, double note_freq, double gate, double length, double tail,
                                std::uint64_t seed);
// Runs an effect chain over a buffer; changing values are read at the buffer's seconds over `span`.
void apply_effects(const std::vector<effect>& fx, std::vector<float>& buf, double span);

}  // namespace art
