/*
 * Turns a paint's JSON description into colours at points, in three stages. Parsing checks the
 * description and keeps colours, end points and radius as tracks over the frames; evaluating those
 * for one frame gives a plain snapshot with premultiplied stops; the snapshot is then asked for a
 * pixel at each position. Gradients and noise all come down to one number from 0 to 1, looked up
 * in the same list of ordered stops. The snapshot holds its own copies, so sampling never goes
 * back to the tracks.
 */
#include "art/paint.hpp"

#include <algorithm>
#include <cmath>

#include "art/shapes.hpp"

namespace art {

namespace {

// Hashes a grid corner and the seed to a repeatable number from 0 up to, but not including, 1. The
// top 53 bits are kept because that is what a double holds exactly; negative coordinates simply
// wrap in the unsigned cast.
double lattice(long long ix, long long iy, std::uint64_t seed) {
    std::uint64_t h = seed ^ (static_cast<std::uint64_t>(ix) * 0x9E3779B97F4A7C15ull) ^
                      (static_cast<std::uint64_t>(iy) * 0xC2B2AE3D27D4EB4Full);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return static_cast<double>(h >> 11) * (1.0 / 9007199254740992.0);
}

// Smooth value noise in 0..1: grain that stays the same for the same seed.
double value_noise(double x, double y, std::uint64_t seed) {
    double fx = std::floor(x), fy = std::floor(y);
    auto ix = static_cast<long long>(fx), iy = static_cast<long long>(fy);
    double u = x - fx, v = y - fy;
    // Easing flattens the slope at the cell borders; with plain linear weights the grid would show
    // as creases.
    u = u * u * (3 - 2 * u);
    v = v * v * (3 - 2 * v);
    double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * u) * (1 - v) + (c + (d - c) * u) * v;
}

pixel mix(const pixel& a, const pixel& b, float u) {
    return {a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u, a.a + (b.a - a.a) * u};
}

track colour_track(const json& j, const std::string& where) {
    return track::parse(j, parse_colour, domain::frames, where);
}

}  // namespace

// Needs at least one stop, and for noise a scale above 0 and one octave or more, or the divisions
// below break down.
pixel paint::on_frame::at(double x, double y) const {
    if (type == kind::solid) return stops[0].second;
    double t = 0;
    if (type == kind::linear) {
        double dx = x1 - x0, dy = y1 - y0;
        double len2 = dx * dx + dy * dy;
        // Projects the point onto the line between the ends: from (0, 0) to (10, 0), the point (5,
        // 3) gives 50 / 100 = 0.5. Ends that coincide give 0, so the first colour.
        t = len2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / len2 : 0;
    } else if (type == kind::radial) {
        t = radius > 0 ? length(x - x0, y - y0) / radius : 0;
    } else {
        double sum = 0, amp = 1, total = 0, f = 1 / scale;
        for (int o = 0; o < octaves; ++o) {
            // Each octave has its own seed, so the finer grain is not a shrunken copy of the
            // coarser one.
            sum += amp * value_noise(x * f, y * f, seed + static_cast<std::uint64_t>(o));
            total += amp;
            amp *= 0.5;
            f *= 2;
        }
        // Dividing by the summed amplitudes (1.5 for two octaves) brings the result back to 0..1.
        t = sum / total;
    }
    t = std::clamp(t, 0.0, 1.0);
    if (t <= stops.front().first) return stops.front().second;
    // With stops at 0, 0.5 and 1, t = 0.75 falls in the second span and mixes its colours half and
    // half. Two stops at one position make a hard edge.
    for (std::size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].first) {
            double span = stops[i].first - stops[i - 1].first;
            return mix(stops[i - 1].second, stops[i].second, static_cast<float>(span > 0 ? (t - stops[i - 1].first) / span : 1));
        }
    return stops.back().second;
}

paint paint::solid(const vec4& colour) {
    paint p;
    p.stops_.emplace_back(0, track(colour));
    return p;
}

