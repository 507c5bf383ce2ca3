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
    bool visible = true;  // false: it acts but draws nothing (a block under a roof the decor draws)
};

// A picture laid in the room that is no actor: floor markings, roofs, shelves seen from above.
// It has no handlers and meets nothing; it is drawn among the actors by its depth (larger draws
// first), from the floor under every stain up to tops over the units.
struct decor_piece {
    std::string sprite;
    int sprite_id = -1;            // set by room_order::check_decor
    double frame = 0;
    double x = 0, y = 0;
    double scale_x = 1, scale_y = 1;
    double angle = 0;
    colour blend = c_white;
    double alpha = 1;
    double depth = 1000;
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
    std::vector<decor_piece> decor;   // in the file's order; equal depths draw in that order
};

class room_order {
public:
    // Reads data_dir/rooms/order.json and every room it names. Throws std::runtime_error with the
    // file and the problem.
    void load(const std::filesystem::path& data_dir);
    // Checks every placed type and start code against the registry; throws naming the first fault.
    void check_types() const;
    // Finds every decor picture among the loaded sprites; throws naming the room, the piece and
    // the name when one is missing or its frame is out of range.
    void check_decor();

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
