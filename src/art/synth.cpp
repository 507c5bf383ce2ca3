/*
 * Turns JSON descriptions of sounds into voices and effect chains, and renders a voice into one
 * buffer of float samples. The parsers reject unknown fields and clamp many values, and the
 * rendering code relies on some of those limits. Rendering adds up the voice's repeats, with
 * oscillators or noise run at every sample under slowly changing controls, then passes the whole
 * buffer through the effects in list order. Filter memories, delay lines and phases are locals of
 * a single call, so nothing carries over between sounds. Effects work in place and never lengthen
 * the buffer, so room for their tails has to be asked for beforehand.
 */
#include "art/synth.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/math.hpp"
#include "runtime/random.hpp"

namespace art {

namespace {

constexpr double two_pi = 2 * rt::pi;

// "noise" and "white" both give white noise. No return follows the call to fail, so this depends
// on fail not coming back.
wave parse_wave(const std::string& s, const std::string& where) {
    static const std::pair<const char*, wave> names[] = {
        {"sine", wave::sine}, {"square", wave::square}, {"saw", wave::saw},     {"triangle", wave::triangle},
        {"pulse", wave::pulse}, {"noise", wave::white}, {"white", wave::white}, {"pink", wave::pink},
        {"brown", wave::brown}};
    for (const auto& [n, w] : names)
        if (s == n) return w;
    fail(where, "unknown wave '" + s + "' (sine, square, saw, triangle, pulse, noise, pink, brown)");
}

bool is_noise(wave w) { return w == wave::white || w == wave::pink || w == wave::brown; }

// Band-limited steps (polyBLEP) keep saws and squares from whistling at high pitches.
double blep(double t, double dt) {
    // Here t is the phase in 0..1 and dt the phase step per sample. Just after the wrap the
    // correction runs from -1 at t = 0 up to 0 at t = dt.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    // Just before the wrap it climbs from 0 to 1. A saw's last value of 1 and first value of -1
    // are both pulled to 0, which rounds off the jump.
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// Expects a phase already wrapped to 0..1. Noise shapes give 0 here because render_voice takes
// them from noise_source instead.
double oscillate(wave w, double phase, double dt, double duty) {
    switch (w) {
    case wave::sine: return std::sin(two_pi * phase);
    case wave::saw: return 2 * phase - 1 - blep(phase, dt);
    // The quarter-turn shift makes the triangle start at 0 and rise like the sine: phase 0.25
    // gives 1 and phase 0.75 gives -1. It has no jumps, so it gets no step correction.
    case wave::triangle: return 1 - 4 * std::fabs(std::fmod(phase + 0.25, 1.0) - 0.5);
    case wave::square: duty = 0.5; [[fallthrough]];
    case wave::pulse: {
        // Keeps both parts of the cycle present; a duty of 0 or 1 would leave a constant level
        // instead of a tone.
        duty = std::clamp(duty, 0.02, 0.98);
        double v = phase < duty ? 1 : -1;
        // The rise at phase 0 adds the correction and the fall at `duty` subtracts it. With duty
        // 0.25, phase 0.25 shifts to 0, where blep is -1, so the output is -1 + 1 = 0, midway
        // through the fall.
        return v + blep(phase, dt) - blep(std::fmod(phase + 1 - duty, 1.0), dt);
    }
    default: return 0;
    }
}

// A low-frequency wave for vibrato and tremolo, -1..1.
double lfo_value(const lfo& l, double t) {
    double ph = std::fmod(l.rate * t, 1.0);
    switch (l.shape) {
    case wave::square: return ph < 0.5 ? 1 : -1;
    case wave::saw: return 2 * ph - 1;
    case wave::triangle: return 1 - 4 * std::fabs(std::fmod(ph + 0.25, 1.0) - 0.5);
    // Pulse and the noise shapes also land here, since parse_lfo accepts every wave name, and they
    // sound as a sine.
    default: return std::sin(two_pi * ph);
    }
}

// A seeded stream of noise samples. Pink and brown share b0_ as their memory, so one source should
// stay with one colour for its whole life.
class noise_source {
public:
    explicit noise_source(std::uint64_t seed) : rng_(seed) {}
    double next(wave w) {
        double white = rng_.unit() * 2 - 1;
        if (w == wave::pink) {
            // Three leaky integrators spread over the octaves approximate pink noise (power falling as
            // 1/f).
            b0_ = 0.99765 * b0_ + white * 0.0990460;
            b1_ = 0.96300 * b1_ + white * 0.2965164;
            b2_ = 0.57000 * b2_ + white * 1.0526913;
            return (b0_ + b1_ + b2_ + white * 0.1848) * 0.22;
        }
        if (w == wave::brown) {
            // The division by 1.02 is a leak that stops the running sum from drifting away: a
            // steady input of 1 settles at 1. The factor 3.5 below makes up for the loudness lost
            // by smoothing.
            b0_ = (b0_ + 0.02 * white) / 1.02;
            return b0_ * 3.5;
        }
        return white;
    }
    double unit() { return rng_.unit(); }

private:
    rt::random rng_;
    double b0_ = 0, b1_ = 0, b2_ = 0;
};

// ---------------------------------------------------------------- filters

struct biquad {
    // Coefficients are already divided by a0. These defaults pass the input through unchanged
    // until set is called.
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    // The last two inputs and outputs. set leaves them alone, so a filter can be retuned while it
    // runs without a break in the sound.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    void set(effect::kind k, double freq, double q) {
        // Holds the frequency above 0 and below half the sample rate, where the formulas would
        // stop giving a usable filter.
        freq = std::clamp(freq, 10.0, sample_rate * 0.45);
        // alpha divides by q, so q must stay above 0.
        q = std::max(q, 0.05);
        double w0 = two_pi * freq / sample_rate, cs = std::cos(w0), alpha = std::sin(w0) / (2 * q);
        double n0 = 1, n1 = 0, n2 = 0;
        switch (k) {
        // At 0 Hz the numerators add up to 2 * (1 - cs), and so do the denominators 1 + alpha, -2
        // * cs and 1 - alpha. Low tones therefore pass at a gain of exactly 1.
        case effect::kind::lowpass: n0 = (1 - cs) / 2; n1 = 1 - cs; n2 = n0; break;
        case effect::kind::highpass: n0 = (1 + cs) / 2; n1 = -(1 + cs); n2 = n0; break;
        case effect::kind::notch: n0 = 1; n1 = -2 * cs; n2 = 1; break;
        default: n0 = alpha; n1 = 0; n2 = -alpha; break;  // band-pass, 0 dB at its centre
        }
        double a0 = 1 + alpha;
        b0 = n0 / a0;
        b1 = n1 / a0;
        b2 = n2 / a0;
        a1 = -2 * cs / a0;
        a2 = (1 - alpha) / a0;
    }
    double run(double x) {
        double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older value moves first; shifting x1 before x2 would put the new input in both
        // places.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Coefficients of changing filters are set again every few samples; the ear hears no steps.
constexpr std::size_t filter_block = 16;

// Filters the buffer in place, reading the freq and q tracks at the time of each block. Tracks
// that are both constant need only the single set at sample 0.
void run_filter(const effect& e, std::vector<float>& buf, double span) {
    biquad f;
    // Used when the q track gives 0 or less. 0.7071 is the flattest response without a peak at the
    // cutoff.
    double q_default = e.type == effect::kind::bandpass ? 1.0 : 0.7071;
    const bool changing = !e.freq.constant() || !e.q.constant();
    for (std::size_t i = 0; i < buf.size(); ++i) {
        if (i == 0 || (changing && i % filter_block == 0)) {
            double t = static_cast<double>(i) / sample_rate;
            double q = e.q.number(t, span);
            f.set(e.type, e.freq.number(t, span), q > 0 ? q : q_default);
        }
        buf[i] = static_cast<float>(f.run(buf[i]));
    }
}

// Three band-passes run side by side on the same input, one for each formant frequency in the
// first three components of the freq track. Their weighted sum forms the vowel, so a moving track
// glides between vowels.
void run_formant(const effect& e, std::vector<float>& buf, double span) {
    biquad f[3];
    const double weights[3] = {1.0, 0.6, 0.35};
    for (std::size_t i = 0; i < buf.size(); ++i) {
        if (i % filter_block == 0) {
            double t = static_cast<double>(i) / sample_rate;
            vec4 fr = e.freq.at(t, span);
            double q = e.q.number(t, span);
            // A q of 0 or less falls back to 8, far narrower than run_filter's default, so that
            // the formants stand out as separate peaks.
            for (int k = 0; k < 3; ++k) f[k].set(effect::kind::bandpass, fr[static_cast<std::size_t>(k)], q > 0 ? q : 8);
        }
        double x = buf[i], y = 0;
        for (int k = 0; k < 3; ++k) y += weights[k] * f[k].run(x);
        buf[i] = static_cast<float>(y * 2);
    }
}

void run_echo(const effect& e, std::vector<float>& buf) {
    // At least one sample, so the line is never empty and line[p] is always valid.
    auto d = static_cast<std::size_t>(std::max(1.0, std::round(e.delay * sample_rate)));
    std::vector<float> line(d, 0.0f);
    std::size_t p = 0;
    for (float& s : buf) {
        // Read before write: the slot at p still holds what went in d samples ago. With feedback
        // and mix both 0.4, a click comes back at 0.4, then 0.16, then 0.064.
        float delayed = line[p];
        line[p] = static_cast<float>(s + delayed * e.feedback);
        if (++p == d) p = 0;
        s = static_cast<float>(s + delayed * e.mix);
    }
}

// Eight damped feedback combs in parallel, then four all-passes in series: a small room or a
// long hall by `room`, darker by `damp`. The reverb runs at half the sample rate: its damped
// tail holds little above 10 kHz, and it costs half as much.
void run_reverb(const effect& e, std::vector<float>& buf) {
    // Line lengths in samples at the halved rate. They all differ, so the echoes spread out
    // instead of piling up on one beat.
    static const int comb_sizes[8] = {558, 594, 638, 678, 711, 745, 778, 808};
    static const int pass_sizes[4] = {278, 220, 170, 112};
    struct comb {
        std::vector<float> line;
        std::size_t p = 0;
        float store = 0;
    } combs[8];
    struct pass {
        std::vector<float> line;
        std::size_t p = 0;
    } passes[4];
    for (int i = 0; i < 8; ++i) combs[i].line.assign(static_cast<std::size_t>(comb_sizes[i]), 0.0f);
    for (int i = 0; i < 4; ++i) passes[i].line.assign(static_cast<std::size_t>(pass_sizes[i]), 0.0f);
    // Goes from 0.7 for the smallest room to 0.98 for the largest; it must stay below 1 or the
    // combs would never die away.
    const auto feedback = static_cast<float>(0.7 + 0.28 * std::clamp(e.room, 0.0, 1.0));
    const auto damp = static_cast<float>(std::clamp(e.damp, 0.0, 1.0) * 0.5);
    // A crossfade, so a mix of 1 removes the dry sound. The echo differs: it keeps the dry sound
    // at full level and adds to it.
    const auto wet = static_cast<float>(std::clamp(e.mix, 0.0, 1.0)), dry = 1 - wet;
    // Scaled so that the tail of a steady sound is about as loud as the sound.
    const float in_gain = 0.15f * (1 - feedback) / 0.16f;
    float last = 0;
    for (std::size_t i = 0; i < buf.size(); i += 2) {
        // Averaging each pair softens the highest tones before the rate is halved. A buffer of odd
        // length ends with a single sample, which is used as it is.
        const float x = i + 1 < buf.size() ? 0.5f * (buf[i] + buf[i + 1]) : buf[i];
        float in = x * in_gain, out = 0;
        for (auto& c : combs) {
            float y = c.line[c.p];
            // A one-pole low-pass inside the feedback loop: each trip round loses more treble, so
            // the tail grows darker as it fades.
            c.store = y * (1 - damp) + c.store * damp;
            c.line[c.p] = in + c.store * feedback;
            if (++c.p == c.line.size()) c.p = 0;
            out += y;
        }
        // The all-passes smear the comb output in time while leaving the balance of frequencies
        // nearly untouched.
        for (auto& a : passes) {
            float b = a.line[a.p];
            a.line[a.p] = out + b * 0.5f;
            if (++a.p == a.line.size()) a.p = 0;
            out = b - out;
        }
        // Goes back to the full rate by interpolation: the first sample of a pair gets the
        // midpoint of the previous and the new output, the second gets the new one. With last 0.2
        // and out 0.4 they get 0.3 and 0.4, before `wet`.
        buf[i] = buf[i] * dry + 0.5f * (last + out) * wet;
        if (i + 1 < buf.size()) buf[i + 1] = buf[i + 1] * dry + out * wet;
        last = out;
    }
}

// A soft clip shaped like tanh (a rational curve, flat from +-3): warm distortion at a
// fraction of tanh's cost, which matters at every sample of a long rumble.
double soft_clip(double x) {
    // The curve reaches the limit exactly where it is cut off: at x = 3 it gives 3 * 36 / 108 = 1,
    // so there is no step.
    if (x <= -3) return -1;
    if (x >= 3) return 1;
    return x * (27 + x * x) / (27 + 9 * x * x);
}

envelope parse_envelope(const json& j, const std::string& where) {
    check_fields(j, {"attack", "hold", "decay", "sustain", "release", "curve"}, where);
    envelope e;
    e.attack = seconds_field(j, "attack", 0.002, where);
    e.hold = seconds_field(j, "hold", 0, where);
    e.decay = seconds_field(j, "decay", 0, where);
    // With a decay the level falls to the sustain level, silent unless told.
    e.sustain = std::clamp(number_field(j, "sustain", j.contains("decay") ? 0.0 : 1.0, where), 0.0, 1.0);
    e.release = seconds_field(j, "release", 0.005, where);
    // An exponent of 0 would hold decays and releases at their starting level until the last
    // moment. 1 is a straight line; the default 2 falls quickly at first and is down to a quarter
    // at the halfway point.
    e.curve = std::max(0.1, number_field(j, "curve", 2, where));
    return e;
}

// Serves both vibrato, where render_voice takes depth in semitones, and tremolo, where depth is
// the share of loudness removed.
lfo parse_lfo(const json& j, const std::string& where) {
    check_fields(j, {"rate", "depth", "wave"}, where);
    lfo l;
    l.rate = number_field(j, "rate", 5, where);
    l.depth = number_field(j, "depth", 0.3, where);
    l.shape = parse_wave(text_field(j, "wave", "sine", where), where);
    return l;
}

track seconds_number(const json& j, const std::string& where) { return track::parse(j, parse_number, domain::seconds, where); }

// Formant frequencies of a sung or growled vowel (a deep voice).
vec4 parse_vowel(const json& j, const std::string& where) {
    // Three numbers are taken as formant frequencies; the fourth component is only filler.
    if (j.is_array() && j.size() == 3) return {j[0].get<double>(), j[1].get<double>(), j[2].get<double>(), 0};
    static const std::pair<const char*, vec4> vowels[] = {
        {"a", {730, 1090, 2440, 0}}, {"e", {530, 1840, 2480, 0}}, {"i", {270, 2290, 3010, 0}},
        {"o", {570, 840, 2410, 0}},  {"u", {300, 870, 2240, 0}}};
    if (j.is_string())
        for (const auto& [n, f] : vowels)
            if (j.get<std::string>() == n) return f;
    fail(where, "a vowel is \"a\", \"e\", \"i\", \"o\", \"u\" or three formant frequencies");
}

}  // namespace

// Level at time t for a key held until `gate`. `held` gives the level as if the key were never let
// go, and the release then fades from whatever that was at the gate.
double envelope::at(double t, double gate) const {
    auto held = [&](double s) {
        // With an attack of 0 this test fails for every s from 0 up, so the division is never
        // reached.
        if (s < attack) return s / attack;
        s -= attack + hold;
        if (s < 0) return 1.0;
        if (decay <= 0) return sustain;
        // With sustain 0.5 and curve 2, halfway through the decay gives 0.5 + 0.5 * 0.25 = 0.625.
        // Past the decay, min holds the result at the sustain level.
        return sustain + (1 - sustain) * std::pow(1 - std::min(1.0, s / decay), curve);
    };
    if (t < 0) return 0;
    if (t < gate) return held(t);
    if (release <= 0 || t >= gate + release) return 0;
    // Starting from held(gate) avoids a jump when the key is let go early: an attack of 0.1 s
    // released at 0.05 s fades from 0.5, not from 1.
    return held(gate) * std::pow(1 - (t - gate) / release, curve);
}

// Seconds that an effect may go on sounding after its input ends.
double effect::tail() const {
    switch (type) {
    case kind::echo: {
        double fb = std::clamp(feedback, 0.0, 0.95);
        // Counts the repeats until the echo has dropped to a thousandth. Feedback 0.4 gives about
        // 7.5, so a delay of 0.15 s needs about 1.28 s. Tiny feedback counts as one repeat, which
        // also keeps log away from 0.
        double repeats = fb > 0.01 ? std::log(0.001) / std::log(fb) : 1;
        return std::min(6.0, delay * (repeats + 1));
    }
    case kind::reverb: return 0.3 + 2.5 * std::clamp(room, 0.0, 1.0);
    case kind::lowpass:
    case kind::highpass:
    case kind::bandpass:
    case kind::notch:
    case kind::formant: return 0.02;
    default: return 0;
    }
}

double effects_tail(const std::vector<effect>& fx) {
    double t = 0;
    // The effects run in series, each one ringing on after the one before, so their tails add up.
    for (const auto& e : fx) t += e.tail();
    return t;
}

// Reads the list in order and keeps that order, since apply_effects runs it from first to last.
// Errors carry the index and, once known, the type of the effect.
std::vector<effect> parse_effects(const json& j, const std::string& where) {
    if (!j.is_array()) fail(where, "\"effects\" is a list of effects");
    std::vector<effect> out;
    for (std::size_t i = 0; i < j.size(); ++i) {
        const json& e = j[i];
        std::string w = where + "[" + std::to_string(i) + "]";
        if (!e.is_object() || !e.contains("type") || !e["type"].is_string())
            fail(w, "an effect is an object with a \"type\" (lowpass, highpass, bandpass, notch, formant, distort, crush, echo, reverb, gain)");
        std::string type = e["type"].get<std::string>();
        w += " (" + type + ")";
        // Starting values for whatever a type leaves out. A q track of 0 tells the filters to use
        // their own default.
        effect fx{effect::kind::gain, track(vec4{1000, 0, 0, 0}), track(vec4{0, 0, 0, 0}), track(vec4{1, 0, 0, 0})};
        if (type == "lowpass" || type == "highpass" || type == "bandpass" || type == "notch") {
            check_fields(e, {"type", "freq", "q"}, w);
            fx.type = type == "lowpass" ? effect::kind::lowpass : type == "highpass" ? effect::kind::highpass
                    : type == "bandpass" ? effect::kind::bandpass : effect::kind::notch;
            if (!e.contains("freq")) fail(w, "a filter needs \"freq\"");
            fx.freq = seconds_number(e["freq"], w + ".freq");
            if (e.contains("q")) fx.q = seconds_number(e["q"], w + ".q");
        } else if (type == "formant") {
            check_fields(e, {"type", "vowel", "q"}, w);
            fx.type = effect::kind::formant;
            fx.freq = track::parse(e.value("vowel", json("a")), parse_vowel, domain::seconds, w + ".vowel");
            if (e.contains("q")) fx.q = seconds_number(e["q"], w + ".q");
        } else if (type == "distort") {
            check_fields(e, {"type", "drive", "mix"}, w);
            fx.type = effect::kind::distort;
            // Must stay above 0, because apply_effects divides by soft_clip(drive).
            fx.drive = std::max(0.01, number_field(e, "drive", 4, w));
            fx.mix = std::clamp(number_field(e, "mix", 1, w), 0.0, 1.0);
        } else if (type == "crush") {
            check_fields(e, {"type", "bits", "rate"}, w);
            fx.type = effect::kind::crush;
            fx.bits = std::clamp(number_field(e, "bits", 8, w), 1.0, 16.0);
            fx.rate = std::clamp(number_field(e, "rate", 8000, w), 50.0, static_cast<double>(sample_rate));
        } else if (type == "echo") {
            check_fields(e, {"type", "delay", "feedback", "mix"}, w);
            fx.type = effect::kind::echo;
            fx.delay = std::clamp(number_field(e, "delay", 0.15, w), 0.001, 2.0);
            // Below 1, so that each repeat is quieter than the last and the echo dies out.
            fx.feedback = std::clamp(number_field(e, "feedback", 0.4, w), 0.0, 0.95);
            fx.mix = std::clamp(number_field(e, "mix", 0.4, w), 0.0, 1.0);
        } else if (type == "reverb") {
            check_fields(e, {"type", "room", "damp", "mix"}, w);
            fx.type = effect::kind::reverb;
            // These three are stored unclamped; run_reverb limits them to 0..1 when it uses them,
            // and effect::tail does so for room.
            fx.room = number_field(e, "room", 0.5, w);
            fx.damp = number_field(e, "damp", 0.4, w);
            fx.mix = number_field(e, "mix", 0.25, w);
        } else if (type == "gain") {
            check_fields(e, {"type", "gain"}, w);
            fx.type = effect::kind::gain;
            if (e.contains("gain")) fx.gain = seconds_number(e["gain"], w + ".gain");
        } else {
            fail(w, "unknown effect (lowpass, highpass, bandpass, notch, formant, distort, crush, echo, reverb, gain)");
        }
        out.push_back(std::move(fx));
    }
    return out;
}

// Builds a voice from its fields. An instrument's voice may leave out freq, because render_voice
// then works from the note's frequency times `ratio`; otherwise a tone must name its own.
voice parse_voice(const json& j, const std::string& where, bool instrument) {
    // "note" is accepted here but not read by this function.
    std::vector<std::string_view> allowed = {"note", "wave", "freq", "gain", "duty", "start", "length", "env",
                                             "vibrato", "tremolo", "fm", "jitter", "unison", "repeat", "effects"};
    if (instrument) allowed.push_back("ratio");
    check_fields(j, allowed, where);
    voice v;
    v.shape = parse_wave(text_field(j, "wave", "sine", where), where);
    if (j.contains("freq")) {
        // For noise shapes this flag does more than set the pitch: render_voice then holds each
        // random value for a time set by freq.
        v.fixed_pitch = true;
        v.freq = seconds_number(j["freq"], where + ".freq");
    } else if (!instrument && !is_noise(v.shape)) {
        fail(where, "a tone needs \"freq\"");
    }
    if (j.contains("ratio")) v.ratio = seconds_number(j["ratio"], where + ".ratio");
    if (j.contains("gain")) v.gain = seconds_number(j["gain"], where + ".gain");
    if (j.contains("duty")) v.duty = seconds_number(j["duty"], where + ".duty");
    v.start = seconds_field(j, "start", 0, where);
    // -1 marks a length that was not given. render_voice reads neither `start` nor `length` from
    // the voice; the caller passes the times in.
    v.length = j.contains("length") ? seconds_field(j, "length", 0, where) : -1;
    if (j.contains("length") && v.length <= 0) fail(where, "\"length\" must be above 0 seconds");
    if (j.contains("env")) v.env = parse_envelope(j["env"], where + ".env");
    if (j.contains("vibrato")) v.vibrato = parse_lfo(j["vibrato"], where + ".vibrato");
    if (j.contains("tremolo")) v.tremolo = parse_lfo(j["tremolo"], where + ".tremolo");
    if (j.contains("fm")) {
        const json& f = j["fm"];
        std::string w = where + ".fm";
        check_fields(f, {"ratio", "freq", "index"}, w);
        v.fm = true;
        v.fm_ratio = number_field(f, "ratio", 1, w);
        v.fm_freq = number_field(f, "freq", 0, w);
        v.fm_index = f.contains("index") ? seconds_number(f["index"], w + ".index") : track(vec4{1, 0, 0, 0});
    }
    if (j.contains("jitter")) {
        const json& f = j["jitter"];
        check_fields(f, {"amount", "rate"}, where + ".jitter");
        v.jitter = number_field(f, "amount", 1, where + ".jitter");
        v.jitter_rate = std::max(0.1, number_field(f, "rate", 12, where + ".jitter"));
    }
    if (j.contains("unison")) {
        const json& f = j["unison"];
        check_fields(f, {"count", "spread"}, where + ".unison");
        // At least one oscillator, so the detune list in render_voice is never empty.
        v.unison = static_cast<int>(std::clamp(number_field(f, "count", 3, where + ".unison"), 1.0, 16.0));
        v.spread = number_field(f, "spread", 20, where + ".unison");
    }
    if (j.contains("repeat")) {
        const json& f = j["repeat"];
        std::string w = where + ".repeat";
        check_fields(f, {"count", "every", "gain", "pitch"}, w);
        // The count includes the first sound: 2 means the original and one repeat.
        v.repeat = static_cast<int>(std::clamp(number_field(f, "count", 2, w), 1.0, 64.0));
        v.every = seconds_field(f, "every", 0.1, w);
        v.repeat_gain = number_field(f, "gain", 1, w);
        v.repeat_pitch = number_field(f, "pitch", 0, w);
    }
    if (j.contains("effects")) v.effects = parse_effects(j["effects"], where + ".effects");
    return v;
}

namespace {
// A slow random wander between -1 and 1: new targets `rate` times a second, eased between.
class wander {
public:
    // Members are initialised in the order they are declared, so src_ is ready before a_ and b_
    // draw from it.
    wander(std::uint64_t seed, double rate) : src_(seed), rate_(rate), a_(src_.unit() * 2 - 1), b_(src_.unit() * 2 - 1) {}
    double at(double t) {  // t never goes back
        auto k = static_cast<long long>(std::floor(t * rate_));
        // Takes one draw for each step passed, even when a call skips several, so the path depends
        // on the seed and rate and not on how often it is asked.
        while (k_ < k) {
            a_ = b_;
            b_ = src_.unit() * 2 - 1;
            ++k_;
        }
        double u = t * rate_ - static_cast<double>(k_);
        // The cosine starts and ends each stretch with no slope, so targets join without a kink: u
        // = 0.25 has covered about 15% of the way, u = 0.5 half.
        return a_ + (b_ - a_) * (0.5 - 0.5 * std::cos(u * rt::pi));
    }

private:
    noise_source src_;
    double rate_, a_, b_;
    long long k_ = 0;
};

// Values that change slowly (envelope, gain, pitch, modulation) are worked out every
// `control` samples and eased between; the oscillators run at every sample.
constexpr std::size_t control = 32;
}  // namespace

// `length` is the span over which the tracks run, `gate` is when the release begins, and `tail` is
// extra room for effects to ring out. Each repeat is rendered from its own time 0 and added at its
// offset.
std::vector<float> render_voice(const voice& v, double note_freq, double gate, double length, double tail,
                                std::uint64_t seed) {
    const double span = length;
    const double repeats_time = v.every * (v.repeat - 1);
    auto n = static_cast<std::size_t>(std::ceil((length + repeats_time + tail) * sample_rate));
    std::vector<float> buf(n, 0.0f);
    const bool noise = is_noise(v.shape);
    // With a sustain of 0 the voice is finished after its decay, even while the key is still held.
    const double silent_from = v.env.sustain == 0 ? v.env.attack + v.env.hold + v.env.decay : gate + v.env.release;
    std::vector<double> detune(static_cast<std::size_t>(v.unison), 1.0);
    // Spreads the oscillators evenly around the pitch, in cents: three with a spread of 20 sit at
    // -10, 0 and +10.
    for (std::size_t u = 0; u < detune.size() && detune.size() > 1; ++u)
        detune[u] = std::pow(2.0, v.spread * (static_cast<double>(u) / static_cast<double>(detune.size() - 1) - 0.5) / 1200.0);
    // Tones out of step with each other add up by the square root of their number, so four are
    // each scaled by 0.5.
    const double unison_norm = 1 / std::sqrt(static_cast<double>(detune.size()));

    for (int rep = 0; rep < v.repeat; ++rep) {
        // Each repeat gets its own seed, and jitter its own stream, so turning jitter on does not
        // change the noise samples.
        noise_source src(hash_name("voice", seed + static_cast<std::uint64_t>(rep)));
        wander jitter(hash_name("jitter", seed + static_cast<std::uint64_t>(rep)), v.jitter_rate);
        const double pitch = std::pow(2.0, rep * v.repeat_pitch / 12.0);
        const double level = std::pow(v.repeat_gain, rep);
        auto offset = static_cast<std::size_t>(std::lround(rep * v.every * sample_rate));
        auto count = static_cast<std::size_t>(std::ceil((gate + v.env.release) * sample_rate));
        // Cuts the repeat at the end of the buffer. The inner min keeps the unsigned subtraction
        // from wrapping when the offset lies past the end, which then gives a count of 0.
        count = std::min(count, n - std::min(n, offset));

        struct controls {
            double env, amp, freq, duty, index;
        };
        // Works out the slow values at time t. Calls must go forward in time, because the jitter
        // it reads cannot step back.
        auto controls_at = [&](double t) {
            controls c;
            c.env = v.env.at(t, gate);
            c.amp = level * v.gain.number(t, span) * unison_norm;
            // Tremolo only ever lowers the level: a depth of 0.3 swings it between 0.7 and 1.
            if (v.tremolo.depth > 0) c.amp *= 1 - std::clamp(v.tremolo.depth, 0.0, 1.0) * (0.5 + 0.5 * lfo_value(v.tremolo, t));
            double f = (v.fixed_pitch ? v.freq.number(t, span) : note_freq * v.ratio.number(t, span)) * pitch;
            double semis = 0;
            if (v.vibrato.depth != 0) semis += v.vibrato.depth * lfo_value(v.vibrato, t);
            if (v.jitter != 0) semis += v.jitter * jitter.at(t);
            c.freq = semis != 0 ? f * std::pow(2.0, semis / 12.0) : f;
            c.duty = v.duty.number(t, span);
            c.index = v.fm ? v.fm_index.number(t, span) : 0;
            return c;
        };

        std::vector<double> phases(detune.size());
        // Unison oscillators start at random phases so they don't all peak together; a lone one
        // starts at 0 and so without a click.
        for (auto& p : phases) p = detune.size() > 1 ? src.unit() : 0;
        // hold_phase starts at 1 so that the first sample of pitched noise draws a value at once
        // instead of holding 0.
        double fm_phase = 0, held = 0, hold_phase = 1;
        controls c0 = controls_at(0);
        for (std::size_t b0 = 0; b0 < count; b0 += control) {
            const std::size_t b1 = std::min(count, b0 + control);
            const double t0 = static_cast<double>(b0) / sample_rate;
            const controls c1 = controls_at(static_cast<double>(b1) / sample_rate);
            // Past the key's release, or past a decay to silence, nothing more sounds.
            if (c0.env == 0 && c1.env == 0 && t0 >= silent_from) break;
            const double width = static_cast<double>(b1 - b0);
            // During the attack the envelope is worked out at every sample, since a straight line
            // across a block would blur an attack shorter than the block.
            const bool attacking = t0 < v.env.attack;
            for (std::size_t i = b0; i < b1; ++i) {
                const double u = static_cast<double>(i - b0) / width;
                const double env = attacking ? v.env.at(static_cast<double>(i) / sample_rate, gate) : c0.env + (c1.env - c0.env) * u;
                const double amp = env * (c0.amp + (c1.amp - c0.amp) * u);
                const double f = c0.freq + (c1.freq - c0.freq) * u;
                double s = 0;
                if (noise) {
                    if (v.fixed_pitch) {
                        // Noise at a pitch: a new random value `freq` times a second, held between.
                        hold_phase += f / sample_rate;
                        if (hold_phase >= 1) {
                            hold_phase -= std::floor(hold_phase);
                            held = src.next(v.shape);
                        }
                        s = held;
                    } else {
                        s = src.next(v.shape);
                    }
                } else {
                    double pm = 0;
                    if (v.fm) {
                        // A fixed modulator frequency wins over the ratio; the ratio makes the
                        // modulator follow the pitch, keeping the timbre the same from note to
                        // note.
                        double mf = v.fm_freq > 0 ? v.fm_freq : f * v.fm_ratio;
                        fm_phase += mf / sample_rate;
                        fm_phase -= std::floor(fm_phase);
                        // The index is in radians, so it is divided by two_pi to become a fraction
                        // of a cycle like the phases.
                        pm = c0.index * std::sin(two_pi * fm_phase) / two_pi;
                    }
                    // Caps the pitch at half the sample rate and keeps a negative frequency from
                    // running the phase backwards.
                    const double dt0 = std::clamp(f / sample_rate, 0.0, 0.5);
                    for (std::size_t k = 0; k < phases.size(); ++k) {
                        const double dt = dt0 * detune[k];
                        double ph = phases[k];
                        if (v.fm) {
                            // The modulation goes into a copy, so the oscillator's own phase
                            // advances evenly and its pitch does not drift.
                            ph += pm;
                            ph -= std::floor(ph);
                        }
                        s += oscillate(v.shape, ph, dt, c0.duty);
                        phases[k] += dt;
                        if (phases[k] >= 1) phases[k] -= 1;
                    }
                }
                // Adding rather than assigning lets a repeat overlap the release of the one before
                // it.
                buf[offset + i] += static_cast<float>(s * amp);
            }
            // The end of this block becomes the start of the next, so amplitude and pitch join
            // without a step, and controls_at runs once per block.
            c0 = c1;
        }
    }
    // Runs once over all repeats together, so their echoes and reverb blend in one shared tail.
    apply_effects(v.effects, buf, span);
    return buf;
}

void apply_effects(const std::vector<effect>& fx, std::vector<float>& buf, double span) {
    for (const effect& e : fx) {
        switch (e.type) {
        case effect::kind::lowpass:
        case effect::kind::highpass:
        case effect::kind::bandpass:
        case effect::kind::notch: run_filter(e, buf, span); break;
        case effect::kind::formant: run_formant(e, buf, span); break;
        case effect::kind::distort: {
            // Dividing by this keeps a full-scale sample at full scale whatever the drive: with
            // drive 1, soft_clip(1) = 28 / 36, and an input of 1 still comes out as 1.
            const double norm = soft_clip(e.drive);
            for (float& s : buf) s = static_cast<float>(s * (1 - e.mix) + e.mix * soft_clip(e.drive * s) / norm);
            break;
        }
        case effect::kind::crush: {
            // One bit is taken for the sign: 8 bits give 128 steps on each side of 0, and 1 bit
            // leaves whole numbers only.
            const double levels = std::pow(2.0, e.bits - 1);
            // Starting at 1 makes the first sample be captured at once; each value is then held
            // until the phase wraps again, which happens `rate` times a second.
            double phase = 1, held = 0;
            for (float& s : buf) {
                phase += e.rate / sample_rate;
                if (phase >= 1) {
                    phase -= std::floor(phase);
                    held = std::round(s * levels) / levels;
                }
                s = static_cast<float>(held);
            }
            break;
        }
        case effect::kind::echo: run_echo(e, buf); break;
        case effect::kind::reverb: run_reverb(e, buf); break;
        case effect::kind::gain:
            // The gain track is read at every sample, so quick fades stay free of steps.
            for (std::size_t i = 0; i < buf.size(); ++i)
                buf[i] = static_cast<float>(buf[i] * e.gain.number(static_cast<double>(i) / sample_rate, span));
            break;
        }
    }
}

}  // namespace art