paint paint::parse(const json& j, const std::string& where, std::uint64_t seed) {
    if (j.is_string() || track::is_changing(j)) {
        paint p;
        p.stops_.emplace_back(0, colour_track(j, where));
        return p;
    }
    if (!j.is_object()) fail(where, "a paint is a colour or an object with \"linear\", \"radial\" or \"noise\"");
    paint p;
    p.seed_ = seed;
    const json* colours = nullptr;
    if (j.contains("linear")) {
        check_fields(j, {"linear", "stops"}, where);
        const json& l = j["linear"];
        if (!l.is_array() || l.size() != 2) fail(where, "\"linear\" is [[x0, y0], [x1, y1]]: where the first and last stops lie");
        p.type_ = on_frame::kind::linear;
        p.p0_ = track::parse(l[0], parse_pair, domain::frames, where + ".linear");
        p.p1_ = track::parse(l[1], parse_pair, domain::frames, where + ".linear");
        colours = &array_field(j, "stops", where);
    } else if (j.contains("radial")) {
        check_fields(j, {"radial", "stops"}, where);
        const json& r = j["radial"];
        if (!r.is_array() || r.size() != 3) fail(where, "\"radial\" is [x, y, radius]");
        p.type_ = on_frame::kind::radial;
        p.p0_ = track(parse_pair(json::array({r[0], r[1]}), where + ".radial"));
        p.radius_ = track::parse(r[2], parse_number, domain::frames, where + ".radial");
        colours = &array_field(j, "stops", where);
    } else if (j.contains("noise")) {
        check_fields(j, {"noise", "scale", "octaves", "seed"}, where);
        p.type_ = on_frame::kind::noise;
        colours = &j["noise"];
        if (!colours->is_array()) fail(where, "\"noise\" is a list of colours, e.g. [\"#404040\", \"#606060\"]");
        p.scale_ = number_field(j, "scale", 4, where);
        if (p.scale_ <= 0) fail(where, "the noise's \"scale\" (its grain, in units) must be above 0");
        // Clamped before the cast, which then drops the fraction: 2.9 gives 2 octaves, 50 gives 6.
        p.octaves_ = static_cast<int>(std::clamp(number_field(j, "octaves", 2, where), 1.0, 6.0));
        // The paint's own seed is hashed together with the caller's, so either one changes the
        // grain.
        p.seed_ = hash_name(std::to_string(number_field(j, "seed", 0, where)), seed);
    } else {
        fail(where, "a paint object needs \"linear\", \"radial\" or \"noise\"");
    }
    // Two is also the least the even spacing below can work with, as it divides by the count less
    // one.
    if (colours->size() < 2) fail(where, "a gradient or noise needs two colours or more");
    for (std::size_t i = 0; i < colours->size(); ++i) {
        const json& s = (*colours)[i];
        std::string w = where + ".stops[" + std::to_string(i) + "]";
        if (s.is_array()) {
            if (s.size() != 2 || !s[0].is_number()) fail(w, "a stop is a colour or [position 0..1, colour]");
            p.stops_.emplace_back(s[0].get<double>(), colour_track(s[1], w));
        } else {
            // A bare colour takes its place from its index: three of them lie at 0, 0.5 and 1.
            // Mixed with placed stops it can fall out of order, as when the third of four (0.667)
            // follows one placed at 0.9.
            p.stops_.emplace_back(static_cast<double>(i) / static_cast<double>(colours->size() - 1), colour_track(s, w));
        }
        if (i > 0 && p.stops_[i].first < p.stops_[i - 1].first) fail(w, "stops must be in order");
    }
    return p;
}

// Reads the tracks whatever the kind; those the kind does not use are copied along and ignored.
paint::on_frame paint::at(int frame, int frames) const {
    on_frame f;
    f.type = type_;
    vec4 a = p0_.at(frame, frames), b = p1_.at(frame, frames);
    f.x0 = a[0];
    f.y0 = a[1];
    f.x1 = b[0];
    f.y1 = b[1];
    f.radius = radius_.number(frame, frames);
    f.scale = scale_;
    f.octaves = octaves_;
    f.seed = seed_;
    // Premultiplied here, so that mixing towards a clear stop does not drag in its hidden colour.
    for (const auto& [pos, colour] : stops_) f.stops.emplace_back(pos, premultiply(colour.at(frame, frames), 1));
    return f;
}

}  // namespace art
