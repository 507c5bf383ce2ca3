#include "runtime/rooms.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "runtime/registry.hpp"

namespace rt {

namespace {
[[noreturn]] void fail(const std::filesystem::path& file, const std::string& what) {
    throw std::runtime_error(file.string() + ": " + what);
}

nlohmann::json read_json(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) fail(file, "cannot be read");
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        fail(file, std::string("bad JSON: ") + e.what());
    }
}

colour parse_colour(const nlohmann::json& j, const std::filesystem::path& file) {
    if (j.is_array() && j.size() == 3) return make_colour(j[0].get<int>(), j[1].get<int>(), j[2].get<int>());
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() == 7 && s[0] == '#') {
            unsigned v = static_cast<unsigned>(std::stoul(s.substr(1), nullptr, 16));
            return make_colour(static_cast<int>((v >> 16) & 255), static_cast<int>((v >> 8) & 255),
                               static_cast<int>(v & 255));
        }
    }
    fail(file, "a colour is [r, g, b] or \"#rrggbb\"");
}
}  // namespace

room_data room_order::parse(const std::string& name, const std::filesystem::path& file) {
    nlohmann::json j = read_json(file);
    room_data r;
    r.name = name;
    r.file = file;
    try {
        if (!j.is_object()) fail(file, "a room is a JSON object");
        r.width = j.value("width", 1280.0);
        r.height = j.value("height", 720.0);
        if (r.width <= 0 || r.height <= 0) fail(file, "room size must be positive");
        if (j.contains("view")) {
            const auto& v = j["view"];
            r.view.w = v.value("width", 1280.0);
            r.view.h = v.value("height", 720.0);
            r.view.follow = v.value("follow", std::string());
            r.view.border_x = v.value("border_x", r.view.w / 2);
            r.view.border_y = v.value("border_y", r.view.h / 2);
            r.view.clamp = v.value("clamp", true);
            r.view.x = v.value("x", 0.0);
            r.view.y = v.value("y", 0.0);
        }
        if (j.contains("background")) r.background = parse_colour(j["background"], file);
        r.background_image = j.value("background_image", std::string());
        r.background_vspeed = j.value("background_vspeed", 0.0);
        if (j.contains("actors")) {
            if (!j["actors"].is_array()) fail(file, "\"actors\" must be a list");
            std::size_t index = 0;
            for (const auto& a : j["actors"]) {
                ++index;
                // "types": a list of types placed together at each spot (a wall block that stops
                // walkers, players and bullets alike is four obstacle actors on one spot).
                std::vector<std::string> types;
                if (a.is_object() && a.contains("types") && a["types"].is_array()) {
                    for (const auto& t : a["types"]) types.push_back(t.get<std::string>());
                } else if (a.is_object() && a.contains("type") && a["type"].is_string()) {
                    types.push_back(a["type"].get<std::string>());
                }
                if (types.empty()) fail(file, "actor " + std::to_string(index) + " has no type");
                placed_actor p;
                p.x = a.value("x", 0.0);
                p.y = a.value("y", 0.0);
                p.scale_x = a.value("scale_x", a.value("scale", 1.0));
                p.scale_y = a.value("scale_y", a.value("scale", 1.0));
                p.angle = a.value("angle", 0.0);
                p.code = a.value("code", std::string());
                // "repeat": [columns, rows] lays a run of blocks "step" pixels apart (walls).
                int cols = 1, rows = 1;
                double sx = 32, sy = 32;
                if (a.contains("repeat")) {
                    cols = a["repeat"].at(0).get<int>();
                    rows = a["repeat"].at(1).get<int>();
                    if (a.contains("step")) {
                        sx = a["step"].at(0).get<double>();
                        sy = a["step"].at(1).get<double>();
                    }
                    if (cols < 1 || rows < 1) fail(file, "actor " + std::to_string(index) + ": repeat counts below 1");
                }
                for (const std::string& type : types)
                    for (int cy = 0; cy < rows; ++cy)
                        for (int cx = 0; cx < cols; ++cx) {
                            placed_actor q = p;
                            q.type = type;
                            q.x = p.x + cx * sx;
                            q.y = p.y + cy * sy;
                            r.actors.push_back(q);
                        }
            }
        }
    } catch (const nlohmann::json::exception& e) {
        fail(file, std::string("bad value: ") + e.what());
    }
    return r;
}

void room_order::load(const std::filesystem::path& data_dir) {
    rooms_.clear();
    std::filesystem::path order_file = data_dir / "rooms" / "order.json";
    nlohmann::json j = read_json(order_file);
    if (!j.contains("rooms") || !j["rooms"].is_array() || j["rooms"].empty())
        fail(order_file, "needs a non-empty list \"rooms\"");
    for (const auto& n : j["rooms"]) {
        if (!n.is_string()) fail(order_file, "room names are strings");
        std::string name = n.get<std::string>();
        if (find(name)) fail(order_file, "room '" + name + "' listed twice");
        std::filesystem::path file = data_dir / "rooms" / (name + ".json");
        if (!std::filesystem::exists(file)) fail(order_file, "room '" + name + "' has no file " + file.string());
        rooms_.push_back(parse(name, file));
    }
}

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

const room_data* room_order::find(const std::string& name) const {
    for (const auto& r : rooms_)
        if (r.name == name) return &r;
    return nullptr;
}

const room_data* room_order::next_after(const std::string& name) const {
    int i = index_of(name);
    if (i < 0 || i + 1 >= static_cast<int>(rooms_.size())) return nullptr;
    return &rooms_[static_cast<std::size_t>(i + 1)];
}

int room_order::index_of(const std::string& name) const {
    for (std::size_t i = 0; i < rooms_.size(); ++i)
        if (rooms_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace rt
