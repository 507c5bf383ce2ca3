// A small fixture for runtime and actor tests: the game's catalogue and types, a few test
// sprites, tiny rooms built in the test, and a world on the headless services.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/game_logic.hpp"
#include "platform/headless/headless_system.hpp"
#include "runtime/draw.hpp"
#include "runtime/registry.hpp"
#include "runtime/world.hpp"

namespace support {

// Test sprites: "t_box32" (32 x 32, origin top-left), "t_box16" (16 x 16, origin centre),
// "t_point" (1 x 1, no box).
void add_test_assets();

// Registers a test type once (names start with "t_"); call before making a world.
template <class T>
void register_type(const std::string& name, std::initializer_list<const char*> groups = {},
                   std::initializer_list<const char*> collides = {}, bool static_obstacle = false) {
    auto& r = rt::registry::global();
    if (r.find(name) >= 0) return;
    auto b = r.add<T>(name, groups);
    if (collides.size()) b.collides(collides);
    if (static_obstacle) b.static_obstacle();
}
void register_group(const std::string& name, std::initializer_list<const char*> groups = {});

rt::room_data room(const std::string& name, double w = 1500, double h = 1500,
                   std::vector<rt::placed_actor> actors = {});

// A fresh temporary folder, removed with the object.
struct temp_dir {
    temp_dir();
    ~temp_dir();
    temp_dir(const temp_dir&) = delete;
    temp_dir& operator=(const temp_dir&) = delete;
    std::filesystem::path path;
};

// A type by name; throws on a name the game lacks, so a typo fails the test at once.
rt::type_id type(const std::string& name);
// A real field of an actor by name; throws when the actor lacks it.
double field(rt::actor& a, const char* name);
void set_field(rt::actor& a, const char* name, double v);

struct sandbox {
    explicit sandbox(std::vector<rt::room_data> rooms, std::uint64_t seed = 1);
    // The game's own rooms, from data/rooms.
    static std::unique_ptr<sandbox> game_rooms(std::uint64_t seed = 1,
                                               const std::filesystem::path& save_dir = {});
    rt::world& w() { return *world; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world->frame();
    }

    temp_dir save;
    rt::room_order order;
    platform::headless_system sys;
    std::unique_ptr<rt::world> world;
};

// What every in-process fixture asks of its world: actors by type name and their fields, the
// controller, a key tapped for one frame, the texts the overlay drew and the sounds started.
// The fixtures of each folder build their rooms and add what is their own.
struct test_room {
    explicit test_room(std::vector<rt::room_data> rooms, std::uint64_t seed = 1) : box(std::move(rooms), seed) {}

    rt::world& w() { return box.w(); }
    rt::input_state& in() { return w().input(); }
    void frames(int n) { box.frames(n); }
    core::game_logic& g();
    int count(const char* t) { return w().count(type(t)); }
    rt::actor* first(const char* t) { return w().first(type(t)); }
    std::vector<rt::actor*> all(const char* t) { return w().each(type(t)); }
    rt::actor* create(const char* t, double x = 0, double y = 0) { return w().create(type(t), x, y); }
    // A field of the oldest actor of a type; throws when there is none or it lacks the field.
    double field(const char* t, const char* name);
    // A key held for one frame update: pressed before the frame, released after it.
    void tap(int key);
    // Texts of the overlay's main pass in the last frame.
    std::vector<rt::drawn_text> overlay_texts();
    // Sounds started since the last call, by name.
    std::vector<std::string> started();

    sandbox box;
};

}  // namespace support
