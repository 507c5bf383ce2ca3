// Sound recipes and tunes: voices mixed together, and scores of notes played by instruments
// made of the same voices. A tune's declared length is its loop: what rings past the end
// (a note's release, an echo, the reverb) comes round again at the start, as it does when the
// tune plays on, so the loop has no seam. data/art/README.md is the authors' guide.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <tuple>

#include "art/art.hpp"
#include "art/synth.hpp"
#include "art/values.hpp"
#include "runtime/parallel.hpp"

namespace art {

namespace {

struct instrument {
    std::string name;
    std::vector<voice> voices;
    std::vector<effect> effects;
    double gain = 1;
    int root = 60;  // the note "x" plays
};

struct note_event {
    double beat = 0, beats = 0;
    std::vector<int> pitches;  // MIDI numbers: 60 is C4, 69 is A4 (440 Hz)
    double velocity = 0.8;
};

struct score_track {
    const instrument* inst = nullptr;
    std::vector<note_event> seq;
    double seq_beats = 0, gain = 1, start = 0;
    int times = 0;  // 0: repeat to the end of the tune
    std::vector<effect> effects;  // on everything the track plays (echoes, reverb, a filter sweep)
};

int parse_pitch(const std::string& tok, const std::string& where) {
    static const int steps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (tok.size() < 2 || tok[0] < 'A' || tok[0] > 'G') fail(where, "'" + tok + "' is not a note (C4, F#3, Bb2, x, ., -)");
    int semis = steps[tok[0] - 'A'];
    std::size_t i = 1;
    if (tok[i] == '#') { ++semis; ++i; }
    else if (tok[i] == 'b') { --semis; ++i; }
    try {
        std::size_t used = 0;
        int octave = std::stoi(tok.substr(i), &used);
        if (i + used != tok.size()) throw std::invalid_argument(tok);
        return 12 * (octave + 1) + semis;
    } catch (const std::exception&) {
        fail(where, "'" + tok + "' is not a note (C4, F#3, Bb2, x, ., -)");
    }
}

double midi_freq(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Notes: "C4 E4:2 . G4+B4 - x X! |": a note or chord per step, ":n" for n steps, "." a rest,
// "-" holds the note before one step longer, "x" the instrument's root note, "!" an accent.
std::vector<note_event> parse_notes(const std::string& text, double step, int root, double& beats,
                                    const std::string& where) {
    std::vector<note_event> out;
    beats = 0;
    bool held = false;  // whether "-" has a note to lengthen
    std::size_t p = 0;
    while (p < text.size()) {
        while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p]))) ++p;
        std::size_t q = p;
        while (q < text.size() && !std::isspace(static_cast<unsigned char>(text[q]))) ++q;
        if (q == p) break;
        std::string tok = text.substr(p, q - p);
        p = q;
        if (tok == "|") continue;
        double len = 1;
        if (auto colon = tok.find(':'); colon != std::string::npos) {
            try {
                len = std::stod(tok.substr(colon + 1));
            } catch (const std::exception&) {
                fail(where, "'" + tok + "': the steps after ':' must be a number");
            }
            if (len <= 0) fail(where, "'" + tok + "' lasts no time");
            tok = tok.substr(0, colon);
        }
        const double dur = len * step;
        if (tok == "." || tok == "r") {
            held = false;
        } else if (tok == "-") {
            if (held) out.back().beats += dur;
        } else {
            note_event e;
            e.beat = beats;
            e.beats = dur;
            if (!tok.empty() && tok.back() == '!') {
                e.velocity = 1;
                tok.pop_back();
            }
            if (tok == "x" || tok == "X") {
                e.pitches.push_back(root);
                if (tok == "X") e.velocity = 1;
            } else {
                std::size_t s = 0;
                while (s <= tok.size()) {
                    std::size_t plus = tok.find('+', s);
                    if (plus == std::string::npos) plus = tok.size();
                    e.pitches.push_back(parse_pitch(tok.substr(s, plus - s), where));
                    s = plus + 1;
                }
            }
            out.push_back(std::move(e));
            held = true;
        }
        beats += dur;
    }
    return out;
}

