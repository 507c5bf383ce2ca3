#include "platform/sdl/sound.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <thread>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include "runtime/parallel.hpp"

namespace platform {

namespace {
// The model starts a voice and advances it one frame in the same frame; only a voice that is
// further on than that (a device opened late) is sought to its place.
constexpr double seek_after_frames = 1.5;
// Half the overlay: a sound this far to one side is panned as far as it goes.
constexpr double pan_width = 640;
constexpr double max_pan_degrees = 60;
constexpr int max_sources = 2 * rt::audio::max_voices;

// The background gives way to the frame: its thread, and the threads a tune spreads its notes
// over (they inherit it), run at a lower priority than the game's own.
void lower_this_threads_priority() {
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
}
}  // namespace

sound_device::sound_device(const rt::assets& cat, sound_maker make, const char* device, std::size_t tune_budget)
    : cat_(cat), infos_(cat.sounds()), make_(std::move(make)), tune_budget_(tune_budget) {
    buffers_.assign(infos_.size(), 0);
    failed_.assign(infos_.size(), false);
    bytes_.assign(infos_.size(), 0);
    last_heard_.assign(infos_.size(), 0);
    // Our own line below says what matters; the library's log would repeat it less plainly.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    device_ = alcOpenDevice(device);
    if (!device_) {
        std::cerr << "game: no sound device opens; the game plays on in silence\n";
        return;
    }
    const ALCint attrs[] = {ALC_MONO_SOURCES, max_sources, 0};
    context_ = alcCreateContext(device_, attrs);
    if (!context_ || !alcMakeContextCurrent(context_)) {
        if (context_) alcDestroyContext(context_);
        context_ = nullptr;
        alcCloseDevice(device_);
        device_ = nullptr;
        std::cerr << "game: the sound device does not start; the game plays on in silence\n";
        return;
    }
    // The model works out every gain itself, distance included.
    alDistanceModel(AL_NONE);
    alListener3f(AL_POSITION, 0, 0, 0);
    alListenerf(AL_GAIN, 1);
    // Gains above 1 must be heard louder: let sources go as far as the library mixes.
    max_gain_ = 4;
    if (alIsExtensionPresent("AL_SOFT_gain_clamp_ex")) {
        ALfloat limit = alGetFloat(AL_GAIN_LIMIT_SOFT);
        if (limit > 1) max_gain_ = limit;
    }
    jobs_ = std::make_unique<rt::background_jobs<made>>(
        infos_.size(),
        [this, owner = std::this_thread::get_id()](std::size_t i) {
            thread_local bool lowered = false;
            if (!lowered && std::this_thread::get_id() != owner) {
                lower_this_threads_priority();
                lowered = true;
            }
            return this->make(i);
        },
        // Making a sound leaves large blocks freed on the threads that made it; hand them back
        // to the system rather than keep them for nothing.
        [] { malloc_trim(0); });
}

sound_device::~sound_device() {
    jobs_.reset();
    if (context_) {
        for (unsigned s : all_sources_) alSourceStop(s);
        if (!all_sources_.empty()) alDeleteSources(static_cast<ALsizei>(all_sources_.size()), all_sources_.data());
        for (unsigned b : buffers_)
            if (b) alDeleteBuffers(1, &b);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
}

void sound_device::go_silent(const std::string& why) {
    std::cerr << "game: " << why << "; the game plays on in silence\n";
    jobs_.reset();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
    context_ = nullptr;
    device_ = nullptr;
    voices_.clear();
    free_sources_.clear();
    all_sources_.clear();
    std::fill(buffers_.begin(), buffers_.end(), 0);
}

sound_device::made sound_device::make(std::size_t i) const {
    made m;
    samples s;
    try {
        s = make_(infos_[i]);
    } catch (const std::exception& e) {
        m.fault = e.what();
        return m;
    }
    // The device plays 16-bit samples: made here, the floats never reach the frame's thread.
    m.rate = s.rate;
    m.pcm.resize(std::max<std::size_t>(1, s.data.size()), 0);
    for (std::size_t k = 0; k < s.data.size(); ++k)
        m.pcm[k] = static_cast<std::int16_t>(std::lround(std::clamp(s.data[k], -1.0f, 1.0f) * 32767.0f));
    return m;
}

unsigned sound_device::upload(std::size_t i, made&& m) {
    const rt::sound_info& info = infos_[i];
    if (!m.fault.empty()) {
        std::cerr << "game: sound '" << info.name << "' cannot be made (" << m.fault << "); it stays silent\n";
        failed_[i] = true;
        return 0;
    }
    ALuint b = 0;
    alGetError();
    alGenBuffers(1, &b);
    alBufferData(b, AL_FORMAT_MONO16, m.pcm.data(), static_cast<ALsizei>(m.pcm.size() * sizeof(std::int16_t)),
                 std::max(1000, m.rate));
    if (alGetError() != AL_NO_ERROR) {
        std::cerr << "game: sound '" << info.name << "' does not fit the sound device; it stays silent\n";
        if (b) alDeleteBuffers(1, &b);
        failed_[i] = true;
        return 0;
    }
    buffers_[i] = b;
    bytes_[i] = m.pcm.size() * sizeof(std::int16_t);
    return b;
}

void sound_device::collect() {
    if (!jobs_) return;
    bool tune = false;
    for (auto& [i, m] : jobs_->take_done()) {
        if (buffers_[i] || failed_[i]) continue;
        tune = tune || infos_[i].music;
        upload(i, std::move(m));
    }
    if (tune) trim_tunes();
}

unsigned sound_device::buffer(int sound) {
    if (sound < 0 || static_cast<std::size_t>(sound) >= buffers_.size()) return 0;
    auto i = static_cast<std::size_t>(sound);
    if (buffers_[i] || failed_[i] || !jobs_) return buffers_[i];
    // A tune may take a good part of a second to make: the frame does not wait for it.
    if (infos_[i].music) {
        jobs_->hurry(i);
        return 0;
    }
    return upload(i, jobs_->take_now(i));
}

void sound_device::trim_tunes() {
    std::vector<bool> wanted(buffers_.size(), false);
    for (const auto& [id, lv] : voices_)
        if (lv.sound >= 0 && static_cast<std::size_t>(lv.sound) < wanted.size() && (lv.src || lv.waiting))
            wanted[static_cast<std::size_t>(lv.sound)] = true;
    std::size_t kept = 0;
    std::vector<std::size_t> silent;
    for (std::size_t i = 0; i < buffers_.size(); ++i) {
        if (!infos_[i].music || !buffers_[i]) continue;
        kept += bytes_[i];
        if (!wanted[i]) silent.push_back(i);
    }
    std::sort(silent.begin(), silent.end(), [&](std::size_t a, std::size_t b) { return last_heard_[a] < last_heard_[b]; });
    for (std::size_t i : silent) {
        if (kept <= tune_budget_) break;
        alDeleteBuffers(1, &buffers_[i]);
        buffers_[i] = 0;
        kept -= bytes_[i];
        bytes_[i] = 0;
    }
}

void sound_device::preload() {
    if (!jobs_) return;
    for (std::size_t i = 0; i < infos_.size(); ++i)
        if (!buffers_[i] && !failed_[i]) upload(i, jobs_->take_now(i));
}

unsigned sound_device::take_source() {
    if (!free_sources_.empty()) {
        unsigned s = free_sources_.back();
        free_sources_.pop_back();
        return s;
    }
    if (static_cast<int>(all_sources_.size()) >= max_sources) return 0;
    ALuint s = 0;
    alGetError();
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR) return 0;
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(s, AL_MAX_GAIN, static_cast<ALfloat>(max_gain_));
    all_sources_.push_back(s);
    return s;
}

void sound_device::release(int voice_id) {
    auto it = voices_.find(voice_id);
    if (it == voices_.end()) return;
    if (unsigned s = it->second.src) {
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, 0);
        free_sources_.push_back(s);
    }
    voices_.erase(it);
}

