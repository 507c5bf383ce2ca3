// The sound state as the game sees it. The game plays, stops and shapes sounds here; the model
// keeps time in frames from each sound's known length, so "is it playing" answers the same in
// every run, headless or not. A real backend mirrors the voices to a device after each frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

struct voice {
    int id = 0;
    int sound = -1;
    int priority = 0;
    bool loop = false;
    bool paused = false;
    double position = 0;    // frames of the sound played (at pitch 1)
    double length = 0;      // frames at pitch 1
    // Positional play: a point with linear falloff, or an emitter that follows an actor.
    bool positional = false;
    double x = 0, y = 0, z = 0;
    double ref_dist = 1, max_dist = 1, falloff = 1;
    int emitter = 0;
    std::uint64_t started_frame = 0;
    double gain_now = 1;    // effective gain after the last update (asset, fade, distance, emitter)
    double pitch_now = 1;
};

struct emitter_info {
    int id = 0;
    double x = 0, y = 0, z = 0;
    double ref_dist = 100, max_dist = 1000, falloff = 1;
    double gain = 1;
    bool alive = false;
};

struct started_sound {
    std::string name;
    double gain, pitch;
    bool loop;
};

class audio {
public:
    static constexpr int max_voices = 64;

    // Plays a sound; returns the voice id, or 0 when every voice is taken by sounds of higher
    // priority (a new sound of higher priority takes the voice of the lowest).
    int play(int sound, int priority, bool loop);
    int play_at(int sound, double x, double y, double z, double ref_dist, double max_dist, double falloff,
                bool loop, int priority);
    void stop(int sound);          // every voice of the sound
    void stop_voice(int voice_id);
    void stop_all();
    void pause(int sound);
    void resume(int sound);
    void pause_all();
    void resume_all();
    bool is_playing(int sound) const;   // a paused sound still counts as playing
    bool voice_playing(int voice_id) const;

    // Gain and pitch belong to the sound asset: they reach its playing voices at once and hold
    // for later plays. Gains above 1 are louder. A fade moves the gain over `ms` milliseconds.
    void set_gain(int sound, double gain, double ms = 0);
    double gain(int sound) const;
    void set_pitch(int sound, double pitch);
    double pitch(int sound) const;

    // Emitters are given back when freed: a freed emitter's record is taken by the next one
    // made, under a new handle, so a handle kept after its emitter was freed reaches nothing.
    // Returns 0 (an emitter that plays nothing) when max_emitters are alive at once.
    static constexpr int max_emitters = 65535;
    int emitter_create();
    void emitter_falloff(int e, double ref_dist, double max_dist, double factor);
    void emitter_gain(int e, double g);
    void emitter_position(int e, double x, double y, double z);
    int play_on(int e, int sound, bool loop, int priority);
    void emitter_free(int e);  // stops its sounds
    bool emitter_alive(int e) const;
    // The live emitter of a handle, or null.
    const emitter_info* emitter(int e) const;

    void set_listener(double x, double y, double z) { lx_ = x; ly_ = y; lz_ = z; }
    double listener_x() const { return lx_; }
    double listener_y() const { return ly_; }

    // Linear falloff in distance, the distance capped at the maximum but not raised to the
    // reference: 1 - factor * (min(d, max) - ref) / (max - ref), never below 0.
    static double falloff_gain(double d, double ref, double max, double factor);

    // One frame of time: voices advance by their pitch, finished ones end, fades move.
    void advance_frame(std::uint64_t frame);
    // Sounds started since the last call (the dump lists them per frame).
    std::vector<started_sound> take_started();

    const std::vector<voice>& voices() const { return voices_; }
    // Every emitter record, the freed ones too (not alive): as many as were ever alive at once.
    const std::vector<emitter_info>& emitters() const { return emitters_; }
    // Ids of voices stopped since the last call, for backends to release.
    std::vector<int> take_stopped();
    void set_asset_count(std::size_t n);

private:
    struct asset_state { double gain = 1, gain_target = 1, gain_step = 0, pitch = 1; };
    asset_state& asset(int sound);
    const asset_state* asset_if(int sound) const;
    int start_voice(voice v);
    void drop_voice(std::size_t index);
    void refresh(voice& v) const;
    emitter_info* find_emitter(int e);

    std::vector<voice> voices_;
    std::vector<emitter_info> emitters_;
    std::vector<std::size_t> free_emitters_;  // records of freed emitters, to be taken again
    std::vector<asset_state> assets_;
    std::vector<started_sound> started_;
    std::vector<int> stopped_;
    int next_voice_ = 1;
    double lx_ = 0, ly_ = 0, lz_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace rt
