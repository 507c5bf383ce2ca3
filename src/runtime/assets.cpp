/*
 * Fills the catalogue of sprites, sounds, fonts, skeletons and paths from JSON manifests and
 * answers lookups by name. Each kind has a list and a map from name to id, and an id is the item's
 * position in its list. Loading empties the catalogue, then checks each entry and hands it to the
 * matching add method, which sets the id. The first bad entry stops the load with an exception
 * naming the file. Typed references declared elsewhere hold only a name at first and look up their
 * id in the global catalogue on first use, so it must be loaded by then.
 */
#include "runtime/assets.hpp"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "runtime/skeleton.hpp"
#include "runtime/utf8.hpp"

namespace rt {

namespace {
// Being marked noreturn lets read_json end in a catch block without returning a value.
[[noreturn]] void fail(const std::filesystem::path& file, const std::string& what) {
    throw std::runtime_error(file.string() + ": " + what);
}

// A missing folder gives an empty list, so a kind without manifests is no error. Subfolders are
// not searched.
std::vector<std::filesystem::path> json_files(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".json") out.push_back(e.path());
    // Directory order is unspecified; sorting makes the load order, and with it the ids, the same
    // on every system.
    std::sort(out.begin(), out.end());
    return out;
}

nlohmann::json read_json(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) fail(file, "cannot be read");
    try {
        nlohmann::json j = nlohmann::json::parse(in);
        // This throws a runtime_error, which the JSON handler below does not catch, so the message
        // gets no "bad JSON" in front.
        if (!j.is_object()) fail(file, "a manifest is a JSON object of named entries");
        return j;
    } catch (const nlohmann::json::exception& e) {
        fail(file, std::string("bad JSON: ") + e.what());
    }
}

// "shows": {"²": "∞"}, one character for one character.
std::map<std::uint32_t, std::uint32_t> swapped_characters(const std::filesystem::path& file, const std::string& font,
                                                          const nlohmann::json& j) {
    if (!j.is_object()) fail(file, "font '" + font + "': \"shows\" pairs a character with the one drawn for it");
    std::map<std::uint32_t, std::uint32_t> out;
    for (auto& [from, to] : j.items()) {
        const std::vector<std::uint32_t> a = code_points(from);
        // A value that is not a string becomes an empty list and fails the length test below.
        // Lengths count code points, so "²" is one although it takes two bytes, while a letter
        // with a separate combining accent is two and is refused.
        const std::vector<std::uint32_t> b = to.is_string() ? code_points(to.get<std::string>()) : std::vector<std::uint32_t>{};
        if (a.size() != 1 || b.size() != 1)
            fail(file, "font '" + font + "': \"shows\" \"" + from + "\" needs one character on each side");
        out[a[0]] = b[0];
    }
    return out;
}

// Larger than any screen could show: a slip.
constexpr double max_font_size = 1000;

// Both ends are included. Fractions are refused, even 2.0, and so are strings. Comparing as long
// long before anything is narrowed to int means 4294967297 is refused rather than wrapping to 1.
bool whole_between(const nlohmann::json& j, long long lo, long long hi) {
    return j.is_number_integer() && j.get<long long>() >= lo && j.get<long long>() <= hi;
}

// A local static is built on first call, so the folder can be set or read even while other globals
// are still being initialised.
std::filesystem::path& data_dir_storage() {
    static std::filesystem::path p;
    return p;
}
}  // namespace

// The one catalogue that name lookups, typed references and actors share, built on first call.
assets& assets::global() {
    static assets a;
    return a;
}

const std::filesystem::path& assets::data_dir() { return data_dir_storage(); }
void assets::set_data_dir(std::filesystem::path dir) { data_dir_storage() = std::move(dir); }

// Ids start again from 0 afterwards, so an id taken earlier says nothing about the new contents.
void assets::clear() { *this = assets(); }

