// Sound on OpenAL Soft, as a mirror of the game's sound model (rt::audio). The model decides
// what plays, on which voice, with which gain and pitch, and when it ends; after each frame this
// gives every live voice an OpenAL source and keeps it in step. Positional gain is the model's
// own (its falloff may rise above 1 near the listener), so OpenAL's distance model is off and a
// source's position only pans it left or right.
//
// Without a sound device the game runs on in silence; it says so once on stderr.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/assets.hpp"
#include "runtime/audio.hpp"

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
    // Opens the system's default device, or the named one.
    sound_device(const rt::assets& cat, sound_maker make, const char* device = nullptr);
    ~sound_device();
    sound_device(const sound_device&) = delete;
    sound_device& operator=(const sound_device&) = delete;

    bool open() const { return context_ != nullptr; }
    // Makes the buffer of every sound now rather than at its first play.
    void preload();
    // Brings the device in step with the model; call after every frame.
    void sync(rt::audio& model);

    // ---- for tests
    struct source_state {
        bool exists = false, playing = false, paused = false, looping = false;
        double gain = 0, pitch = 0, x = 0;
    };
    source_state voice_source(int voice_id) const;
    int live_sources() const;
    double max_gain() const { return max_gain_; }

private:
    unsigned buffer(int sound);
    // The samples of a sound, or none with `fault` saying why it cannot be made.
    samples make(const rt::sound_info& info, std::string& fault) const;
    // Hands made samples to the device; a sound with a fault, or one the device refuses, stays
    // silent and is said so once.
    unsigned upload(std::size_t index, const rt::sound_info& info, const samples& s, const std::string& fault);
    unsigned take_source();
    void release(int voice_id);
    void go_silent(const std::string& why);
    void place(unsigned src, const rt::voice& v, const rt::audio& model);

    const rt::assets& cat_;
    sound_maker make_;
    ALCdevice_struct* device_ = nullptr;
    ALCcontext_struct* context_ = nullptr;
    double max_gain_ = 1;
    std::vector<unsigned> buffers_;        // per sound; 0 when not made yet
    std::vector<bool> failed_;             // per sound: could not be made, said so once
    struct live { unsigned src; bool paused; };
    std::unordered_map<int, live> voices_;  // voice id -> source
    std::vector<unsigned> free_sources_;
    std::vector<unsigned> all_sources_;
    int frames_ = 0;
};

}  // namespace platform
