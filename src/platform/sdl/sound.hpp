// Sound on OpenAL Soft, as a mirror of the game's sound model (rt::audio). The model decides
// what plays, on which voice, with which gain and pitch, and when it ends; after each frame this
// gives every live voice an OpenAL source and keeps it in step. Positional gain is the model's
// own (its falloff may rise above 1 near the listener), so OpenAL's distance model is off and a
// source's position only pans it left or right.
//
// Sounds are made from their recipes away from the frame, on a background thread, so the window
// opens without waiting for them: every effect is made in the background from the first frame
// on, and one asked for before it is ready is made (or waited for) on the spot, so it always
// plays at once. A tune is made when it is first asked for, and its voice starts once it is
// made, at the place the model has reached by then; tunes not playing give their buffers back
// once the tunes kept pass a budget, and are made again if asked for later.
//
// Without a sound device the game runs on in silence; it says so once on stderr.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/assets.hpp"
#include "runtime/audio.hpp"
#include "runtime/background.hpp"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace platform {

// Mono samples in [-1, 1].
struct samples {
    int rate = 44100;
    std::vector<float> data;
};
// The samples of a sound; throws std::runtime_error when it cannot be made.
using sound_maker = std::function<samples(const rt::sound_info&)>;

class sound_device {
public:
    // The tunes kept made while not playing, in bytes of samples: a few tunes' worth, however
    // many the game holds.
    static constexpr std::size_t default_tune_budget = 32u << 20;

    // Opens the system's default device, or the named one. The catalogue's sounds are taken as
    // they stand now.
    sound_device(const rt::assets& cat, sound_maker make, const char* device = nullptr,
                 std::size_t tune_budget = default_tune_budget);
    ~sound_device();
    sound_device(const sound_device&) = delete;
    sound_device& operator=(const sound_device&) = delete;

    bool open() const { return context_ != nullptr; }
    // Makes the buffer of every sound now, tunes included (checks of the whole catalogue).
    void preload();
    // Brings the device in step with the model; call after every frame. The first call sets the
    // background to making every effect.
    void sync(rt::audio& model);

    // ---- for tests
    struct source_state {
        bool exists = false, playing = false, paused = false, looping = false;
        double gain = 0, pitch = 0, x = 0;
        double offset = 0;  // seconds into its buffer
    };
    source_state voice_source(int voice_id) const;
    int live_sources() const;
    double max_gain() const { return max_gain_; }
    // Sounds whose buffers the device holds now.
    int buffered() const;

    // What the background makes of a sound: 16-bit samples, or the reason it cannot be made.
    struct made {
        int rate = 44100;
        std::vector<std::int16_t> pcm;
        std::string fault;
    };

private:
    made make(std::size_t sound) const;
    // Hands what the background has finished to the device.
    void collect();
    // The sound's buffer, or 0: a tune not made yet is asked for, an effect is made now.
    unsigned buffer(int sound);
    // Hands made samples to the device; a sound with a fault, or one the device refuses, stays
    // silent and is said so once.
    unsigned upload(std::size_t index, made&& m);
    // Frees tunes that are not playing, the longest silent first, while the tunes kept pass the
    // budget.
    void trim_tunes();
    unsigned take_source();
    // Gives a new voice its source and starts it at the place the model has reached.
    void start(const rt::voice& v, const rt::audio& model, unsigned buf);
    void release(int voice_id);
    void go_silent(const std::string& why);
    void place(unsigned src, const rt::voice& v, const rt::audio& model);

    const rt::assets& cat_;
    std::vector<rt::sound_info> infos_;  // the background's own copy of the catalogue's sounds
    sound_maker make_;
    std::size_t tune_budget_;
    ALCdevice_struct* device_ = nullptr;
    ALCcontext_struct* context_ = nullptr;
    double max_gain_ = 1;
    std::vector<unsigned> buffers_;        // per sound; 0 when not made yet
    std::vector<bool> failed_;             // per sound: could not be made, said so once
    std::vector<std::size_t> bytes_;       // per sound: size of its buffer's samples
    std::vector<int> last_heard_;          // per sound: the sync that last gave it a source
    struct live {
        unsigned src = 0;
        bool paused = false;
        bool waiting = false;  // for its tune to be made
        int sound = -1;
    };
    std::unordered_map<int, live> voices_;  // voice id -> source
    std::vector<unsigned> free_sources_;
    std::vector<unsigned> all_sources_;
    std::unique_ptr<rt::background_jobs<made>> jobs_;
    bool background_started_ = false;
    int frames_ = 0;
};

}  // namespace platform