// Each kind's block follows one pattern: claim the name, read and check the fields, add the item.
// An exception leaves the entries added before it in place.
void assets::load(const std::filesystem::path& dir) {
    clear();
    // Two manifests making the same name would have the later one replace the first without a
    // word, and whatever drew the first would quietly change its picture or sound.
    std::map<std::string, std::filesystem::path> made_in;
    // The kind is part of the key, so a sprite and a sound may share a name but two sprites may
    // not. On a clash emplace keeps the first file, which the message then names.
    auto claim = [&made_in](const std::filesystem::path& file, const char* kind, const std::string& name) {
        auto [it, fresh] = made_in.emplace(std::string(kind) + " " + name, file);
        if (!fresh)
            fail(file, std::string(kind) + " '" + name + "' is made in " + it->second.filename().string() +
                           " already: give one of them another name");
    };
    for (const auto& file : json_files(dir / "art" / "sprites")) {
        nlohmann::json j = read_json(file);
        for (auto& [name, e] : j.items()) {
            claim(file, "sprite", name);
            try {
                sprite_info s;
                s.name = name;
                const std::string what = "sprite '" + name + "': ";
                // Fields read with `at` are required, and a missing one throws. Those read with
                // `value` have a default, but still throw when the type is wrong.
                const nlohmann::json& size = e.at("size");
                // The array and its length are tested first, so the two elements are read only
                // when they exist.
                if (!size.is_array() || size.size() != 2 || !whole_between(size[0], 1, sprite_info::max_side) ||
                    !whole_between(size[1], 1, sprite_info::max_side))
                    fail(file, what + "\"size\" is [width, height], whole numbers of pixels from 1 to " +
                                   std::to_string(sprite_info::max_side) + ", not " + size.dump());
                s.width = size[0].get<int>();
                s.height = size[1].get<int>();
                // Fetched as JSON rather than as an int, because the conversion would quietly cut
                // 2.5 down to 2 before the check could see it.
                const nlohmann::json frames = e.value("frames", nlohmann::json(1));
                if (!whole_between(frames, 1, sprite_info::max_frames))
                    fail(file, what + "\"frames\" is a whole number from 1 to " + std::to_string(sprite_info::max_frames) +
                                   ", not " + frames.dump());
                s.frames = frames.get<int>();
                // The cast widens the whole product: 4096 * 4096 * 200 is 3355443200, more than a
                // 32-bit int holds. Each factor can be within its own limit while the total is too
                // large.
                if (static_cast<long long>(s.width) * s.height * s.frames > sprite_info::max_pixels)
                    fail(file, what + "its " + std::to_string(s.frames) + " frames of " + std::to_string(s.width) + " x " +
                                   std::to_string(s.height) + " pixels are more than " +
                                   std::to_string(sprite_info::max_pixels) + " pixels in all");
                if (e.contains("origin")) {
                    // The centre may fall on half a pixel, as 7.5 for a width of 15. Any other
                    // string fails in the `at` call below and is reported as a JSON error.
                    if (e["origin"].is_string() && e["origin"] == "center") {
                        s.origin_x = s.width / 2.0;
                        s.origin_y = s.height / 2.0;
                    } else {
                        s.origin_x = e["origin"].at(0).get<double>();
                        s.origin_y = e["origin"].at(1).get<double>();
                    }
                }
                // Without a "bbox" entry the whole picture collides. The four numbers of an entry
                // are left, top, right and bottom, in pixels from the picture's top-left corner
                // and not from its origin.
                s.bbox = box{0, 0, static_cast<double>(s.width), static_cast<double>(s.height)};
                if (e.contains("bbox")) {
                    if (e["bbox"].is_string() && e["bbox"] == "none") {
                        s.bbox = box{};
                    } else if (e["bbox"].is_array()) {
                        s.bbox = box{e["bbox"].at(0).get<double>(), e["bbox"].at(1).get<double>(),
                                     e["bbox"].at(2).get<double>(), e["bbox"].at(3).get<double>()};
                    }
                }
                s.speed = e.value("speed", 1.0);
                // The recipe is kept as plain JSON and not checked here. Copies of the sprite's
                // record share it through the pointer.
                if (e.contains("recipe")) s.recipe = std::make_shared<nlohmann::json>(e["recipe"]);
                add_sprite(std::move(s));
            } catch (const nlohmann::json::exception& ex) {
                fail(file, "sprite '" + name + "': " + ex.what());
            }
        }
    }
    for (const auto& file : json_files(dir / "art" / "sounds")) {
        nlohmann::json j = read_json(file);
        for (auto& [name, e] : j.items()) {
            claim(file, "sound", name);
            try {
                sound_info s;
                s.name = name;
                s.length = e.at("length").get<double>();
                // Zero is refused and the maximum itself is accepted. The message prints the value
                // as the manifest has it.
                if (!(s.length > 0 && s.length <= sound_info::max_length))
                    fail(file, "sound '" + name + "': \"length\" is above 0 and at most " +
                                   std::to_string(static_cast<int>(sound_info::max_length)) + " seconds, not " +
                                   e.at("length").dump());
                s.music = e.value("music", false);
                if (e.contains("recipe")) s.recipe = std::make_shared<nlohmann::json>(e["recipe"]);
                add_sound(std::move(s));
            } catch (const nlohmann::json::exception& ex) {
                fail(file, "sound '" + name + "': " + ex.what());
            }
        }
    }
    for (const auto& file : json_files(dir / "art" / "fonts")) {
        nlohmann::json j = read_json(file);
        for (auto& [name, e] : j.items()) {
            claim(file, "font", name);
            try {
                font_info f;
                f.name = name;
                f.face = e.value("face", std::string("DejaVuSans"));
                // The size is required although the face is not: a font without a face name uses
                // DejaVuSans.
                f.size = e.at("size").get<double>();
                if (!(f.size > 0 && f.size <= max_font_size))
                    fail(file, "font '" + name + "': \"size\" is above 0 and at most " +
                                   std::to_string(static_cast<int>(max_font_size)) + ", not " + e.at("size").dump());
                f.bold = e.value("bold", false);
                if (e.contains("shows")) f.shows = swapped_characters(file, name, e.at("shows"));
                add_font(std::move(f));
            } catch (const nlohmann::json::exception& ex) {
                fail(file, "font '" + name + "': " + ex.what());
            }
        }
    }
    // Skeletons name sprites, so they come after them.
    for (const auto& file : json_files(dir / "art" / "skeletons")) {
        nlohmann::json j = read_json(file);
        for (auto& [name, e] : j.items()) {
            claim(file, "skeleton", name);
            try {
                // The catalogue being filled is passed along so that the sprites a skeleton names
                // can be found in it.
                add_skeleton(std::make_shared<skeleton_data>(skeleton_data::from_json(name, e, this)));
            } catch (const std::exception& ex) {
                fail(file, "skeleton '" + name + "': " + ex.what());
            }
        }
    }
    for (const auto& file : json_files(dir / "paths")) {
        nlohmann::json j = read_json(file);
        for (auto& [name, e] : j.items()) {
            claim(file, "path", name);
            try {
                path_info p;
                p.name = name;
                p.closed = e.value("closed", false);
                // A point with fewer than two numbers throws here; further numbers are ignored.
                for (const auto& pt : e.at("points")) p.points.emplace_back(pt.at(0).get<double>(), pt.at(1).get<double>());
                // A path needs at least one segment to have a length.
                if (p.points.size() < 2) fail(file, "path '" + name + "' needs two points or more");
                add_path(std::move(p));
            } catch (const nlohmann::json::exception& ex) {
                fail(file, "path '" + name + "': " + ex.what());
            }
        }
    }
}

