// Sound on OpenAL Soft's null and wave-file outputs: sources follow the model's voices, gains
// (falloff above 1 near the listener included), priorities, pause, loops and stops.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "platform/sdl/sound.hpp"
#include "runtime/assets.hpp"
#include "runtime/audio.hpp"
#include "support/test_world.hpp"

namespace {

platform::samples tone(const rt::sound_info& s) {
    platform::samples out;
    out.data.resize(static_cast<std::size_t>(s.length * out.rate));
    for (std::size_t i = 0; i < out.data.size(); ++i)
        out.data[i] = 0.5f * static_cast<float>(std::sin(2 * rt::pi * 440.0 * static_cast<double>(i) / out.rate));
    return out;
}

struct sound_test : ::testing::Test {
    void SetUp() override {
        support::add_test_assets();
        beep = rt::sound_id("t_beep");
        model.set_asset_count(rt::assets::global().sounds().size());
    }
    std::unique_ptr<platform::sound_device> open(const char* driver) {
        setenv("ALSOFT_DRIVERS", driver, 1);
        return std::make_unique<platform::sound_device>(rt::assets::global(), tone);
    }
    int beep = -1;
    rt::audio model;
};

}  // namespace

TEST_F(sound_test, positional_gain_is_the_models_falloff_and_position_only_pans) {
    auto dev = open("null");
    ASSERT_TRUE(dev->open());
    EXPECT_GT(dev->max_gain(), 1.3829);
    model.set_listener(0, 0, 0);
    // A 300-1000 sound: louder than 1 nearer than the reference, silent past the maximum.
    struct row { double x, y, gain; };
    const row rows[] = {{0, -32, 1.382857}, {300, 0, 1.0}, {0, 650, 0.5}, {-1000, 0, 0.0}, {2000, 0, 0.0}};
    std::vector<int> ids;
    for (const row& r : rows) ids.push_back(model.play_at(beep, r.x, r.y, 0, 300, 1000, 1, true, 1));
    dev->sync(model);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(i);
        auto s = dev->voice_source(ids[i]);
        ASSERT_TRUE(s.exists);
        EXPECT_NEAR(s.gain, rows[i].gain, 1e-4);
    }
    EXPECT_NEAR(dev->voice_source(ids[0]).x, 0, 1e-6);
    EXPECT_GT(dev->voice_source(ids[1]).x, 0.3);   // to the right
    EXPECT_LT(dev->voice_source(ids[3]).x, -0.3);  // to the left
    // The listener moves: gains follow next frame.
    model.set_listener(300, 0, 0);
    model.advance_frame(1);
    dev->sync(model);
    EXPECT_NEAR(dev->voice_source(ids[1]).gain, 1.382857 + 32.0 / 700, 1e-4);  // at the listener
}

TEST_F(sound_test, priorities_take_voices_and_stopped_voices_free_their_sources) {
    auto dev = open("null");
    ASSERT_TRUE(dev->open());
    std::vector<int> ids;
    for (int i = 0; i < rt::audio::max_voices; ++i) ids.push_back(model.play(beep, 1 + (i == 7 ? -1 : 0), true));
    dev->sync(model);
    EXPECT_EQ(dev->live_sources(), rt::audio::max_voices);
    // A higher priority takes the voice of the lowest (the seventh, at priority 0).
    int urgent = model.play(beep, 5, false);
    ASSERT_NE(urgent, 0);
    EXPECT_EQ(model.play(beep, 0, false), 0);  // a lower one gets nothing
    dev->sync(model);
    EXPECT_EQ(dev->live_sources(), rt::audio::max_voices);
    EXPECT_FALSE(dev->voice_source(ids[7]).exists);
    EXPECT_TRUE(dev->voice_source(urgent).playing);
    EXPECT_FALSE(dev->voice_source(urgent).looping);
    EXPECT_TRUE(dev->voice_source(ids[0]).looping);
    model.stop_all();
    dev->sync(model);
    EXPECT_EQ(dev->live_sources(), 0);
}

TEST_F(sound_test, emitters_taken_again_over_a_long_run_pan_by_their_own_place) {
    auto dev = open("null");
    ASSERT_TRUE(dev->open());
    model.set_listener(0, 0, 0);
    // Short shots on emitters left and right in turn, three alive at once: each new emitter takes
    // a freed one's record, and its shot pans by where the new one stands.
    std::vector<int> alive;
    for (int n = 0; n < 3000; ++n) {
        const double x = n % 2 ? 400 : -400;
        const int e = model.emitter_create();
        model.emitter_falloff(e, 100, 1000, 1);
        model.emitter_position(e, x, 0, 0);
        const int v = model.play_on(e, beep, false, 1);
        alive.push_back(e);
        if (alive.size() > 3) {
            model.emitter_free(alive.front());
            alive.erase(alive.begin());
        }
        model.advance_frame(static_cast<std::uint64_t>(n + 1));
        dev->sync(model);
        ASSERT_TRUE(dev->voice_source(v).exists) << n;
        ASSERT_EQ(dev->voice_source(v).x > 0, x > 0) << n;
    }
    EXPECT_LE(model.emitters().size(), 4u);
    EXPECT_EQ(dev->live_sources(), 3);
}

