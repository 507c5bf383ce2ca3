// Room data: the fixed room order and each room's size, view, background and placed actors,
// read from data/rooms/. A damaged room file stops with a message naming the file and the problem.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "runtime/math.hpp"

namespace rt {

struct placed_actor {
    placed_actor() = default;
    placed_actor(std::string t, double px = 0, double py = 0) : type(std::move(t)), x(px), y(py) {}  // NOLINT
    std::string type;
    double x = 0, y = 0;
    double scale_x = 1, scale_y = 1;
    double angle = 0;
    std::string code;   // start code run right after its creation
};

struct room_view {
    double w = 1280, h = 720;
    std::string follow;           // a type whose first actor the view follows
    double border_x = 640, border_y = 360;
    bool clamp = true;            // keep the view inside the room
    double x = 0, y = 0;          // start position of the view's top-left corner
};

struct room_data {
    std::string name;
    std::filesystem::path file;
    double width = 1280, height = 720;
    room_view view;
    colour background = c_black;
    std::string background_image;  // a sprite name, tiled
    double background_vspeed = 0;
    std::vector<placed_actor> actors;
};

class room_order {
public:
    // Reads data_dir/rooms/order.json and every room it names. Throws std::runtime_error with the
    // file and the problem.
    void load(const std::filesystem::path& data_dir);
    // Checks every placed type and start code against the registry; throws naming the first fault.
    void check_types() const;

    const room_data* find(const std::string& name) const;
    const room_data& first() const { return rooms_.front(); }
    const room_data* next_after(const std::string& name) const;
    int index_of(const std::string& name) const;
    const std::vector<room_data>& all() const { return rooms_; }
    void add(room_data r) { rooms_.push_back(std::move(r)); }
    bool empty() const { return rooms_.empty(); }

    static room_data parse(const std::string& name, const std::filesystem::path& file);

private:
    std::vector<room_data> rooms_;
};

}  // namespace rt
