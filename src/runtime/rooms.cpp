/*
 * Reads rooms/order.json and one JSON file for each room it lists, and keeps the results in that
 * order. Each field goes through a small reader that checks its kind and gives a default when it
 * is absent; a bad value ends the load with a message naming the file. Names of actor types, start
 * codes and sprites are only stored at this stage. check_types() and check_decor() compare them
 * with the registry and the assets, so they belong after load() and after those two are filled.
 */
#include "runtime/rooms.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "runtime/assets.hpp"
#include "runtime/registry.hpp"

namespace rt {

namespace {
// Marked noreturn so that functions ending in a call to it need no return value after it.
[[noreturn]] void fail(const std::filesystem::path& file, const std::string& what) {
    throw std::runtime_error(file.string() + ": " + what);
}

nlohmann::json read_json(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) fail(file, "cannot be read");
    // The parser knows only the text, so its error is caught here to add the file's name.
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        fail(file, std::string("bad JSON: ") + e.what());
    }
}

// Beyond these a value is a slip of the keyboard, refused before it fills the memory: a room or
// a view wider or taller than a big texture, a run of more blocks than a room could show, or
// more actors in one room than the frame could run.
constexpr double max_side = 16384;
constexpr int max_repeat = 1000;
constexpr std::size_t max_actors = 100000;

std::string quoted(const std::string& field) { return "\"" + field + "\""; }

double number_at(const nlohmann::json& j, const char* key, double fallback, const std::filesystem::path& file,
                 const std::string& where) {
    auto it = j.find(key);
    // The fallback stands in for an absent key only. A key that is present with null or a text is
    // refused, so a slip in the data does not turn into a default unnoticed.
    if (it == j.end()) return fallback;
    if (!it->is_number() || !std::isfinite(it->get<double>()))
        fail(file, where + quoted(key) + " must be a number, not " + it->dump());
    return it->get<double>();
}

double side_at(const nlohmann::json& j, const char* key, double fallback, const std::filesystem::path& file,
               const std::string& where) {
    double v = number_at(j, key, fallback, file, where);
    // The fallback passes through the same test. The value is printed through json because dump()
    // writes 0.5 where std::to_string would write 0.500000.
    if (!(v > 0 && v <= max_side))
        fail(file, where + quoted(key) + " is " + nlohmann::json(v).dump() + "; a size is above 0 and at most " +
                       std::to_string(static_cast<int>(max_side)) + " pixels");
    return v;
}

std::string text_at(const nlohmann::json& j, const char* key, const std::filesystem::path& file, const std::string& where) {
    auto it = j.find(key);
    // An absent field and an empty text come out alike, so callers test for empty alone.
    if (it == j.end()) return {};
    if (!it->is_string()) fail(file, where + quoted(key) + " must be a text, not " + it->dump());
    return it->get<std::string>();
}

bool whole_between(const nlohmann::json& j, int lo, int hi) {
    // The kind is tested first, so 2.0 is refused as well as 2.5. The value is read as 64 bits
    // because 4294967297 cut down to an int would become 1 and pass.
    return j.is_number_integer() && j.get<std::int64_t>() >= lo && j.get<std::int64_t>() <= hi;
}

bool bool_at(const nlohmann::json& j, const char* key, bool fallback, const std::filesystem::path& file,
             const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_boolean()) fail(file, where + quoted(key) + " is true or false, not " + it->dump());
    return it->get<bool>();
}

// "repeat": [columns, rows] lays a run of copies "step" pixels apart (walls, tiles of a floor).
struct grid_run {
    // The defaults describe a run of one, so an entry without "repeat" goes through the same loops
    // and gives a single copy.
    int cols = 1, rows = 1;
    double sx = 32, sy = 32;
    // Widened before multiplying; with both sides at max_repeat the count is 1000000, which the
    // callers then hold against max_actors.
    std::size_t count() const { return static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows); }
};