instrument parse_instrument(const std::string& name, const json& j, const std::string& where) {
    instrument ins;
    ins.name = name;
    if (!j.is_object()) fail(where, "an instrument is a voice, or an object with \"voices\"");
    json body = j;
    if (j.contains("root")) {
        if (!j["root"].is_string()) fail(where, "\"root\" is a note such as \"C4\"");
        ins.root = parse_pitch(j["root"].get<std::string>(), where);
        body.erase("root");
    }
    if (body.contains("voices")) {
        check_fields(body, {"voices", "effects", "gain", "note"}, where);
        const json& vs = array_field(body, "voices", where);
        for (std::size_t i = 0; i < vs.size(); ++i)
            ins.voices.push_back(parse_voice(vs[i], where + ".voices[" + std::to_string(i) + "]", true));
        if (body.contains("effects")) ins.effects = parse_effects(body["effects"], where + ".effects");
        ins.gain = number_field(body, "gain", 1, where);
    } else {
        ins.voices.push_back(parse_voice(body, where, true));
    }
    if (ins.voices.empty()) fail(where, "an instrument needs a voice");
    return ins;
}

// One note of an instrument, from its start to the end of its ringing.
std::vector<float> play_note(const instrument& ins, int midi, double gate, std::uint64_t seed) {
    std::vector<float> out;
    double release = 0;
    for (const voice& v : ins.voices) release = std::max(release, v.env.release);
    for (std::size_t i = 0; i < ins.voices.size(); ++i) {
        const voice& v = ins.voices[i];
        double len = v.length > 0 ? v.length : gate + v.env.release;
        double vgate = v.length > 0 ? std::max(0.0, v.length - v.env.release) : gate;
        std::vector<float> b = render_voice(v, midi_freq(midi), vgate, len, effects_tail(v.effects), seed + i);
        auto at = static_cast<std::size_t>(std::lround(v.start * sample_rate));
        if (out.size() < at + b.size()) out.resize(at + b.size(), 0.0f);
        for (std::size_t k = 0; k < b.size(); ++k) out[at + k] += b[k];
    }
    out.resize(out.size() + static_cast<std::size_t>(std::ceil(effects_tail(ins.effects) * sample_rate)), 0.0f);
    apply_effects(ins.effects, out, gate + release);
    for (float& s : out) s = static_cast<float>(s * ins.gain);
    return out;
}

class mixdown {
public:
    mixdown(std::size_t n, bool loop) : out(n, 0.0f), loop_(loop) {}
    // Adds b from sample `at`; past the end a tune comes round to its start, a sound stops.
    void add(const std::vector<float>& b, std::size_t at, double gain) {
        const std::size_t n = out.size();
        const auto g = static_cast<float>(gain);
        for (std::size_t i = 0; i < b.size(); ++i) {
            std::size_t k = at + i;
            if (k >= n) {
                if (!loop_) break;
                k %= n;
            }
            out[k] += b[i] * g;
        }
    }
    bool loop() const { return loop_; }
    std::vector<float> out;

private:
    bool loop_;
};

// Effects over a whole mix. A tune runs them over its own end first, so the echoes and the
// reverb are already ringing when the loop starts, as they are when it comes round.
void finish(mixdown& mix, const std::vector<effect>& fx, double length) {
    if (fx.empty()) return;
    std::vector<float>& out = mix.out;
    if (!mix.loop()) {
        apply_effects(fx, out, length);
        return;
    }
    const std::size_t n = out.size();
    auto warm = std::min(n, static_cast<std::size_t>(std::ceil(effects_tail(fx) * sample_rate)));
    std::vector<float> run(out.end() - static_cast<std::ptrdiff_t>(warm), out.end());
    run.insert(run.end(), out.begin(), out.end());
    apply_effects(fx, run, length);
    out.assign(run.begin() + static_cast<std::ptrdiff_t>(warm), run.end());
}

