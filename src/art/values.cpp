/*
 * Reads values out of JSON recipes, refusing bad ones with an error that names the place, and
 * evaluates values that change over frames or seconds. The readers and field helpers report
 * through fail, which throws, so nothing after a failed check runs. track::parse takes a reader as
 * a callback, picks a mode from the keys present and stores what it read; track::at later turns a
 * position into a fraction that between blends by. The checks happen in parse, so at relies on
 * values_ never being empty and on xs_ being sorted and as long as values_.
 */
#include "art/values.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/assets.hpp"
#include "runtime/math.hpp"

namespace art {

void fail(const std::string& where, const std::string& what) { throw std::runtime_error(where + ": " + what); }

namespace {
// Gives -1 for a character that is not a hex digit, which parse_colour looks for before it uses
// the digits.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct named_colour { const char* name; const char* hex; };
constexpr named_colour named_colours[] = {
    {"white", "#ffffff"}, {"black", "#000000"}, {"transparent", "#00000000"}, {"red", "#ff0000"},
    {"green", "#00ff00"}, {"blue", "#0000ff"}, {"yellow", "#ffff00"}, {"grey", "#808080"},
};
}  // namespace

vec4 parse_colour(const json& j, const std::string& where) {
    if (!j.is_string()) fail(where, "a colour is a string such as \"#ff8800\"");
    std::string s = j.get<std::string>();
    // A name is swapped for its hex text, so both spellings go through the same digit parsing; the
    // error at the end still quotes what the recipe wrote.
    for (const auto& n : named_colours)
        if (s == n.name) s = n.hex;
    std::vector<int> d;
    for (std::size_t i = 1; i < s.size(); ++i) d.push_back(hex_digit(s[i]));
    // The empty check must come before s[0]. A lone "#" passes here with no digits and is refused
    // by the length tests below.
    bool ok = !s.empty() && s[0] == '#' && std::none_of(d.begin(), d.end(), [](int v) { return v < 0; });
    if (ok && (d.size() == 3 || d.size() == 4)) {
        // Multiplying by 17 doubles a digit: 8 becomes 136, the same as 88 in the long form, and f
        // becomes 255. Without a fourth digit the colour is opaque.
        vec4 c{d[0] * 17 / 255.0, d[1] * 17 / 255.0, d[2] * 17 / 255.0, d.size() == 4 ? d[3] * 17 / 255.0 : 1.0};
        return c;
    }
    if (ok && (d.size() == 6 || d.size() == 8)) {
        // i is the index of the high digit, hence the steps of two: in "#ff8800", byte(2) is (8 *
        // 16 + 8) / 255, about 0.533.
        auto byte = [&](std::size_t i) { return (d[i] * 16 + d[i + 1]) / 255.0; };
        return {byte(0), byte(2), byte(4), d.size() == 8 ? byte(6) : 1.0};
    }
    fail(where, "'" + j.get<std::string>() + "' is not a colour (write #rgb, #rrggbb or #rrggbbaa)");
}

vec4 parse_number(const json& j, const std::string& where) {
    if (!j.is_number()) fail(where, "expected a number, found " + j.dump());
    // The number sits in the first component, the one track::number reads back.
    return {j.get<double>(), 0, 0, 0};
}

vec4 parse_pair(const json& j, const std::string& where) {
    if (j.is_number()) return {j.get<double>(), j.get<double>(), 0, 0};
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        fail(where, "expected [x, y], found " + j.dump());
    return {j[0].get<double>(), j[1].get<double>(), 0, 0};
}

std::uint64_t hash_name(std::string_view s, std::uint64_t salt) {
    // A salt of 0 leaves the starting value as it is; another salt gives the same name a different
    // seed.
    std::uint64_t h = 1469598103934665603ull ^ (salt * 0x9E3779B97F4A7C15ull);
    // Unsigned, so that bytes above 127 mix in the same way whether or not plain char is signed.
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

void check_fields(const json& obj, const std::vector<std::string_view>& allowed, const std::string& where) {
    if (!obj.is_object()) fail(where, "expected an object, found " + obj.dump());
    for (auto it = obj.begin(); it != obj.end(); ++it)
        if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
            fail(where, "unknown field '" + it.key() + "'");
}

void check_fields(const json& obj, std::initializer_list<std::string_view> allowed, const std::string& where) {
    // The explicit vector selects the other overload; passing the list on as it is would call this
    // function again without end.
    check_fields(obj, std::vector<std::string_view>(allowed), where);
}

double number_field(const json& obj, const char* key, double fallback, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    // A field that is present but null is a fault too; only an absent one takes the fallback.
    if (!it->is_number()) fail(where, std::string("'") + key + "' must be a number");
    return it->get<double>();
}

std::string text_field(const json& obj, const char* key, const std::string& fallback, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_string()) fail(where, std::string("'") + key + "' must be a string");
    return it->get<std::string>();
}

const json& array_field(const json& obj, const char* key, const std::string& where) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_array()) fail(where, std::string("needs a list '") + key + "'");
    // The reference points into obj, so obj must outlive its use.
    return *it;
}