grid_run run_at(const nlohmann::json& a, const std::filesystem::path& file, const std::string& where) {
    grid_run run;
    // "step" is read only together with "repeat"; on its own it has no effect.
    if (!a.contains("repeat")) return run;
    const auto& rp = a["repeat"];
    // The array's size is tested before its elements are read, since [] on a constant json array
    // does not check the index.
    if (!rp.is_array() || rp.size() != 2 || !whole_between(rp[0], 1, max_repeat) || !whole_between(rp[1], 1, max_repeat))
        fail(file, where + "\"repeat\" is [columns, rows], whole numbers from 1 to " + std::to_string(max_repeat) +
                       ", not " + rp.dump());
    run.cols = rp[0].get<int>();
    run.rows = rp[1].get<int>();
    if (a.contains("step")) {
        // Zero and negative steps are allowed: copies then stack on one spot, or run left or up
        // from the first.
        const auto& st = a["step"];
        if (!st.is_array() || st.size() != 2 || !st[0].is_number() || !st[1].is_number() ||
            !std::isfinite(st[0].get<double>()) || !std::isfinite(st[1].get<double>()))
            fail(file, where + "\"step\" is [x, y] in pixels, not " + st.dump());
        run.sx = st[0].get<double>();
        run.sy = st[1].get<double>();
    }
    return run;
}

colour parse_colour(const nlohmann::json& j, const std::filesystem::path& file, const std::string& field) {
    if (j.is_array() && j.size() == 3 && std::all_of(j.begin(), j.end(), [](const auto& c) { return whole_between(c, 0, 255); }))
        return make_colour(j[0].get<int>(), j[1].get<int>(), j[2].get<int>());
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        // Each digit is checked before std::stoul, which would stop at the first bad character and
        // read "#12zz00" as 0x12. The lambda takes an unsigned char because std::isxdigit is
        // undefined for negative values. "#ff8000" gives 255, 128, 0.
        if (s.size() == 7 && s[0] == '#' &&
            std::all_of(s.begin() + 1, s.end(), [](unsigned char c) { return std::isxdigit(c) != 0; })) {
            auto v = static_cast<unsigned>(std::stoul(s.substr(1), nullptr, 16));
            return make_colour(static_cast<int>((v >> 16) & 255), static_cast<int>((v >> 8) & 255),
                               static_cast<int>(v & 255));
        }
    }
    fail(file, quoted(field) + ": " + j.dump() + " is not a colour ([r, g, b] of 0 to 255, or \"#rrggbb\")");
}
}  // namespace