TEST_F(sound_test, pause_resume_pitch_and_gain_above_one_follow_the_model) {
    auto dev = open("null");
    ASSERT_TRUE(dev->open());
    int v = model.play(beep, 1, true);
    model.set_gain(beep, 1.1);
    model.set_pitch(beep, 1.5);
    dev->sync(model);
    auto s = dev->voice_source(v);
    EXPECT_TRUE(s.playing);
    EXPECT_NEAR(s.gain, 1.1, 1e-6);
    EXPECT_NEAR(s.pitch, 1.5, 1e-6);
    model.pause(beep);
    dev->sync(model);
    EXPECT_TRUE(dev->voice_source(v).paused);
    model.resume(beep);
    dev->sync(model);
    EXPECT_TRUE(dev->voice_source(v).playing);
    // The model ends a sound after its length; its source goes with it.
    int once = model.play(beep, 1, false);
    dev->sync(model);
    EXPECT_TRUE(dev->voice_source(once).exists);
    for (int f = 0; f < 40; ++f) model.advance_frame(static_cast<std::uint64_t>(f + 2));
    dev->sync(model);
    EXPECT_FALSE(dev->voice_source(once).exists);
    EXPECT_TRUE(dev->voice_source(v).exists);  // the loop plays on
}

TEST_F(sound_test, without_a_device_the_game_plays_on_in_silence) {
    testing::internal::CaptureStderr();
    auto dev = std::make_unique<platform::sound_device>(rt::assets::global(), tone, "no such device");
    EXPECT_FALSE(dev->open());
    int v = model.play(beep, 1, true);
    dev->preload();
    dev->sync(model);
    dev->sync(model);
    EXPECT_FALSE(dev->voice_source(v).exists);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("silence"), std::string::npos);
    EXPECT_EQ(err.find("silence"), err.rfind("silence"));  // said once
}

// Whether made at start or at its first play, a sound whose recipe fails is named once and
// stays silent, however often it is played.
TEST_F(sound_test, a_sound_that_cannot_be_made_stays_silent_and_says_so_once) {
    setenv("ALSOFT_DRIVERS", "null", 1);
    for (bool at_start : {true, false}) {
        SCOPED_TRACE(at_start ? "made at start" : "made at its first play");
        platform::sound_device dev(rt::assets::global(), [](const rt::sound_info&) -> platform::samples {
            throw std::runtime_error("its recipe is damaged");
        });
        ASSERT_TRUE(dev.open());
        testing::internal::CaptureStderr();
        if (at_start) dev.preload();
        int first = model.play(beep, 1, true);
        dev.sync(model);
        model.stop_all();
        int again = model.play(beep, 1, true);
        dev.sync(model);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(dev.voice_source(first).exists);
        EXPECT_FALSE(dev.voice_source(again).exists);
        EXPECT_EQ(dev.live_sources(), 0);
        EXPECT_NE(err.find("'t_beep' cannot be made (its recipe is damaged)"), std::string::npos) << err;
        EXPECT_EQ(err.find("t_beep"), err.rfind("t_beep"));
        model.stop_all();
    }
}

namespace {
// Peak of each of the two bursts of sound in a 16-bit wave file, split at the longest quiet.
bool burst_peaks(const std::string& file, double& first, double& second) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 44) return false;
    std::string text(bytes.begin(), bytes.end());
    std::size_t data = text.find("data");
    if (data == std::string::npos) return false;
    std::vector<int> s;
    for (std::size_t i = data + 8; i + 1 < bytes.size(); i += 2)
        s.push_back(static_cast<std::int16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    std::vector<std::size_t> loud;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (std::abs(s[i]) > 200) loud.push_back(i);
    if (loud.size() < 2) return false;
    std::size_t split = 0, gap = 0;
    for (std::size_t i = 1; i < loud.size(); ++i)
        if (loud[i] - loud[i - 1] > gap) {
            gap = loud[i] - loud[i - 1];
            split = loud[i];
        }
    first = second = 0;
    for (std::size_t i : loud) (i < split ? first : second) = std::max(i < split ? first : second, std::abs(s[i]) * 1.0);
    return gap > 1000;
}
}  // namespace