int count_field(const json& obj, const char* key, int fallback, int lo, int hi, const std::string& where) {
    const double v = number_field(obj, key, fallback, where);
    // Tested before the cast, since converting a double outside int's range is undefined. With hi
    // 8, 8.9 passes and becomes 8, while 9 fails; the negated form also refuses NaN. The fallback
    // must lie in the range as well.
    if (!(v >= lo && v < hi + 1.0))
        fail(where, std::string("'") + key + "' is " + std::to_string(lo) + " to " + std::to_string(hi) + ", not " +
                        json(v).dump());
    return static_cast<int>(v);
}

double seconds_field(const json& obj, const char* key, double fallback, const std::string& where) {
    // The fallback is clamped too, so a negative "not set" marker would come back as 0.
    const double v = std::max(0.0, number_field(obj, key, fallback, where));
    if (!(v <= rt::sound_info::max_length))
        fail(where, std::string("'") + key + "' is at most " + std::to_string(static_cast<int>(rt::sound_info::max_length)) +
                        " seconds, not " + json(v).dump());
    return v;
}

// ---------------------------------------------------------------- tracks

bool track::is_changing(const json& j) {
    // An object with none of these keys counts as plain and goes to the reader, which decides
    // whether to accept it.
    return j.is_object() && (j.contains("from") || j.contains("keys") || j.contains("each") || j.contains("wave"));
}

track track::parse(const json& j, const reader& read, domain d, const std::string& where) {
    track t;
    t.domain_ = d;
    // A new track holds one zero value; left in, it would shift the values appended below out of
    // step with xs_.
    t.values_.clear();
    if (!is_changing(j)) {
        t.values_ = {read(j, where)};
        return t;
    }
    if (j.contains("from")) {
        check_fields(j, {"from", "to", "curve", "loop", "time"}, where);
        if (!j.contains("to")) fail(where, "a change with \"from\" needs \"to\"");
        t.mode_ = mode::over_span;
        t.values_ = {read(j["from"], where + ".from"), read(j["to"], where + ".to")};
        t.loop_ = j.value("loop", false);
        t.time_ = number_field(j, "time", 0, where);
        // Tests for the key rather than its value, so even "time": 0 is refused for frames.
        if (d == domain::frames && j.contains("time")) fail(where, "\"time\" is for sounds; sprites change over frames");
        if (d == domain::seconds && j.contains("loop")) fail(where, "\"loop\" is for sprite frames");
    } else if (j.contains("keys")) {
        check_fields(j, {"keys", "curve"}, where);
        t.mode_ = mode::keys;
        const json& keys = j["keys"];
        if (!keys.is_array() || keys.empty()) fail(where, "\"keys\" is a list of [position, value]");
        for (const auto& k : keys) {
            if (!k.is_array() || k.size() != 2 || !k[0].is_number()) fail(where, "a key is [position, value], found " + k.dump());
            double x = k[0].get<double>();
            // Equal positions are allowed and make a jump: with keys at 0, 1 and 1, the value
            // nears the second key's and becomes the third's at 1.
            if (!t.xs_.empty() && x < t.xs_.back()) fail(where, "keys must be in order");
            t.xs_.push_back(x);
            t.values_.push_back(read(k[1], where));
        }
    } else if (j.contains("each")) {
        check_fields(j, {"each"}, where);
        if (d != domain::frames) fail(where, "\"each\" gives one value per frame; sounds have no frames");
        t.mode_ = mode::each;
        if (!j["each"].is_array() || j["each"].empty()) fail(where, "\"each\" is a list of values, one per frame");
        for (const auto& v : j["each"]) t.values_.push_back(read(v, where));
    } else {
        check_fields(j, {"wave", "cycles", "phase", "curve"}, where);
        if (d != domain::frames) fail(where, "\"wave\" is for sprite frames; sounds use vibrato and tremolo");
        t.mode_ = mode::wave;
        const json& w = j["wave"];
        if (!w.is_array() || w.size() != 2) fail(where, "\"wave\" is [low, high]");
        t.values_ = {read(w[0], where), read(w[1], where)};
        t.cycles_ = number_field(j, "cycles", 1, where);
        t.phase_ = number_field(j, "phase", 0, where);
    }
    std::string c = text_field(j, "curve", "linear", where);
    if (c == "linear") t.curve_ = curve::linear;
    else if (c == "smooth") t.curve_ = curve::smooth;
    else if (c == "exp") t.curve_ = curve::exp;
    else if (c == "step") t.curve_ = curve::step;
    else fail(where, "unknown curve '" + c + "' (linear, smooth, exp, step)");
    return t;
}

