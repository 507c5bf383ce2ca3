/*
 * Renders small JSON recipes through art::make_sound and judges the samples by measurement instead
 * of against stored audio. A helper wraps recipe text in a sound_info, and the returned samples
 * are then measured over windows given in seconds: loudness by root mean square, pitch by counting
 * sign changes. The tests share no state, so they can run in any order. The last one feeds in
 * broken recipes and checks the text of the error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "art/art.hpp"

namespace {

// The text is parsed here, before make_sound sees it. Malformed JSON therefore throws the parser's
// own exception, which is not a std::runtime_error and would not be caught as a recipe error
// below.
rt::sound_info sound(const std::string& recipe, double length, bool music = false, const char* name = "t_snd") {
    rt::sound_info s;
    s.name = name;
    s.length = length;
    s.music = music;
    s.recipe = std::make_shared<nlohmann::json>(nlohmann::json::parse(recipe));
    return s;
}

// The end is clamped to the sample count, and an empty window gives 0. A window must lie inside
// the sound for a low result to mean silence. For scale, a sine of amplitude 1 gives about 0.707.
double rms(const std::vector<float>& v, double from, double to, int rate = 44100) {
    auto a = static_cast<std::size_t>(from * rate), b = std::min(v.size(), static_cast<std::size_t>(to * rate));
    double sum = 0;
    for (std::size_t i = a; i < b; ++i) sum += v[i] * v[i];
    return b > a ? std::sqrt(sum / static_cast<double>(b - a)) : 0;
}

// A tone crosses zero twice a cycle, so 440 Hz over one second gives about 880. Zero counts as
// positive, and the loop starts one sample in so that v[i - 1] exists.
int crossings(const std::vector<float>& v, double from, double to, int rate = 44100) {
    int n = 0;
    for (auto i = static_cast<std::size_t>(from * rate) + 1; i < static_cast<std::size_t>(to * rate) && i < v.size(); ++i)
        n += (v[i - 1] < 0) != (v[i] < 0);
    return n;
}

TEST(art_sound, is_exactly_as_long_as_declared) {
    for (double len : {0.05, 1.0 / 3, 0.45, 2.2}) {
        for (bool music : {false, true}) {
            SCOPED_TRACE(std::to_string(len) + (music ? " music" : ""));
            auto p = art::make_sound(sound(R"({"voices": [{"wave": "saw", "freq": 220, "start": 0.01}]})", len, music));
            EXPECT_EQ(p.rate, 44100);
            // Lengths such as 0.45 have no exact binary form, so the product may land just under a
            // whole number; rounding keeps the count at 19845 where truncation could lose a
            // sample.
            EXPECT_EQ(p.samples.size(), static_cast<std::size_t>(std::lround(len * 44100)));
        }
    }
}

TEST(art_sound, tones_sweeps_and_envelopes) {
    auto tone = art::make_sound(sound(R"({"voices": [{"wave": "sine", "freq": 440}]})", 1)).samples;
    EXPECT_NEAR(crossings(tone, 0, 1), 880, 3);
    auto sweep = art::make_sound(sound(R"({"voices": [{"wave": "sine", "freq": {"from": 200, "to": 800, "curve": "exp"}}]})", 1)).samples;
    // Both windows last 0.1 s, so the raw counts compare directly as pitch.
    EXPECT_LT(crossings(sweep, 0, 0.1), crossings(sweep, 0.9, 1.0));
    auto hit = art::make_sound(sound(R"({"voices": [{"wave": "noise", "env": {"attack": 0.1, "decay": 0.3}}]})", 1)).samples;
    // The first window lies early in the 0.1 s attack and the second straddles its peak. Attack
    // and decay end at 0.4 s, which leaves a small margin before the silence check at 0.45 s.
    EXPECT_LT(rms(hit, 0, 0.02), rms(hit, 0.08, 0.12));
    EXPECT_LT(rms(hit, 0.45, 1.0), 1e-4) << "silent once decayed";
    // A low-pass leaves a low tone and takes a high one.
    auto low = art::make_sound(sound(R"({"normalize": false, "voices": [{"wave": "sine", "freq": 200}], "effects": [{"type": "lowpass", "freq": 600}]})", 0.5)).samples;
    // Normalizing is off in both recipes, since raising the filtered tone back to full level would
    // hide what the filter took. The low tone must stay near 0.707, while the high one must fall
    // below a tenth of that.
    auto high = art::make_sound(sound(R"({"normalize": false, "voices": [{"wave": "sine", "freq": 6000}], "effects": [{"type": "lowpass", "freq": 600}]})", 0.5)).samples;
    EXPECT_GT(rms(low, 0.1, 0.4), 0.6);
    EXPECT_LT(rms(high, 0.1, 0.4), 0.05);
}

TEST(art_sound, is_deterministic_and_seeded_by_its_name) {
    // Noise, reverb and jitter are combined so that a source of randomness not tied to the name
    // would break the exact comparison below. The two names are the sole difference between the
    // unequal renders.
    const char* r = R"({"voices": [{"wave": "noise", "effects": [{"type": "reverb"}]}, {"wave": "saw", "freq": 80, "jitter": {"amount": 2}}]})";
    auto a = art::make_sound(sound(r, 0.3, false, "t_one")).samples;
    EXPECT_EQ(a, art::make_sound(sound(r, 0.3, false, "t_one")).samples);
    EXPECT_NE(a, art::make_sound(sound(r, 0.3, false, "t_two")).samples);
}

TEST(art_sound, notes_rests_and_holds) {
    // 60 beats a minute, a step of one beat: "A4 -" sounds two seconds, "A4 ." one.
    auto play = [](const char* notes) {
        // The notes are spliced between two raw strings, so they must not contain quotes or
        // backslashes. Every score is rendered to 4 s, which is four steps.
        std::string r = std::string(R"({"tempo": 60, "instruments": {"i": {"wave": "sine", "env": {"release": 0.01}}},
                                       "tracks": [{"instrument": "i", "step": 1, "notes": ")") + notes + R"("}]})";
        return art::make_sound(sound(r, 4)).samples;
    };
    auto held = play("A4 - . .");
    auto short_note = play("A4 . . .");
    auto late = play(". . C5:2");
    // The window from 1.2 to 1.8 s lies inside the second beat: the hold still sounds there, while
    // the unheld note stopped at 1 s and its 0.01 s release is over.
    EXPECT_GT(rms(held, 1.2, 1.8), 0.3);
    EXPECT_LT(rms(short_note, 1.2, 1.8), 1e-3);
    EXPECT_NEAR(crossings(held, 0.1, 0.9), 0.8 * 2 * 440, 4);
    EXPECT_LT(rms(late, 0, 1.9), 1e-3);
    // Two rests put the start at 2 s and ":2" makes the note last two steps, to the end. C5 is
    // 523.25 Hz, so 1.8 s of it gives about 1884 crossings.
    EXPECT_NEAR(crossings(late, 2.1, 3.9), 1.8 * 2 * 523.25, 6);
}

TEST(art_sound, a_tune_loops_without_a_seam) {
    // One note on the last beat rings past the end: as the tune plays on, its tail sounds at
    // the start, and the end joins the start without a jump.
    const char* r = R"({"tempo": 60,
        "instruments": {"bell": {"wave": "triangle", "env": {"attack": 0.002, "decay": 0.2, "sustain": 0.5, "release": 0.3}}},
        "tracks": [{"instrument": "bell", "step": 1, "notes": ". A4"}],
        "effects": [{"type": "echo", "delay": 0.1, "feedback": 0.2}]})";
    auto tune = art::make_sound(sound(r, 2, true)).samples;
    // The same recipe without the music flag is the control: nothing is carried round to the
    // start, so it stays silent until the note at 1 s.
    auto once = art::make_sound(sound(r, 2, false)).samples;
    EXPECT_GT(rms(tune, 0, 0.2), 0.05);
    EXPECT_LT(rms(once, 0, 0.2), 1e-4);
    // The note ends at 2 s and its 0.3 s release wraps round to the first 0.3 s. Echoes come 0.1 s
    // apart at a fifth of the level before, so by 0.8 s they have died away and the note at 1 s
    // has not begun.
    EXPECT_LT(rms(tune, 0.8, 0.99), 1e-3);
    float peak = 0;
    for (float v : tune) peak = std::max(peak, std::fabs(v));
    // Neighbouring samples differ even in a smooth tone: a 440 Hz triangle moves about 0.04 of its
    // amplitude per sample. A tenth of the peak leaves room for that but not for a jump.
    EXPECT_LT(std::fabs(tune.back() - tune.front()), 0.1f * peak);
}

TEST(art_sound, a_damaged_recipe_is_an_error_naming_the_sound_and_the_fault) {
    // The expected text is a fragment of the message, so the wording around it may change freely.
    struct bad {
        const char* recipe;
        bool music;
        const char* says;
    };
    // These rely on the 2 s length passed below: a start at 5 s is too late, and three one-second
    // notes can't fill a 2 s tune a whole number of times. That last case needs the music flag, as
    // looping is what requires the fit.
    const bad cases[] = {
        {R"({})", false, "needs \"voices\" or a score's \"tracks\""},
        {R"({"voices": [{"wave": "hum", "freq": 100}]})", false, "unknown wave 'hum'"},
        {R"({"voices": [{"wave": "sine"}]})", false, "a tone needs \"freq\""},
        {R"({"voices": [{"wave": "sine", "freq": 100, "fequency": 3}]})", false, "unknown field 'fequency'"},
        {R"({"voices": [{"wave": "noise", "effects": [{"type": "flanger"}]}]})", false, "unknown effect"},
        {R"({"voices": [{"wave": "noise", "effects": [{"type": "lowpass"}]}]})", false, "needs \"freq\""},
        {R"({"voices": [{"wave": "noise", "start": 5}]})", false, "starts after the sound has ended"},
        {R"({"voices": [{"wave": "sine", "freq": 100, "gain": 0}]})", false, "is silent"},
        {R"({"voices": [{"wave": "sine", "freq": {"each": [1, 2]}}]})", false, "sounds have no frames"},
        {R"({"tracks": [{"instrument": "piano", "notes": "C4"}]})", false, "no known instrument"},
        {R"({"instruments": {"i": {"wave": "sine"}}, "tracks": [{"instrument": "i", "notes": "H4"}]})", false, "'H4' is not a note"},
        {R"({"instruments": {"i": {"wave": "sine"}}, "tracks": [{"instrument": "i", "play": ["verse"]}]})", false, "unknown pattern"},
        {R"({"instruments": {"i": {"wave": "sine"}}, "tempo": 60, "tracks": [{"instrument": "i", "step": 1, "notes": "C4 D4 E4"}]})", true,
         "whole number of times"},
        // Counts and times beyond what a sound could use are refused before any sample is made.
        {R"({"instruments": {"i": {"wave": "sine"}}, "tracks": [{"instrument": "i", "notes": "C4", "times": 1e10}]})", false,
         "'times' is 0 to 10000"},
        {R"({"instruments": {"i": {"wave": "sine"}}, "tracks": [{"instrument": "i", "notes": "C4", "transpose": 1e10}]})", false,
         "'transpose' is -120 to 120"},
        {R"({"instruments": {"i": {"wave": "sine", "env": {"release": 1e10}}}, "tracks": [{"instrument": "i", "notes": "C4"}]})", false,
         "'release' is at most 600 seconds"},
        {R"({"voices": [{"wave": "noise", "length": 1e10}]})", false, "'length' is at most 600 seconds"},
        {R"({"voices": [{"wave": "noise", "repeat": {"count": 3, "every": 1e12}}]})", false, "'every' is at most 600 seconds"},
    };
    for (const bad& c : cases) {
        SCOPED_TRACE(c.recipe);
        // An exception of another type is not caught here; it fails the test and leaves the
        // remaining cases unrun.
        try {
            art::make_sound(sound(c.recipe, 2, c.music, "t_broken"));
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            std::string what = e.what();
            EXPECT_NE(what.find("sound 't_broken'"), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
        }
    }
}

}  // namespace
