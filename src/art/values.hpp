// What sprite and sound recipes share: clear faults that say where they are, colours, names
// turned into seeds, strict field lists, and values that change over a sprite's frames or over
// a sound's seconds.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace art {

using json = nlohmann::json;
// Up to four numbers: a number, a point, or a colour as straight r, g, b, a in 0..1.
using vec4 = std::array<double, 4>;

// A recipe fault. `where` names the asset and the place in its recipe.
[[noreturn]] void fail(const std::string& where, const std::string& what);
// Runs f, turning a JSON library fault (a string where a number belongs) into one that names
// `where`.
template <class F>
auto guarded(const std::string& where, F&& f) {
    try {
        return f();
    } catch (const nlohmann::json::exception& e) {
        fail(where, e.what());
    }
}

// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or one of a few names ("white", "black",
// "transparent"...). Straight (not premultiplied) r, g, b, a in 0..1.
vec4 parse_colour(const json& j, const std::string& where);
vec4 parse_number(const json& j, const std::string& where);
// [x, y]; a single number n reads as [n, n] (a uniform scale, a round radius).
vec4 parse_pair(const json& j, const std::string& where);

// FNV-1a: the seed of a sound's or sprite's noise comes from its name, so the same recipe
// always makes the same samples and pixels.
std::uint64_t hash_name(std::string_view s, std::uint64_t salt = 0);

// Every key of obj must be listed (a misspelt field is a fault, not silently ignored).
void check_fields(const json& obj, std::initializer_list<std::string_view> allowed, const std::string& where);
void check_fields(const json& obj, const std::vector<std::string_view>& allowed, const std::string& where);
double number_field(const json& obj, const char* key, double fallback, const std::string& where);
std::string text_field(const json& obj, const char* key, const std::string& fallback, const std::string& where);
const json& array_field(const json& obj, const char* key, const std::string& where);
// A count (`fallback` when absent) from lo to hi, its whole part taken; beyond them it is a
// fault that names `where`, never a number cast into a wrapped or huge count.
int count_field(const json& obj, const char* key, int fallback, int lo, int hi, const std::string& where);
// Seconds (`fallback` when absent), a negative value read as 0; longer than a sound may last is
// a fault that names `where`, never a buffer to fill the memory.
double seconds_field(const json& obj, const char* key, double fallback, const std::string& where);

// Where a track's keys sit: a sprite's frame indices, or seconds of a sound's voice.
enum class domain { frames, seconds };

// A value that may change. Forms (both domains unless said):
//   5                          a constant
//   {"from": A, "to": B}       over the frames (last frame reaches B; with "loop": true the
//                              frame after the last would, so a turn of 360 loops cleanly) or
//                              over the voice's seconds ("time": T reaches B after T seconds)
//   {"keys": [[x, A], ...]}    keys at frame indices or seconds, held before and after
//   {"each": [A, B, C]}        frames only: one value per frame, repeated when there are more
//   {"wave": [A, B]}           frames only: A to B and back, "cycles" times over the frames
// "curve": "linear" (default), "smooth", "exp" (geometric: pitch sweeps) or "step".
class track {
public:
    using reader = std::function<vec4(const json&, const std::string&)>;

    track() : values_{vec4{0, 0, 0, 0}} {}
    explicit track(vec4 v) : values_{v} {}
    static track parse(const json& j, const reader& read, domain d, const std::string& where);
    // Whether j is written as a changing value rather than a plain one.
    static bool is_changing(const json& j);

    // x: frame index or seconds; span: frame count or the voice's length in seconds.
    vec4 at(double x, double span) const;
    double number(double x, double span) const { return at(x, span)[0]; }
    bool constant() const { return mode_ == mode::constant; }

private:
    enum class mode { constant, keys, over_span, each, wave };
    enum class curve { linear, smooth, exp, step };
    vec4 between(const vec4& a, const vec4& b, double u) const;

    mode mode_ = mode::constant;
    curve curve_ = curve::linear;
    domain domain_ = domain::frames;
    bool loop_ = false;
    double time_ = 0;  // seconds of a from/to, 0: the whole span
    double cycles_ = 1, phase_ = 0;
    std::vector<double> xs_;
    std::vector<vec4> values_;
};

}  // namespace art