vec4 track::between(const vec4& a, const vec4& b, double u) const {
    // Holds the end values outside the range, for instance once a sound has passed its "time".
    u = std::clamp(u, 0.0, 1.0);
    vec4 out;
    for (std::size_t i = 0; i < 4; ++i) {
        switch (curve_) {
        case curve::linear: out[i] = a[i] + (b[i] - a[i]) * u; break;
        case curve::smooth: out[i] = a[i] + (b[i] - a[i]) * u * u * (3 - 2 * u); break;
        case curve::step: out[i] = u < 1 ? a[i] : b[i]; break;
        // Each component chooses for itself. From 440 to 880, halfway gives 440 * 2^0.5, about
        // 622, where linear would give 660.
        case curve::exp:
            // Geometric only between values of one sign; through zero it cannot be, so linear.
            out[i] = (a[i] > 0 && b[i] > 0) || (a[i] < 0 && b[i] < 0) ? a[i] * std::pow(b[i] / a[i], u)
                                                                       : a[i] + (b[i] - a[i]) * u;
            break;
        }
    }
    return out;
}

vec4 track::at(double x, double span) const {
    switch (mode_) {
    case mode::constant: return values_[0];
    case mode::over_span: {
        // Over 5 frames the divisor is 4, so frame 4 reaches the end value. Looping over 4 frames
        // from 0 to 360 gives 0, 90, 180, 270. A single frame without loop has length 0 and stays
        // at the start value.
        double len = domain_ == domain::seconds ? (time_ > 0 ? time_ : span) : (loop_ ? span : span - 1);
        return between(values_[0], values_[1], len > 0 ? x / len : 0);
    }
    case mode::keys: {
        if (x <= xs_.front()) return values_.front();
        // The first key beyond x ends the segment, so x lies at or after the key before it and the
        // divisor is above zero even when keys share a position.
        for (std::size_t i = 1; i < xs_.size(); ++i)
            if (x < xs_[i]) return between(values_[i - 1], values_[i], (x - xs_[i - 1]) / (xs_[i] - xs_[i - 1]));
        return values_.back();
    }
    case mode::each: {
        auto n = static_cast<long long>(values_.size());
        // The remainder keeps the sign of x: with 3 values, -1 stays -1 and the next line turns it
        // into 2.
        long long i = static_cast<long long>(std::floor(x)) % n;
        return values_[static_cast<std::size_t>(i < 0 ? i + n : i)];
    }
    case mode::wave: {
        double u = span > 0 ? x / span : 0;
        // The phase counts in whole turns. One cycle over 4 frames gives 0, 0.5, 1, 0.5, and a
        // phase of 0.5 starts at the high value. The curve then reshapes this fraction in between.
        double w = 0.5 - 0.5 * std::cos(2 * rt::pi * (cycles_ * u + phase_));
        return between(values_[0], values_[1], w);
    }
    }
    return values_[0];
}

}  // namespace art