void play_score(const json& r, const rt::sound_info& s, mixdown& mix, const std::string& where) {
    const double tempo = number_field(r, "tempo", 120, where);
    if (tempo <= 0) fail(where, "\"tempo\" (beats a minute) must be above 0");
    const double beat_seconds = 60.0 / tempo;
    const double total_beats = s.length / beat_seconds;

    std::map<std::string, instrument> instruments;
    if (r.contains("instruments")) {
        if (!r["instruments"].is_object()) fail(where, "\"instruments\" is an object of named instruments");
        for (auto& [n, j] : r["instruments"].items())
            instruments.emplace(n, parse_instrument(n, j, where + ": instrument '" + n + "'"));
    }
    std::map<std::string, std::string> patterns;
    if (r.contains("patterns")) {
        if (!r["patterns"].is_object()) fail(where, "\"patterns\" is an object of named note strings");
        for (auto& [n, j] : r["patterns"].items()) {
            if (!j.is_string()) fail(where, "pattern '" + n + "' is a string of notes");
            patterns[n] = j.get<std::string>();
        }
    }
    const json& tracks = array_field(r, "tracks", where);
    std::vector<score_track> parsed;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const json& t = tracks[i];
        std::string w = where + ": tracks[" + std::to_string(i) + "]";
        check_fields(t, {"instrument", "notes", "play", "step", "gain", "transpose", "start", "times", "effects", "note"}, w);
        score_track st;
        std::string in = text_field(t, "instrument", "", w);
        auto it = instruments.find(in);
        if (it == instruments.end()) fail(w, "names no known instrument ('" + in + "')");
        st.inst = &it->second;
        double step = number_field(t, "step", 0.5, w);
        if (step <= 0) fail(w, "\"step\" (beats a note lasts) must be above 0");
        const int transpose = count_field(t, "transpose", 0, -120, 120, w);
        std::string text;
        if (t.contains("notes")) {
            text = text_field(t, "notes", "", w);
        } else {
            for (const auto& p : array_field(t, "play", w)) {
                auto pt = p.is_string() ? patterns.find(p.get<std::string>()) : patterns.end();
                if (pt == patterns.end()) fail(w, "plays an unknown pattern " + p.dump());
                text += " " + pt->second;
            }
        }
        st.seq = parse_notes(text, step, st.inst->root, st.seq_beats, w);
        for (auto& e : st.seq)
            for (int& p : e.pitches) p += transpose;
        if (st.seq_beats <= 0) fail(w, "plays nothing");
        st.gain = number_field(t, "gain", 1, w);
        if (t.contains("effects")) st.effects = parse_effects(t["effects"], w + ".effects");
        st.start = number_field(t, "start", 0, w);
        st.times = count_field(t, "times", s.music ? 0 : 1, 0, 10000, w);
        if (st.times == 0) {
            double loops = (total_beats - st.start) / st.seq_beats;
            if (std::fabs(loops - std::round(loops)) > 1e-6 || std::round(loops) < 1)
                fail(w, "its " + std::to_string(st.seq_beats) + " beats do not fill the tune's " + std::to_string(total_beats) +
                            " beats a whole number of times (length x tempo / 60), so the loop would stumble");
            st.times = static_cast<int>(std::round(loops));
        }
        parsed.push_back(std::move(st));
    }

    // Patterns repeat, so the same note of the same instrument is made once and laid down
    // wherever it plays. The distinct notes are made side by side on the machine's cores;
    // each is seeded by its own name, so the tune comes out the same however they are shared.
    using note_key = std::tuple<const instrument*, int, long long>;
    struct placing {
        std::size_t track, at;
        note_key key;
        double gain;
    };
    std::vector<placing> placings;
    std::map<note_key, std::size_t> index;
    std::vector<std::pair<note_key, double>> wanted;  // key, gate in seconds
    for (std::size_t ti = 0; ti < parsed.size(); ++ti) {
        const score_track& st = parsed[ti];
        for (int rep = 0; rep < st.times; ++rep)
            for (const note_event& e : st.seq) {
                double beat = st.start + rep * st.seq_beats + e.beat;
                if (beat >= total_beats - 1e-9) continue;
                auto at = static_cast<std::size_t>(std::lround(beat * beat_seconds * sample_rate));
                double gate = e.beats * beat_seconds;
                for (int p : e.pitches) {
                    note_key key{st.inst, p, std::lround(gate * sample_rate)};
                    if (index.emplace(key, wanted.size()).second) wanted.emplace_back(key, gate);
                    placings.push_back({ti, at, key, e.velocity * st.gain});
                }
            }
    }
    const std::uint64_t seed = hash_name(s.name);
    std::vector<std::vector<float>> made(wanted.size());
    rt::in_parallel(wanted.size(), [&](std::size_t i) {
        const auto& [key, gate] = wanted[i];
        const instrument& ins = *std::get<0>(key);
        int pitch = std::get<1>(key);
        made[i] = play_note(ins, pitch, gate, hash_name(ins.name + ":" + std::to_string(pitch), seed));
    });
    for (std::size_t ti = 0; ti < parsed.size(); ++ti) {
        const score_track& st = parsed[ti];
        // A track with effects plays into a mix of its own, which then joins the tune.
        mixdown own(st.effects.empty() ? 0 : mix.out.size(), mix.loop());
        mixdown& into = st.effects.empty() ? mix : own;
        for (const placing& p : placings)
            if (p.track == ti) into.add(made[index.at(p.key)], p.at, p.gain);
        if (!st.effects.empty()) {
            finish(own, st.effects, s.length);
            mix.add(own.out, 0, 1);
        }
    }
}