// A name already in the list is replaced in place and keeps its id, so ids held elsewhere then
// lead to the new item. A new name gets the next index. The item's name and id are used before it
// is moved into the list.
template <class V, class I>
static int add_named(V& list, std::map<std::string, int>& ids, I item) {
    auto it = ids.find(item.name);
    if (it != ids.end()) {
        item.id = it->second;
        list[static_cast<std::size_t>(it->second)] = std::move(item);
        return it->second;
    }
    item.id = static_cast<int>(list.size());
    ids.emplace(item.name, item.id);
    list.push_back(std::move(item));
    return list.back().id;
}

int assets::add_sprite(sprite_info s) { return add_named(sprites_, sprite_ids_, std::move(s)); }
int assets::add_sound(sound_info s) { return add_named(sounds_, sound_ids_, std::move(s)); }
int assets::add_font(font_info f) { return add_named(fonts_, font_ids_, std::move(f)); }

// Any length passed in is overwritten by the sum of the straight segments. Points (0, 0), (3, 0),
// (3, 4) give 7 when open and 12 when closed.
int assets::add_path(path_info p) {
    p.length = 0;
    std::size_t n = p.points.size();
    // The count is unsigned, so an open path must have at least one point or the subtraction wraps
    // round.
    std::size_t segs = p.closed ? n : n - 1;
    for (std::size_t i = 0; i < segs; ++i) {
        auto [ax, ay] = p.points[i];
        // The remainder brings the last segment of a closed path back to the first point.
        auto [bx, by] = p.points[(i + 1) % n];
        p.length += point_distance(ax, ay, bx, by);
    }
    return add_named(paths_, path_ids_, std::move(p));
}

// Follows the same rule as add_named, but the list holds shared pointers. The id is written into
// the shared object, so the caller's copy of the pointer sees it too.
int assets::add_skeleton(std::shared_ptr<skeleton_data> s) {
    auto it = skeleton_ids_.find(s->name);
    if (it != skeleton_ids_.end()) {
        s->id = it->second;
        skeletons_[static_cast<std::size_t>(it->second)] = std::move(s);
        return it->second;
    }
    s->id = static_cast<int>(skeletons_.size());
    skeleton_ids_.emplace(s->name, s->id);
    skeletons_.push_back(std::move(s));
    return skeletons_.back()->id;
}