room_data room_order::parse(const std::string& name, const std::filesystem::path& file) {
    nlohmann::json j = read_json(file);
    room_data r;
    r.name = name;
    r.file = file;
    // Without this test a file holding a list would read as an empty room of default size, because
    // find() and contains() see no keys in it.
    if (!j.is_object()) fail(file, "a room is a JSON object");
    // Catches what json itself throws, such as a "clamp" that is not true or false, and adds the
    // file's name. The errors from fail() are std::runtime_error, not json exceptions, so they
    // pass through unchanged.
    try {
        r.width = side_at(j, "width", 1280, file, "");
        r.height = side_at(j, "height", 720, file, "");
        if (j.contains("view")) {
            const auto& v = j["view"];
            if (!v.is_object()) fail(file, "\"view\" is an object");
            r.view.w = side_at(v, "width", 1280, file, "view: ");
            r.view.h = side_at(v, "height", 720, file, "view: ");
            r.view.follow = text_at(v, "follow", file, "view: ");
            // The default border is half the view's size, so the size has to be read first: a
            // width of 640 gives 320.
            r.view.border_x = number_at(v, "border_x", r.view.w / 2, file, "view: ");
            r.view.border_y = number_at(v, "border_y", r.view.h / 2, file, "view: ");
            r.view.clamp = v.value("clamp", true);
            r.view.x = number_at(v, "x", 0, file, "view: ");
            r.view.y = number_at(v, "y", 0, file, "view: ");
        }
        if (j.contains("background")) r.background = parse_colour(j["background"], file, "background");
        r.background_image = text_at(j, "background_image", file, "");
        r.background_vspeed = number_at(j, "background_vspeed", 0, file, "");
        if (j.contains("actors")) {
            if (!j["actors"].is_array()) fail(file, "\"actors\" must be a list");
            std::size_t index = 0;
            for (const auto& a : j["actors"]) {
                // Counted from 1, so the first entry of the list is "actor 1" in messages.
                ++index;
                const std::string where = "actor " + std::to_string(index) + ": ";
                if (!a.is_object()) fail(file, where + "an actor is an object");
                // "types": a list of types placed together at each spot (a wall block that stops
                // walkers, players and bullets alike is four obstacle actors on one spot).
                std::vector<std::string> types;
                // A "types" list takes precedence over "type". An empty list leaves no types and
                // is refused below.
                if (a.contains("types") && a["types"].is_array()) {
                    for (const auto& t : a["types"]) {
                        if (!t.is_string()) fail(file, where + "\"types\" lists type names, not " + t.dump());
                        types.push_back(t.get<std::string>());
                    }
                } else if (a.contains("type") && a["type"].is_string()) {
                    types.push_back(a["type"].get<std::string>());
                }
                if (types.empty()) fail(file, "actor " + std::to_string(index) + " has no type");
                placed_actor p;
                p.x = number_at(a, "x", 0, file, where);
                p.y = number_at(a, "y", 0, file, where);
                // "scale" sets both axes, and either can be overridden: scale 2 with scale_x 3
                // gives 3 across and 2 down.
                const double scale = number_at(a, "scale", 1, file, where);
                p.scale_x = number_at(a, "scale_x", scale, file, where);
                p.scale_y = number_at(a, "scale_y", scale, file, where);
                p.angle = number_at(a, "angle", 0, file, where);
                p.code = text_at(a, "code", file, where);
                p.visible = bool_at(a, "visible", true, file, where);
                const grid_run run = run_at(a, file, where);
                // The total is checked before anything is added, so an oversized run is refused
                // without filling the memory. Four types with a repeat of [200, 200] make 160000
                // actors, over the limit.
                const std::size_t adds = types.size() * run.count();
                if (r.actors.size() + adds > max_actors)
                    fail(file, where + "the room would hold more than " + std::to_string(max_actors) + " actors");
                // The list gets all copies of the first type, row by row, then all copies of the
                // next, so actors sharing a spot are not neighbours in it when there is a run.
                for (const std::string& type : types)
                    for (int cy = 0; cy < run.rows; ++cy)
                        for (int cx = 0; cx < run.cols; ++cx) {
                            placed_actor q = p;
                            q.type = type;
                            // Offsets count from the entry's own position: from x 100 with a step
                            // of 32, the third column stands at 164.
                            q.x = p.x + cx * run.sx;
                            q.y = p.y + cy * run.sy;
                            r.actors.push_back(q);
                        }
            }
        }
        if (j.contains("decor")) {
            if (!j["decor"].is_array()) fail(file, "\"decor\" must be a list");
            std::size_t index = 0;
            for (const auto& d : j["decor"]) {
                ++index;
                const std::string where = "decor " + std::to_string(index) + ": ";
                if (!d.is_object()) fail(file, where + "a piece is an object");
                decor_piece p;
                p.sprite = text_at(d, "sprite", file, where);
                if (p.sprite.empty()) fail(file, where + "names no \"sprite\"");
                p.frame = number_at(d, "frame", 0, file, where);
                // number_at() gives a double, so wholeness is tested by comparing with the floor;
                // 3.0 passes and 3.5 does not. The upper limit waits for check_decor(), which
                // knows the sprite's frame count.
                if (p.frame < 0 || p.frame != std::floor(p.frame))
                    fail(file, where + "\"frame\" is a whole number from 0, not " + nlohmann::json(p.frame).dump());
                p.x = number_at(d, "x", 0, file, where);
                p.y = number_at(d, "y", 0, file, where);
                const double scale = number_at(d, "scale", 1, file, where);
                p.scale_x = number_at(d, "scale_x", scale, file, where);
                p.scale_y = number_at(d, "scale_y", scale, file, where);
                p.angle = number_at(d, "angle", 0, file, where);
                if (d.contains("colour")) p.blend = parse_colour(d["colour"], file, where + "colour");
                p.alpha = number_at(d, "alpha", 1, file, where);
                if (p.alpha < 0 || p.alpha > 1)
                    fail(file, where + "\"alpha\" is from 0 to 1, not " + nlohmann::json(p.alpha).dump());
                p.depth = number_at(d, "depth", 1000, file, where);
                const grid_run run = run_at(d, file, where);
                // Actors and decor share one limit. The actors are already in the list here, so
                // decor may use only what they leave.
                if (r.actors.size() + r.decor.size() + run.count() > max_actors)
                    fail(file, where + "the room would hold more than " + std::to_string(max_actors) + " pieces");
                for (int cy = 0; cy < run.rows; ++cy)
                    for (int cx = 0; cx < run.cols; ++cx) {
                        decor_piece q = p;
                        q.x = p.x + cx * run.sx;
                        q.y = p.y + cy * run.sy;
                        r.decor.push_back(q);
                    }
            }
        }
    } catch (const nlohmann::json::exception& e) {
        fail(file, std::string("bad value: ") + e.what());
    }
    return r;
}