pcm synthesise(const rt::sound_info& s, const std::string& where) {
    if (!s.recipe) fail(where, "has no recipe");
    const json& r = *s.recipe;
    check_fields(r, {"voices", "effects", "level", "normalize", "gain", "tempo", "instruments", "patterns", "tracks", "note"}, where);
    if (!(s.length > 0)) fail(where, "has no length");
    if (!r.contains("voices") && !r.contains("tracks")) fail(where, "needs \"voices\" or a score's \"tracks\"");

    const auto n = static_cast<std::size_t>(std::lround(s.length * sample_rate));
    mixdown mix(n, s.music);
    const std::uint64_t seed = hash_name(s.name);
    if (r.contains("voices")) {
        const json& vs = array_field(r, "voices", where);
        for (std::size_t i = 0; i < vs.size(); ++i) {
            std::string w = where + ": voices[" + std::to_string(i) + "]";
            voice v = parse_voice(vs[i], w, false);
            double len = v.length > 0 ? v.length : s.length - v.start;
            if (len <= 0) fail(w, "starts after the sound has ended");
            double gate = std::max(0.0, len - v.env.release);
            std::vector<float> b = render_voice(v, 0, gate, len, s.music ? effects_tail(v.effects) : 0, hash_name(std::to_string(i), seed));
            mix.add(b, static_cast<std::size_t>(std::lround(v.start * sample_rate)), 1);
        }
    }
    if (r.contains("tracks")) play_score(r, s, mix, where);

    if (r.contains("effects")) finish(mix, parse_effects(r["effects"], where + ": effects"), s.length);
    std::vector<float>& out = mix.out;

    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    if (peak < 1e-6f) fail(where, "is silent");
    double scale = number_field(r, "gain", 1, where);
    if (r.value("normalize", true)) scale = std::clamp(number_field(r, "level", 0.8, where), 0.0, 1.0) / peak;
    if (!s.music) {
        // A sound cut off by its length fades in its last few milliseconds instead of clicking.
        std::size_t fade = std::min(n, static_cast<std::size_t>(0.004 * sample_rate));
        for (std::size_t i = 0; i < fade; ++i) out[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    for (float& v : out) v = std::clamp(static_cast<float>(v * scale), -1.0f, 1.0f);
    return pcm{sample_rate, std::move(out)};
}

}  // namespace

pcm make_sound(const rt::sound_info& s) {
    const std::string where = "sound '" + s.name + "'";
    return guarded(where, [&] { return synthesise(s, where); });
}

}  // namespace art
