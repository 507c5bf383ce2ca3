// Sprite recipes: shape layers drawn in order on a clear canvas, each with its paint, opacity,
// blend and transform, any of which may change over the frames. data/art/README.md is the
// authors' guide to this format.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "art/art.hpp"
#include "art/letters.hpp"
#include "art/paint.hpp"
#include "art/raster.hpp"
#include "art/shapes.hpp"
#include "art/values.hpp"

namespace art {

namespace {

// Turns a sprite's JSON recipe into one image per frame, in two passes. parse_layers and
// parse_layer first check the whole recipe against the tables in common_fields() and kinds(),
// keeping values that may change as tracks. draw_sprite then starts a clear canvas for each frame,
// and draw_layer reads the tracks at that frame, builds the shape afresh and has draw_shape lay it
// down pixel by pixel for every copy. The frame number and the recipe's units travel in frame_ctx.
// Layers must be drawn in list order, since outlines and shadows work on what the canvas already
// holds.
enum class ftype { number, pair, colour, paint, points, text, frames, layers, repeat };
// A field a recipe layer may hold, and the kind of value it takes.
struct layer_field {
    std::string_view name;
    ftype type;
};

// Hard shapes take fills and strokes; soft (particle) shapes only a fill; groups hold layers;
// outlines and shadows work on what is drawn before them.
enum class family { hard, soft, group, outline };

// A kind of layer ("rect", "glow", ...): its family and the fields of its own.
struct layer_kind {
    std::string_view name;
    family fam;
    std::vector<layer_field> own;
};

// The lists are built on the first call and live as long as the program. The outline family does
// not start from the placed fields, so rotate, scale, pivot, blend, repeat and mirror are not
// among the names parse_layer allows it.
const std::vector<layer_field>& common_fields(family f) {
    static const std::vector<layer_field> placed = {
        {"note", ftype::text},     {"opacity", ftype::number}, {"offset", ftype::pair}, {"rotate", ftype::number},
        {"scale", ftype::pair},    {"pivot", ftype::pair},     {"blend", ftype::text},  {"show", ftype::frames},
        {"repeat", ftype::repeat}, {"mirror", ftype::text}};
    static const std::vector<layer_field> hard = [] {
        auto v = placed;
        v.insert(v.end(), {{"fill", ftype::paint}, {"stroke", ftype::paint}, {"stroke_width", ftype::number}, {"feather", ftype::number}});
        return v;
    }();
    static const std::vector<layer_field> soft = [] {
        auto v = placed;
        v.push_back({"fill", ftype::paint});
        return v;
    }();
    static const std::vector<layer_field> group = [] {
        auto v = placed;
        v.push_back({"layers", ftype::layers});
        return v;
    }();
    static const std::vector<layer_field> outline = {{"note", ftype::text},   {"colour", ftype::colour}, {"width", ftype::number},
                                                    {"offset", ftype::pair}, {"feather", ftype::number}, {"opacity", ftype::number},
                                                    {"show", ftype::frames}};
    switch (f) {
    case family::hard: return hard;
    case family::soft: return soft;
    case family::group: return group;
    case family::outline: return outline;
    }
    return placed;
}

// Each layer keeps a pointer into this table, so it must stay constant once built. A field's type
// picks its parser, and one name may differ by kind: "radius" is a number for a circle but a pair
// for an ellipse, a ring or a star. A kind added here also needs its branch in build_shape, which
// matches on the same names.
const std::vector<layer_kind>& kinds() {
    const layer_field centre{"center", ftype::pair}, radius{"radius", ftype::number}, angle{"angle", ftype::number};
    const layer_field thickness{"thickness", ftype::number}, rays{"rays", ftype::number};
    static const std::vector<layer_kind> k = {
        {"rect", family::hard, {{"at", ftype::pair}, centre, {"size", ftype::pair}, radius}},
        {"square", family::hard, {centre, radius}},
        {"circle", family::hard, {centre, radius}},
        {"disk", family::hard, {centre, radius}},
        {"ellipse", family::hard, {centre, {"radius", ftype::pair}}},
        {"ring", family::hard, {centre, {"radius", ftype::pair}, {"width", ftype::number}}},
        {"arc", family::hard, {centre, radius, {"width", ftype::number}, {"start", ftype::number}, {"sweep", ftype::number}, {"caps", ftype::text}}},
        {"polygon", family::hard, {{"points", ftype::points}}},
        {"line", family::hard, {{"points", ftype::points}, {"width", ftype::number}, {"caps", ftype::text}}},
        {"ngon", family::hard, {centre, radius, {"sides", ftype::number}, angle}},
        {"star", family::hard, {centre, {"radius", ftype::pair}, {"tips", ftype::number}, angle}},
        {"text", family::hard, {{"text", ftype::text}, {"at", ftype::pair}, {"size", ftype::number}, {"width", ftype::number},
                                {"align", ftype::text}, {"spacing", ftype::number}, {"slant", ftype::number}}},
        {"glow", family::soft, {centre, radius, {"falloff", ftype::number}}},
        {"sphere", family::soft, {centre, radius, {"hardness", ftype::number}}},
        {"spark", family::soft, {centre, radius, rays, thickness, angle}},
        {"smoke", family::soft, {centre, radius, {"puffs", ftype::number}, {"seed", ftype::number}}},
        {"streak", family::soft, {centre, radius, thickness, angle}},
        {"flare", family::soft, {centre, radius, rays, thickness, angle}},
        {"group", family::group, {}},
        {"outline", family::outline, {}},
        {"shadow", family::outline, {}},
    };
    return k;
}

std::string kind_names() {
    std::string s;
    for (const auto& k : kinds()) s += (s.empty() ? "" : ", ") + std::string(k.name);
    return s;
}

// One parsed layer, read but not changed while drawing, so the same object serves every frame. A
// field the recipe leaves out is simply absent from the maps; its default is picked at draw time,
// because many defaults depend on the recipe's units or on another field. std::less<> lets the
// maps be searched by string_view without making a string.
struct layer {
    const layer_kind* kind = nullptr;
    std::string where;
    std::uint64_t seed = 0;
    std::map<std::string, track, std::less<>> values;
    std::map<std::string, std::string, std::less<>> texts;
    std::optional<paint> fill, stroke;
    std::vector<point> points;
    std::vector<int> show;  // empty: every frame
    std::vector<layer> children;
    int repeat_count = 1;
    // Scale starts at 1 by 1, so a repeat that gives no scale keeps its copies at full size.
    track repeat_offset, repeat_rotate, repeat_scale{vec4{1, 1, 0, 0}};
    blend mode = blend::over;