// Captured through the wave-file output: a gain of 1.1 is heard louder than 1.
TEST_F(sound_test, a_gain_above_one_is_louder_in_the_mix) {
    support::temp_dir dir;
    std::string wav = (dir.path / "mix.wav").string(), conf = (dir.path / "alsoft.conf").string();
    std::ofstream(conf) << "[general]\ndrivers = wave\nsample-type = int16\n[wave]\nfile = " << wav << "\n";
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    {
        auto dev = open("wave");
        ASSERT_TRUE(dev->open());
        auto burst = [&](double gain) {
            model.set_gain(beep, gain);
            int v = model.play(beep, 1, true);
            dev->sync(model);
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            model.stop_voice(v);
            dev->sync(model);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        };
        burst(1.0);
        burst(1.1);
    }
    std::error_code ec;
    if (!std::filesystem::exists(wav, ec))
        GTEST_SKIP() << "OpenAL Soft was started with another output earlier in this process";
    double a = 0, b = 0;
    ASSERT_TRUE(burst_peaks(wav, a, b));
    EXPECT_NEAR(b / a, 1.1, 0.03);
}

namespace {
// Tunes take a while to make; the test's take a tenth of a second, and count how often each is.
struct slow_tunes {
    std::mutex m;
    std::map<std::string, int> made;
    platform::samples operator()(const rt::sound_info& s) {
        if (s.music) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::lock_guard<std::mutex> hold(m);
        ++made[s.name];
        return tone(s);
    }
    int count(const std::string& name) {
        std::lock_guard<std::mutex> hold(m);
        return made[name];
    }
};

int add_tune(const std::string& name) {
    rt::sound_info t;
    t.name = name;
    t.length = 4;
    t.music = true;
    return rt::assets::global().add_sound(t);
}

// Runs frames of the model and the device until the voice has a source, up to ten seconds (a
// loaded machine, a sanitised build).
bool frames_until_heard(rt::audio& model, platform::sound_device& dev, int voice, std::uint64_t& frame) {
    for (int i = 0; i < 300 && !dev.voice_source(voice).exists; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(33));
        model.advance_frame(++frame);
        dev.sync(model);
    }
    return dev.voice_source(voice).exists;
}
}  // namespace

// The window opens without waiting for the sounds. A tune asked for before it is made starts
// once it is, at the place the model has reached meanwhile; an effect asked for while the
// background is busy plays at once.
TEST_F(sound_test, a_tune_made_late_starts_where_the_model_is_and_effects_never_wait) {
    const int tune = add_tune("t_tune");
    model.set_asset_count(rt::assets::global().sounds().size());
    setenv("ALSOFT_DRIVERS", "null", 1);
    auto maker = std::make_shared<slow_tunes>();
    platform::sound_device dev(rt::assets::global(), [maker](const rt::sound_info& s) { return (*maker)(s); });
    ASSERT_TRUE(dev.open());
    std::uint64_t frame = 1;
    int v = model.play(tune, 5, true);
    dev.sync(model);
    EXPECT_FALSE(dev.voice_source(v).exists);  // being made
    int shot = model.play(beep, 1, false);
    dev.sync(model);
    EXPECT_TRUE(dev.voice_source(shot).playing);
    ASSERT_TRUE(frames_until_heard(model, dev, v, frame));
    auto st = dev.voice_source(v);
    EXPECT_TRUE(st.playing);
    EXPECT_TRUE(st.looping);
    const rt::voice* mv = nullptr;
    for (const auto& x : model.voices())
        if (x.id == v) mv = &x;
    ASSERT_NE(mv, nullptr);
    EXPECT_GT(mv->position, 2);
    EXPECT_NEAR(st.offset, mv->position / 30.0, 0.1);
    EXPECT_EQ(maker->count("t_tune"), 1);
}

// However many tunes the game holds, only those playing, and a few more within the budget, keep
// their buffers; one given back is made again when it is asked for.
TEST_F(sound_test, silent_tunes_give_their_buffers_back_past_the_budget) {
    const int first = add_tune("t_tune"), second = add_tune("t_tune2");
    model.set_asset_count(rt::assets::global().sounds().size());
    setenv("ALSOFT_DRIVERS", "null", 1);
    auto maker = std::make_shared<slow_tunes>();
    platform::sound_device dev(rt::assets::global(), [maker](const rt::sound_info& s) { return (*maker)(s); },
                               nullptr, 1);
    ASSERT_TRUE(dev.open());
    std::uint64_t frame = 1;
    int a = model.play(first, 5, true);
    dev.sync(model);
    ASSERT_TRUE(frames_until_heard(model, dev, a, frame));
    model.stop_voice(a);
    int b = model.play(second, 5, true);
    dev.sync(model);
    ASSERT_TRUE(frames_until_heard(model, dev, b, frame));
    int effects = 0;
    for (const auto& s : rt::assets::global().sounds()) effects += s.music ? 0 : 1;
    // The playing tune stays, over the budget as it is; the silent one went.
    for (int i = 0; i < 1000 && dev.buffered() < effects + 1; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        dev.sync(model);
    }
    EXPECT_EQ(dev.buffered(), effects + 1);
    int again = model.play(first, 5, true);
    dev.sync(model);
    ASSERT_TRUE(frames_until_heard(model, dev, again, frame));
    EXPECT_EQ(maker->count("t_tune"), 2);
    EXPECT_EQ(maker->count("t_tune2"), 1);
    EXPECT_TRUE(dev.voice_source(b).playing);  // both play now
}