// Gives a pointer to the list's own element, or null for an unknown name. The return type is
// spelled out because the null and the address would otherwise have no common type to deduce.
template <class V>
static auto find_named(const V& list, const std::map<std::string, int>& ids, const std::string& name)
    -> decltype(&list[0]) {
    auto it = ids.find(name);
    return it == ids.end() ? nullptr : &list[static_cast<std::size_t>(it->second)];
}

const sprite_info* assets::sprite(const std::string& n) const { return find_named(sprites_, sprite_ids_, n); }
const sound_info* assets::sound(const std::string& n) const { return find_named(sounds_, sound_ids_, n); }
const font_info* assets::font(const std::string& n) const { return find_named(fonts_, font_ids_, n); }
const path_info* assets::path(const std::string& n) const { return find_named(paths_, path_ids_, n); }
const skeleton_data* assets::skeleton(const std::string& n) const {
    auto it = skeleton_ids_.find(n);
    return it == skeleton_ids_.end() ? nullptr : skeletons_[static_cast<std::size_t>(it->second)].get();
}

// Unlike the lookups above, which return null, this and its four siblings throw on an unknown
// name, so a misspelled one shows at once instead of passing on as a bad id.
int sprite_id(const std::string& name) {
    const sprite_info* s = assets::global().sprite(name);
    if (!s) throw std::runtime_error("unknown sprite '" + name + "'");
    return s->id;
}
int sound_id(const std::string& name) {
    const sound_info* s = assets::global().sound(name);
    if (!s) throw std::runtime_error("unknown sound '" + name + "'");
    return s->id;
}
int font_id(const std::string& name) {
    const font_info* f = assets::global().font(name);
    if (!f) throw std::runtime_error("unknown font '" + name + "'");
    return f->id;
}
int path_id(const std::string& name) {
    const path_info* p = assets::global().path(name);
    if (!p) throw std::runtime_error("unknown path '" + name + "'");
    return p->id;
}
int skeleton_id(const std::string& name) {
    const skeleton_data* s = assets::global().skeleton(name);
    if (!s) throw std::runtime_error("unknown skeleton '" + name + "'");
    return s->id;
}

// ---------------------------------------------------------------- asset_ref

namespace {
// The first argument is a null pointer that is never read; its type alone picks the overload. This
// lets the one asset_ref template serve all five kinds.
int resolve(const sprite_info*, const char* n) { return sprite_id(n); }
int resolve(const sound_info*, const char* n) { return sound_id(n); }
int resolve(const font_info*, const char* n) { return font_id(n); }
int resolve(const path_info*, const char* n) { return path_id(n); }
int resolve(const skeleton_data*, const char* n) { return skeleton_id(n); }
const sprite_info& fetch(const sprite_info*, int id) { return assets::global().sprite(id); }
const sound_info& fetch(const sound_info*, int id) { return assets::global().sound(id); }
const font_info& fetch(const font_info*, int id) { return assets::global().font(id); }
const path_info& fetch(const path_info*, int id) { return assets::global().path(id); }
const skeleton_data& fetch(const skeleton_data*, int id) { return assets::global().skeleton(id); }
}  // namespace

// There is one list per kind. As a local static it exists by the time the first reference
// registers, in whatever order globals of different source files are built.
template <class Info>
std::vector<const asset_ref<Info>*>& asset_ref<Info>::registry_list() {
    static std::vector<const asset_ref*> list;
    return list;
}

// Only the name is recorded, since the catalogue may not be loaded when a global reference is
// built. The list keeps this object's address, so the reference must stay where it is while the
// list is in use.
template <class Info>
asset_ref<Info>::asset_ref(const char* name) : name_(name) {
    registry_list().push_back(this);
}

// The first call looks the name up and later ones reuse the result. An unknown name throws and
// leaves the id negative, so the next call tries again.
template <class Info>
int asset_ref<Info>::id() const {
    if (id_ < 0) id_ = resolve(static_cast<const Info*>(nullptr), name_);
    return id_;
}

// Goes through the catalogue each time instead of keeping a pointer, so an item replaced under the
// same id is seen.
template <class Info>
const Info& asset_ref<Info>::info() const {
    return fetch(static_cast<const Info*>(nullptr), id());
}

// Holds references that were never used as well, so their names can be checked without waiting for
// the first use.
template <class Info>
const std::vector<const asset_ref<Info>*>& asset_ref<Info>::declared() {
    return registry_list();
}

// The template bodies are in this source file, so every kind has to be instantiated here. A new
// kind needs a line here and its own resolve and fetch overloads.
template class asset_ref<sprite_info>;
template class asset_ref<sound_info>;
template class asset_ref<font_info>;
template class asset_ref<path_info>;
template class asset_ref<skeleton_data>;

}  // namespace rt