void room_order::load(const std::filesystem::path& data_dir) {
    // The old rooms go first. If a later file is refused, the list holds the rooms read before it.
    rooms_.clear();
    std::filesystem::path order_file = data_dir / "rooms" / "order.json";
    nlohmann::json j = read_json(order_file);
    if (!j.contains("rooms") || !j["rooms"].is_array() || j["rooms"].empty())
        fail(order_file, "needs a non-empty list \"rooms\"");
    for (const auto& n : j["rooms"]) {
        if (!n.is_string()) fail(order_file, "room names are strings");
        std::string name = n.get<std::string>();
        // rooms_ holds only what this load has read so far, so a hit means a repeated name. Names
        // must be unique because index_of() stops at the first match, and next_after() on a
        // repeated room would go back to the first one's successor.
        if (find(name)) fail(order_file, "room '" + name + "' listed twice");
        std::filesystem::path file = data_dir / "rooms" / (name + ".json");
        // Tested here so that the message points at the order file that lists the name, not just
        // at a file that cannot be read.
        if (!std::filesystem::exists(file)) fail(order_file, "room '" + name + "' has no file " + file.string());
        rooms_.push_back(parse(name, file));
    }
}

// Stops at the first bad name. A type has to be known and have a make function, and a start code
// is looked up only when the actor names one.
void room_order::check_types() const {
    const auto& reg = registry::global();
    for (const auto& r : rooms_)
        for (const auto& p : r.actors) {
            type_id t = reg.find(p.type);
            if (t < 0) fail(r.file, "unknown actor type '" + p.type + "'");
            if (!reg.info(t).make) fail(r.file, "group type '" + p.type + "' cannot be placed");
            if (!p.code.empty() && !reg.code(p.code)) fail(r.file, "unknown start code '" + p.code + "'");
        }
}

// Not const, unlike check_types(), because it also stores the sprite's id in each piece, which
// parse() leaves unset.
void room_order::check_decor() {
    const auto& cat = assets::global();
    for (auto& r : rooms_) {
        std::size_t index = 0;
        for (auto& d : r.decor) {
            ++index;
            const sprite_info* s = cat.sprite(d.sprite);
            if (!s) fail(r.file, "decor " + std::to_string(index) + ": unknown sprite '" + d.sprite + "'");
            // Frames count from 0, so a sprite with 4 frames accepts 0 to 3.
            if (d.frame >= s->frames)
                fail(r.file, "decor " + std::to_string(index) + ": sprite '" + d.sprite + "' has " +
                                 std::to_string(s->frames) + " frames, no frame " + nlohmann::json(d.frame).dump());
            d.sprite_id = s->id;
        }
    }
}

// The pointer leads into rooms_, so it must not be kept across another load(), which clears the
// list.
const room_data* room_order::find(const std::string& name) const {
    for (const auto& r : rooms_)
        if (r.name == name) return &r;
    return nullptr;
}

const room_data* room_order::next_after(const std::string& name) const {
    int i = index_of(name);
    // Null stands for both an unknown name and the last room; index_of() tells them apart, giving
    // -1 for the unknown one.
    if (i < 0 || i + 1 >= static_cast<int>(rooms_.size())) return nullptr;
    return &rooms_[static_cast<std::size_t>(i + 1)];
}

int room_order::index_of(const std::string& name) const {
    for (std::size_t i = 0; i < rooms_.size(); ++i)
        if (rooms_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace rt