void sound_device::place(unsigned src, const rt::voice& v, const rt::audio& model) {
    alSourcef(src, AL_GAIN, static_cast<ALfloat>(std::clamp(v.gain_now, 0.0, max_gain_)));
    alSourcef(src, AL_PITCH, static_cast<ALfloat>(std::clamp(v.pitch_now, 0.01, 8.0)));
    double pan = 0;
    if (v.positional) {
        double x = v.x;
        if (const rt::emitter_info* e = model.emitter(v.emitter)) x = e->x;
        pan = std::clamp((x - model.listener_x()) / pan_width, -1.0, 1.0);
    }
    double a = rt::deg_to_rad(pan * max_pan_degrees);
    alSource3f(src, AL_POSITION, static_cast<ALfloat>(std::sin(a)), 0, static_cast<ALfloat>(-std::cos(a)));
}

void sound_device::start(const rt::voice& v, const rt::audio& model, unsigned buf) {
    live& lv = voices_[v.id];
    lv = live{take_source(), v.paused, false, v.sound};
    if (!lv.src) return;
    last_heard_[static_cast<std::size_t>(v.sound)] = frames_;
    alSourcei(lv.src, AL_BUFFER, static_cast<ALint>(buf));
    alSourcei(lv.src, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
    place(lv.src, v, model);
    if (v.position > seek_after_frames) {
        double len = cat_.sound(v.sound).length;
        double at = v.position / 30.0;
        if (v.loop && len > 0) at = std::fmod(at, len);
        alSourcef(lv.src, AL_SEC_OFFSET, static_cast<ALfloat>(at));
    }
    if (!v.paused) alSourcePlay(lv.src);
}

void sound_device::sync(rt::audio& model) {
    std::vector<int> stopped = model.take_stopped();
    if (!open()) return;
    // From the first frame on, every effect is made in the background.
    if (!background_started_) {
        background_started_ = true;
        for (std::size_t i = 0; i < infos_.size(); ++i)
            if (!infos_[i].music) jobs_->queue(i);
    }
    // A device unplugged mid-game: on in silence rather than calling into a dead one.
    if (++frames_ % 30 == 0 && alcIsExtensionPresent(device_, "ALC_EXT_disconnect")) {
        ALCint connected = 1;
        alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
        if (!connected) {
            go_silent("the sound device was lost");
            return;
        }
    }
    for (int id : stopped) release(id);
    std::vector<int> gone;
    for (const auto& [id, lv] : voices_)
        if (!model.voice_playing(id)) gone.push_back(id);
    for (int id : gone) release(id);
    collect();

    for (const rt::voice& v : model.voices()) {
        auto it = voices_.find(v.id);
        if (it == voices_.end() || it->second.waiting) {
            unsigned b = buffer(v.sound);
            if (b) {
                start(v, model, b);
            } else {
                // A voice with no sound to play keeps its place so it is not tried every frame;
                // one whose tune is being made waits for it.
                const bool made_later = v.sound >= 0 && static_cast<std::size_t>(v.sound) < infos_.size() &&
                                        infos_[static_cast<std::size_t>(v.sound)].music &&
                                        !failed_[static_cast<std::size_t>(v.sound)];
                voices_[v.id] = live{0, v.paused, made_later, v.sound};
            }
            continue;
        }
        live& lv = it->second;
        if (!lv.src) continue;
        place(lv.src, v, model);
        if (v.paused != lv.paused) {
            if (v.paused) alSourcePause(lv.src);
            else alSourcePlay(lv.src);
            lv.paused = v.paused;
        }
    }
}

sound_device::source_state sound_device::voice_source(int voice_id) const {
    source_state st;
    auto it = voices_.find(voice_id);
    if (!open() || it == voices_.end() || !it->second.src) return st;
    unsigned s = it->second.src;
    st.exists = true;
    ALint state = 0, looping = 0;
    alGetSourcei(s, AL_SOURCE_STATE, &state);
    alGetSourcei(s, AL_LOOPING, &looping);
    st.playing = state == AL_PLAYING;
    st.paused = state == AL_PAUSED;
    st.looping = looping == AL_TRUE;
    ALfloat g = 0, p = 0, x = 0, y = 0, z = 0;
    alGetSourcef(s, AL_GAIN, &g);
    alGetSourcef(s, AL_PITCH, &p);
    alGetSource3f(s, AL_POSITION, &x, &y, &z);
    st.gain = g;
    st.pitch = p;
    st.x = x;
    ALfloat at = 0;
    alGetSourcef(s, AL_SEC_OFFSET, &at);
    st.offset = at;
    return st;
}

int sound_device::buffered() const {
    return static_cast<int>(std::count_if(buffers_.begin(), buffers_.end(), [](unsigned b) { return b != 0; }));
}

int sound_device::live_sources() const {
    int n = 0;
    for (const auto& [id, lv] : voices_)
        if (lv.src) ++n;
    return n;
}

}  // namespace platform