    // Looks only among the tracks: text fields, paints, points and frames are kept elsewhere and
    // are not found here.
    bool has(std::string_view n) const { return values.find(n) != values.end(); }
    std::string text(std::string_view n, const std::string& fallback) const {
        auto it = texts.find(n);
        return it == texts.end() ? fallback : it->second;
    }
};

std::vector<layer> parse_layers(const json& list, const std::string& where, std::uint64_t seed, int frames);

std::vector<point> parse_points(const json& j, const std::string& where) {
    if (!j.is_array()) fail(where, "\"points\" is a list of [x, y]");
    std::vector<point> out;
    for (const auto& p : j) {
        vec4 v = parse_pair(p, where);
        // A value that gets through parse_pair without being an array is still refused, because a
        // point needs both coordinates spelled out.
        if (!p.is_array()) fail(where, "a point is [x, y], found " + p.dump());
        out.push_back({v[0], v[1]});
    }
    return out;
}

layer parse_layer(const json& j, const std::string& where, std::uint64_t seed, int frames) {
    if (!j.is_object()) fail(where, "a layer is an object with a \"kind\"");
    auto kit = j.find("kind");
    if (kit == j.end() || !kit->is_string()) fail(where, "a layer needs a \"kind\" (" + kind_names() + ")");
    std::string kname = kit->get<std::string>();
    layer L;
    L.seed = seed;
    for (const auto& k : kinds())
        if (k.name == kname) L.kind = &k;
    if (!L.kind) fail(where, "unknown layer kind '" + kname + "' (" + kind_names() + ")");
    L.where = where + " (" + kname + ")";

    // The fields shared by the family and those of the kind make one list, used twice: for the
    // names allowed and for choosing how each value is parsed. The two can't drift apart.
    std::vector<layer_field> fields = common_fields(L.kind->fam);
    fields.insert(fields.end(), L.kind->own.begin(), L.kind->own.end());
    std::vector<std::string_view> allowed{"kind"};
    for (const auto& f : fields) allowed.push_back(f.name);
    check_fields(j, allowed, L.where);

    // Walks the known fields rather than the JSON, so the order of keys in the recipe has no
    // effect.
    for (const auto& f : fields) {
        auto it = j.find(std::string(f.name));
        if (it == j.end()) continue;
        std::string w = L.where + "." + std::string(f.name);
        const json& v = *it;
        switch (f.type) {
        case ftype::number: L.values.emplace(std::string(f.name), track::parse(v, parse_number, domain::frames, w)); break;
        case ftype::pair: L.values.emplace(std::string(f.name), track::parse(v, parse_pair, domain::frames, w)); break;
        case ftype::colour: L.values.emplace(std::string(f.name), track::parse(v, parse_colour, domain::frames, w)); break;
        // The field's name goes into the seed, so a fill and a stroke on the same layer get
        // different seeds.
        case ftype::paint:
            (f.name == "fill" ? L.fill : L.stroke) = paint::parse(v, w, hash_name(f.name, seed));
            break;
        case ftype::points: L.points = parse_points(v, w); break;
        case ftype::text:
            if (!v.is_string()) fail(w, "must be a string");
            L.texts[std::string(f.name)] = v.get<std::string>();
            break;
        case ftype::frames:
            if (!v.is_array()) fail(w, "\"show\" lists the frames the layer is drawn on, e.g. [0, 2]");
            for (const auto& n : v) {
                // The range is tested as long long before the value is narrowed to int; otherwise
                // 4294967296 could wrap round to frame 0 and pass.
                if (!n.is_number_integer() || n.get<long long>() < 0 || n.get<long long>() >= frames)
                    fail(w, n.dump() + " is not a frame of this sprite (0 to " + std::to_string(frames - 1) + ")");
                L.show.push_back(n.get<int>());
            }
            break;
        case ftype::layers:
            if (!v.is_array()) fail(w, "\"layers\" is a list of layers");
            L.children = parse_layers(v, L.where, seed, frames);
            break;
        case ftype::repeat:
            check_fields(v, {"count", "offset", "rotate", "scale"}, w);
            // The count is a plain number from 1 to 256, the same on all frames, while the offset,
            // turn and scale between copies are tracks and may move.
            L.repeat_count = count_field(v, "count", 1, 1, 256, w);
            if (v.contains("offset")) L.repeat_offset = track::parse(v["offset"], parse_pair, domain::frames, w + ".offset");
            if (v.contains("rotate")) L.repeat_rotate = track::parse(v["rotate"], parse_number, domain::frames, w + ".rotate");
            if (v.contains("scale")) L.repeat_scale = track::parse(v["scale"], parse_pair, domain::frames, w + ".scale");
            break;
        }
    }

    // These checks run for every kind: a field that is absent falls back to a valid word and
    // passes. Settling them here means the drawing code can compare the words without handling
    // unknown ones.
    L.mode = parse_blend(L.text("blend", "over"), L.where);
    std::string mirror = L.text("mirror", "none");
    if (mirror != "none" && mirror != "x" && mirror != "y" && mirror != "xy")
        fail(L.where, "\"mirror\" is \"x\" (left-right), \"y\" (top-bottom) or \"xy\"");
    std::string caps = L.text("caps", "round");
    if (caps != "round" && caps != "butt" && caps != "square") fail(L.where, "\"caps\" is round, butt or square");
    // Points do not change over the frames, so their number is checked once here and build_shape
    // hands them on without looking again.
    if (kname == "polygon" && L.points.size() < 3) fail(L.where, "a polygon needs three points or more");
    if (kname == "line" && L.points.size() < 2) fail(L.where, "a line needs two points or more");
    if (kname == "group" && !j.contains("layers")) fail(L.where, "a group needs \"layers\"");
    if (kname == "text" && !j.contains("text")) fail(L.where, "a text needs \"text\"");
    std::string align = L.text("align", "center");
    if (align != "left" && align != "center" && align != "right") fail(L.where, "\"align\" is left, center or right");
    // A shape given neither paint is drawn white: particle shapes are white so that the
    // particle's own colour tints them.
    if ((L.kind->fam == family::hard || L.kind->fam == family::soft) && !L.fill && !L.stroke)
        L.fill = paint::solid({1, 1, 1, 1});
    return L;
}

std::vector<layer> parse_layers(const json& list, const std::string& where, std::uint64_t seed, int frames) {
    std::vector<layer> out;
    // A layer's seed comes from its place in the list and its parent's seed: the third layer
    // hashes "2" with the seed above it. Inserting or moving a layer therefore changes the random
    // look of those whose index shifts, while editing a layer in place leaves its neighbours
    // alone.
    for (std::size_t i = 0; i < list.size(); ++i)
        out.push_back(parse_layer(list[i], where + ": layers[" + std::to_string(i) + "]", hash_name(std::to_string(i), seed), frames));
    return out;
}

// ---------------------------------------------------------------- drawing

struct frame_ctx {
    int frame, frames;
    double uw, uh;  // the recipe's units
};

double num(const layer& L, std::string_view n, const frame_ctx& f, double fallback) {
    auto it = L.values.find(n);
    return it == L.values.end() ? fallback : it->second.number(f.frame, f.frames);
}

vec4 pair_of(const layer& L, std::string_view n, const frame_ctx& f, vec4 fallback) {
    auto it = L.values.find(n);
    return it == L.values.end() ? fallback : it->second.at(f.frame, f.frames);
}

point pt(const layer& L, std::string_view n, const frame_ctx& f, point fallback) {
    vec4 v = pair_of(L, n, f, {fallback.x, fallback.y, 0, 0});
    return {v[0], v[1]};
}

// A count of corners, tips, rays or puffs on this frame, its whole part taken.
int count_of(const layer& L, std::string_view n, const frame_ctx& f, int fallback, int lo, int hi) {
    const double v = num(L, n, f, fallback);
    // Written as a negated test so that NaN fails too, and made before the cast, which is
    // undefined for values an int can't hold. The upper bound leaves room for a fraction: with
    // limits 3 to 1024, 5.9 gives 5 and 1024.7 gives 1024, but 2.9 is refused.
    if (!(v >= lo && v < hi + 1.0))
        fail(L.where, "\"" + std::string(n) + "\" is " + std::to_string(lo) + " to " + std::to_string(hi) + ", not " +
                          json(v).dump() + " (frame " + std::to_string(f.frame) + ")");
    return static_cast<int>(v);
}

double positive(const layer& L, std::string_view n, const frame_ctx& f, double fallback) {
    double v = num(L, n, f, fallback);
    // The negated comparison also turns away NaN, which "v <= 0" would let through.
    if (!(v > 0)) fail(L.where, "'" + std::string(n) + "' must be above 0 (frame " + std::to_string(f.frame) + ")");
    return v;
}

// More corners, tips, rays or puffs than a picture of a few hundred pixels could show.
constexpr int max_corners = 1024;

// Makes the shape for one frame in the recipe's units, before any transform. Defaults are chosen
// so that a layer with few fields still fits the canvas. draw_layer deals with groups and outlines
// itself, so only hard and soft kinds come here.
std::unique_ptr<shape> build_shape(const layer& L, const frame_ctx& f) {
    const std::string_view k = L.kind->name;
    const point mid{f.uw / 2, f.uh / 2};
    // The radius of the largest circle that fits about the middle: units of 64 by 32 give 16.
    const double fit = std::min(f.uw, f.uh) / 2;
    const point c = pt(L, "center", f, mid);
    if (k == "rect") {
        vec4 size = pair_of(L, "size", f, {f.uw, f.uh, 0, 0});
        point centre = c;
        // "at" wins over "center" and names a corner: at (4, 4) with size (10, 6) the centre is
        // (9, 7). A negative size reaches the other way from that corner, so a width of -10 from x
        // = 4 covers -6 to 4; the half sizes are made positive below.
        if (L.has("at")) {
            point at = pt(L, "at", f, {0, 0});
            centre = {at.x + size[0] / 2, at.y + size[1] / 2};
        }
        return make_rect(centre, std::fabs(size[0]) / 2, std::fabs(size[1]) / 2, num(L, "radius", f, 0));
    }
    if (k == "square") {
        double r = positive(L, "radius", f, fit);
        return make_rect(c, r, r, 0);
    }
    if (k == "circle" || k == "disk") {
        double r = positive(L, "radius", f, fit);
        return make_ellipse(c, r, r);
    }
    if (k == "ellipse") {
        vec4 r = pair_of(L, "radius", f, {fit, fit, 0, 0});
        if (!(r[0] > 0 && r[1] > 0)) fail(L.where, "both radii must be above 0");
        return make_ellipse(c, r[0], r[1]);
    }
    if (k == "ring" || k == "arc") {
        // The width is read first because the default radius depends on it. Taking off half the
        // width keeps the band's outer edge at fit: with fit 16 the width is 3.2, the radius 14.4
        // and the outer edge 16. A width of twice fit or more leaves no room for that default, so
        // the radius must then be given.
        double w = positive(L, "width", f, fit * 0.2);
        if (k == "arc")
            return make_arc(c, positive(L, "radius", f, fit - w / 2), w, num(L, "start", f, 0), num(L, "sweep", f, 90),
                            L.text("caps", "round") == "round");
        vec4 r = pair_of(L, "radius", f, {fit - w / 2, fit - w / 2, 0, 0});
        if (!(r[0] > 0 && r[1] > 0)) fail(L.where, "both radii must be above 0");
        return make_band(make_ellipse(c, r[0], r[1]), w);
    }
    if (k == "polygon") return make_polygon(L.points);
    if (k == "line") {
        // This string hides the enum of the same name, but caps::round below still finds the enum,
        // since a name before :: is looked up only among types and namespaces.
        std::string caps = L.text("caps", "round");
        return make_polyline(L.points, positive(L, "width", f, 1),
                             caps == "round" ? caps::round : caps == "butt" ? caps::butt : caps::square);
    }
    if (k == "ngon") {
        const int sides = count_of(L, "sides", f, 6, 3, max_corners);
        return make_polygon(ngon_points(c, positive(L, "radius", f, fit), sides, num(L, "angle", f, 90)));
    }
    if (k == "star") {
        vec4 r = pair_of(L, "radius", f, {fit, fit * 0.45, 0, 0});
        const int tips = count_of(L, "tips", f, 5, 2, max_corners);
        if (!(r[0] > 0 && r[1] > 0)) fail(L.where, "\"radius\" is [outer, inner], both above 0");
        return make_polygon(star_points(c, r[0], r[1], tips, num(L, "angle", f, 90)));
    }
    if (k == "text") {
        const double size = positive(L, "size", f, f.uh * 0.5);
        const point at = pt(L, "at", f, mid);
        const std::string align = L.text("align", "center");
        std::vector<letter> letters;
        try {
            letters = letter_strokes(L.text("text", ""), at.x, at.y, size,
                                     align == "left" ? text_align::left : align == "right" ? text_align::right : text_align::center,
                                     num(L, "spacing", f, 0), num(L, "slant", f, 0));
        } catch (const std::invalid_argument& e) {
            // Reported again through fail so that the message names the layer the text belongs to.
            fail(L.where, e.what());
        }
        const double width = positive(L, "width", f, size * 0.16);
        // Each letter is a union of its strokes and the text a union of its letters. As one shape,
        // a pixel where strokes cross is covered once, so a half-clear fill does not build up
        // there.
        std::vector<std::unique_ptr<shape>> parts;
        for (auto& l : letters) {
            std::vector<std::unique_ptr<shape>> lines;
            for (auto& st : l) lines.push_back(make_polyline(std::move(st), width, caps::round));
            parts.push_back(make_union(std::move(lines)));
        }
        if (parts.empty()) fail(L.where, "the text has no letters");
        return make_union(std::move(parts));
    }
    // Read only after the hard kinds have returned, because some of those hold a pair under
    // "radius". All the soft kinds take a single number.
    const double r = positive(L, "radius", f, fit);
    if (k == "glow") return make_glow(c, r, positive(L, "falloff", f, 2));
    if (k == "sphere") return make_sphere(c, r, num(L, "hardness", f, 0.5));
    if (k == "spark")
        return make_spark(c, r, count_of(L, "rays", f, 4, 0, max_corners), positive(L, "thickness", f, r * 0.15), num(L, "angle", f, 0));
    // The seed is rounded to a whole number, so a moving one changes the puffs in jumps: 0.4
    // counts as 0 and 0.5 as 1. Mixing in the layer's own seed keeps two smoke layers with the
    // same number from sharing one.
    if (k == "smoke")
        return make_smoke(c, r, count_of(L, "puffs", f, 6, 0, max_corners),
                          hash_name(std::to_string(std::lround(num(L, "seed", f, 0))), L.seed));
    if (k == "streak") return make_streak(c, r, positive(L, "thickness", f, r * 0.2), num(L, "angle", f, 0));
    if (k == "flare")
        return make_flare(c, r, count_of(L, "rays", f, 2, 0, max_corners), positive(L, "thickness", f, r * 0.05), num(L, "angle", f, 0));
    fail(L.where, "cannot be drawn");
}

// Reads from right to left: the pivot is carried to the origin, m is applied, and the pivot is
// carried back, so the pivot itself stays put. Doubling about (10, 10) takes (12, 10) to (14, 10).
rt::affine about(point pv, const rt::affine& m) {
    return rt::affine::translate(pv.x, pv.y) * m * rt::affine::translate(-pv.x, -pv.y);
}

// The layer's own placement on this frame: moved by its offset, turned and scaled about its pivot.
rt::affine own_transform(const layer& L, const frame_ctx& f, point pivot) {
    point off = pt(L, "offset", f, {0, 0});
    vec4 s = pair_of(L, "scale", f, {1, 1, 0, 0});
    return rt::affine::translate(off.x, off.y) *
           about(pivot, rt::affine::rotate(num(L, "rotate", f, 0)) * rt::affine::scale(s[0], s[1]));
}

// Every copy the layer draws: its mirror images, each repeated.
std::vector<rt::affine> copies(const layer& L, const frame_ctx& f, point pivot) {
    // The plain image comes first, so its copies are laid down beneath the mirrored ones.
    std::vector<rt::affine> mirrors{rt::affine{}};
    std::string m = L.text("mirror", "none");
    if (m == "x" || m == "xy") mirrors.push_back(about(pivot, rt::affine::scale(-1, 1)));
    if (m == "y" || m == "xy") mirrors.push_back(about(pivot, rt::affine::scale(1, -1)));
    // "xy" also needs the image flipped both ways, which fills the fourth quarter.
    if (m == "xy") mirrors.push_back(about(pivot, rt::affine::scale(-1, -1)));
    vec4 off = L.repeat_offset.at(f.frame, f.frames), sc = L.repeat_scale.at(f.frame, f.frames);
    rt::affine step = rt::affine::translate(off[0], off[1]) *
                      about(pivot, rt::affine::rotate(L.repeat_rotate.number(f.frame, f.frames)) * rt::affine::scale(sc[0], sc[1]));
    std::vector<rt::affine> out;
    for (const rt::affine& mir : mirrors) {
        // Copy i is the step applied i times, starting with the unmoved copy. An offset of 10 puts
        // three copies at 0, 10 and 20; with a scale of 0.5 about the origin as well, that point
        // lands at 0, 10 and 15. The mirror is applied after the step, so a left-right mirror
        // sends its own row the opposite way.
        rt::affine k{};
        for (int i = 0; i < L.repeat_count; ++i) {
            out.push_back(mir * k);
            k = step * k;
        }
    }
    return out;
}

// A layer's look settled for one frame, shared by all its copies. An empty fill or stroke is not
// drawn. Width and feather are in the layer's units; draw_shape turns them into pixels.
struct style {
    std::optional<paint::on_frame> fill, stroke;
    double stroke_width = 1, feather = 0, opacity = 1;
    blend mode = blend::over;
};

double ramp(double d, double feather) {
    if (feather <= 0) return std::clamp(0.5 - d, 0.0, 1.0);
    double u = std::clamp((0.5 - d) / (1 + feather), 0.0, 1.0);
    return u * u * (3 - 2 * u);
}

void draw_shape(raster& dst, const shape& s, const rt::affine& xf, const style& st) {
    double det = xf.a * xf.d - xf.b * xf.c;
    // A transform that flattens the shape has no inverse to map pixels back with. A layer whose
    // scale passes through 0 simply draws nothing on that frame.
    if (std::fabs(det) < 1e-12) return;
    // The absolute value is needed because mirror images have a negative determinant. Under uneven
    // scaling this is one mean factor for all directions: a scale of (4, 1) gives 2, used for
    // widths and distances alike.
    const double k = std::sqrt(std::fabs(det));  // local units to pixels
    const rt::affine inv = inverse(xf);
    // Only half of a stroke lies outside the edge, so half its width is enough to widen the box.
    const double grow = (st.stroke ? st.stroke_width / 2 : 0) + st.feather;
    const rt::box b = s.bounds();
    const rt::box on = transformed(xf, {b.left - grow, b.top - grow, b.right + grow, b.bottom + grow});
    // The spare pixel and a half makes room for the antialiased edge and the rounding. Clamping to
    // the canvas keeps the pixel accesses in range, and a shape wholly outside leaves an empty
    // range, so the loops do not run.
    int ix0 = std::max(0, static_cast<int>(std::floor(on.left - 1.5))), iy0 = std::max(0, static_cast<int>(std::floor(on.top - 1.5)));
    int ix1 = std::min(dst.w() - 1, static_cast<int>(std::ceil(on.right + 1.5)));
    int iy1 = std::min(dst.h() - 1, static_cast<int>(std::ceil(on.bottom + 1.5)));
    const double feather_px = st.feather * k, stroke_px = (st.stroke ? st.stroke_width : 0) * k;
    // In local units, since the shape is asked in them. It must exceed every distance at which
    // ramp still changes: half a pixel plus the feather for the fill, half the stroke plus half a
    // pixel for the stroke. With k 2 and a stroke of 8 pixels it is (2 + 4) / 2 = 3 units. A wider
    // ramp would need a longer reach.
    const double reach = (2 + feather_px + stroke_px / 2) / k;  // beyond it a pixel is wholly in or out
    const auto opacity = static_cast<float>(st.opacity);
    // Cover and opacity scale colour and alpha alike: a half-covered pixel at opacity 0.5 lays
    // down a quarter of each.
    auto lay = [&](pixel& d, pixel c, double cover) {
        auto m = static_cast<float>(cover) * opacity;
        composite(d, {c.r * m, c.g * m, c.b * m, c.a * m}, st.mode);
    };
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            double lx, ly;
            // Samples at the pixel's centre. Paint is looked up at the same local point as the
            // shape, so a gradient turns and scales with its layer.
            inv.apply(x + 0.5, y + 0.5, lx, ly);
            pixel& d = dst.at(x, y);
            if (s.soft()) {
                double a = s.alpha(lx, ly);
                // The fill needs no test here: soft kinds accept no stroke, so parse_layer gives
                // them white whenever the recipe names no fill.
                if (a > 0) lay(d, st.fill->at(lx, ly), a);
                continue;
            }
            double dist = s.distance_within(lx, ly, reach) * k;
            if (st.fill) {
                double cover = ramp(dist, feather_px);
                if (cover > 0) lay(d, st.fill->at(lx, ly), cover);
            }
            if (st.stroke) {
                // The distance to the stroke's band is the distance to the edge less half the
                // width, on either side. For a stroke of 4 pixels, a pixel 1.5 from the edge is
                // fully covered and one at 2 is half covered. It goes over the fill and takes no
                // feather, so it stays crisp on a feathered shape.
                double cover = ramp(std::fabs(dist) - stroke_px / 2, 0);
                if (cover > 0) lay(d, st.stroke->at(lx, ly), cover);
            }
        }
}

void draw_layer(raster& dst, const layer& L, const rt::affine& parent, const frame_ctx& f) {
    if (!L.show.empty() && std::find(L.show.begin(), L.show.end(), f.frame) == L.show.end()) return;
    const double opacity = std::clamp(num(L, "opacity", f, 1), 0.0, 1.0);
    // Handled before any placement is worked out: the parent's transform is not used, and width,
    // offset and feather are passed on without scaling by the recipe's units.
    if (L.kind->fam == family::outline) {
        bool shadow = L.kind->name == "shadow";
        vec4 colour = L.has("colour") ? L.values.find("colour")->second.at(f.frame, f.frames) : vec4{0, 0, 0, 1};
        point off = pt(L, "offset", f, shadow ? point{1.5, 2.5} : point{0, 0});
        // A shadow reads its opacity again because its default is 0.45, while the value above
        // defaults to 1.
        dst.outline(colour, std::max(0.0, num(L, "width", f, shadow ? 0.5 : 1)), off.x, off.y,
                    std::max(0.0, num(L, "feather", f, shadow ? 2.5 : 0)), shadow ? num(L, "opacity", f, 0.45) : opacity);
        return;
    }
    const point pivot = pt(L, "pivot", f, {f.uw / 2, f.uh / 2});
    // Copies are applied first, then the layer's own placement, then the parent's. Turning a
    // repeated layer therefore turns the whole row, not each copy in its place.
    const rt::affine placed = parent * own_transform(L, f, pivot);
    const std::vector<rt::affine> all = copies(L, f, pivot);
    if (L.kind->fam == family::group) {
        // A group is drawn apart, then laid down whole: its opacity and blend act on the
        // finished group, and outlines inside it outline only the group.
        raster part(dst.w(), dst.h());
        for (const rt::affine& c : all)
            for (const layer& child : L.children) draw_layer(part, child, placed * c, f);
        dst.composite_from(part, opacity, L.mode);
        return;
    }
    std::unique_ptr<shape> s = build_shape(L, f);
    style st;
    if (L.fill) st.fill = L.fill->at(f.frame, f.frames);
    if (L.stroke) st.stroke = L.stroke->at(f.frame, f.frames);
    st.stroke_width = std::max(0.0, num(L, "stroke_width", f, 1));
    st.feather = std::max(0.0, num(L, "feather", f, 0));
    st.opacity = opacity;
    st.mode = L.mode;
    // One shape serves all the copies, but each is composited by itself, so half-clear copies
    // build up where they overlap. Putting the layer in a group with the opacity on the group
    // avoids that.
    for (const rt::affine& c : all) draw_shape(dst, *s, placed * c, st);
}

// Alpha is the top byte of each pixel, so colour bits under zero alpha still count as nothing
// drawn.
bool blank(const image& im) {
    return std::none_of(im.rgba.begin(), im.rgba.end(), [](std::uint32_t p) { return (p >> 24) != 0; });
}

std::vector<image> draw_sprite(const rt::sprite_info& s, const std::string& where) {
    if (!s.recipe) fail(where, "has no recipe");
    const json& r = *s.recipe;
    check_fields(r, {"layers", "outline", "shadow", "units", "blank", "note"}, where);
    if (s.width <= 0 || s.height <= 0 || s.frames < 1) fail(where, "has no size or no frames");
    std::uint64_t seed = hash_name(s.name);
    std::vector<layer> layers = parse_layers(array_field(r, "layers", where), where, seed, s.frames);
    // The whole-sprite outline and shadow come last, so they go around everything.
    auto finishing = [&](const char* kind) {
        // The field may be an object of layer fields, a string that stands for the colour, or true
        // for the defaults; false or no field adds nothing. The object is copied because the kind
        // has to be written into it before it goes through parse_layer like any other layer.
        auto it = r.find(kind);
        if (it == r.end() || (it->is_boolean() && !it->get<bool>())) return;
        json l = it->is_object() ? *it : json::object();
        if (it->is_string()) l["colour"] = *it;
        l["kind"] = kind;
        layers.push_back(parse_layer(l, where + ": " + kind, seed, s.frames));
    };
    // The outline goes first, so the shadow is made from the sprite with its outline already on.
    finishing("outline");
    finishing("shadow");

    // Without "units" one unit is one pixel.
    frame_ctx f{0, s.frames, static_cast<double>(s.width), static_cast<double>(s.height)};
    if (r.contains("units")) {
        vec4 u = parse_pair(r["units"], where + ": units");
        if (!(u[0] > 0 && u[1] > 0)) fail(where, "\"units\" is [width, height], both above 0");
        f.uw = u[0];
        f.uh = u[1];
    }
    // Stretches the units over the canvas on each axis by itself: units of 32 by 32 on 128 by 64
    // pixels scale by 4 across and 2 down. The size and unit checks above keep both factors finite
    // and above 0.
    const rt::affine base = rt::affine::scale(s.width / f.uw, s.height / f.uh);
    if (r.contains("blank") && !r["blank"].is_boolean()) fail(where, "\"blank\" is true or false");
    const bool may_be_blank = r.value("blank", false);
    std::vector<image> out;
    out.reserve(static_cast<std::size_t>(s.frames));
    for (f.frame = 0; f.frame < s.frames; ++f.frame) {
        raster canvas(s.width, s.height);
        for (const layer& L : layers) draw_layer(canvas, L, base, f);
        out.push_back(canvas.to_image());
        // Tested on the finished image, after the outline and shadow, and frame by frame, so one
        // empty frame in an animation is enough to fail the sprite.
        if (!may_be_blank && blank(out.back()))
            fail(where, "frame " + std::to_string(f.frame) + " draws nothing (mark the recipe \"blank\": true if that is meant)");
    }
    return out;
}

}  // namespace

// The name is put into the text passed down to every check, so a failure deep in a layer still
// says which sprite it came from.
std::vector<image> make_sprite(const rt::sprite_info& s) {
    const std::string where = "sprite '" + s.name + "'";
    return guarded(where, [&] { return draw_sprite(s, where); });
}

}  // namespace art
