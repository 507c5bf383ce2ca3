/*
 * Sets up what in-process tests run on: test assets, temporary folders, and worlds on the headless
 * system. A sandbox owns the save folder, room order and system, and its world is given the
 * addresses of the last two, so they must stay in place while the world lives. test_room puts its
 * questions to that world, and a type, field or controller that is not there throws instead of
 * reading as 0.
 */
#include "support/test_world.hpp"

#include <cstdlib>
#include <stdexcept>

#include "game_setup.hpp"
#include "runtime/assets.hpp"
#include "runtime/fields.hpp"

namespace support {

void add_test_assets() {
    game::setup();
    auto& a = rt::assets::global();
    // The first sprite stands for the whole set: once it is there, a later call adds nothing.
    if (a.sprite("t_box32")) return;
    // One record is reused for all three sprites, so what is not set again carries over: t_box16
    // moves the origin to 8, and t_point has to put it back to 0.
    rt::sprite_info s;
    s.name = "t_box32";
    s.width = s.height = 32;
    s.bbox = rt::box{0, 0, 32, 32};
    a.add_sprite(s);
    s.name = "t_box16";
    s.width = s.height = 16;
    s.origin_x = s.origin_y = 8;
    s.bbox = rt::box{0, 0, 16, 16};
    a.add_sprite(s);
    s.name = "t_point";
    s.width = s.height = 1;
    s.origin_x = s.origin_y = 0;
    s.bbox = rt::box{};
    a.add_sprite(s);
    rt::sound_info snd;
    snd.name = "t_beep";
    snd.length = 1.0;  // 30 frames
    a.add_sound(snd);
}

void register_group(const std::string& name, std::initializer_list<const char*> groups) {
    auto& r = rt::registry::global();
    if (r.find(name) < 0) r.group(name, groups);
}

rt::room_data room(const std::string& name, double w, double h, std::vector<rt::placed_actor> actors) {
    rt::room_data r;
    r.name = name;
    r.file = name + " (test room)";
    r.width = w;
    r.height = h;
    r.actors = std::move(actors);
    return r;
}

temp_dir::temp_dir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "game_test.XXXXXX").string();
    // mkdtemp writes the real name over the X's in tmpl, which is why the path is taken only
    // afterwards.
    if (!mkdtemp(tmpl.data())) std::abort();
    path = tmpl;
}
temp_dir::~temp_dir() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor, which would
    // end the process.
    std::filesystem::remove_all(path, ec);
}

sandbox::sandbox(std::vector<rt::room_data> rooms, std::uint64_t seed) {
    add_test_assets();
    for (auto& r : rooms) order.add(std::move(r));
    // With no rooms the world stays null and w() must not be used; game_rooms relies on this to
    // fill the order first and build the world after.
    if (!order.empty()) world = std::make_unique<rt::world>(rt::world_config{save.path, seed, &sys, &order});
}

std::unique_ptr<sandbox> sandbox::game_rooms(std::uint64_t seed, const std::filesystem::path& save_dir) {
    add_test_assets();
    auto s = std::make_unique<sandbox>(std::vector<rt::room_data>{}, seed);
    s->order = game::setup();
    // A folder named by the caller is not removed with the sandbox, so a second sandbox can open
    // the same saves.
    std::filesystem::path dir = save_dir.empty() ? s->save.path : save_dir;
    s->world = std::make_unique<rt::world>(rt::world_config{dir, seed, &s->sys, &s->order});
    return s;
}

rt::type_id type(const std::string& name) {
    rt::type_id t = rt::registry::global().find(name);
    if (t < 0) throw std::runtime_error("no actor type '" + name + "'");
    return t;
}

double field(rt::actor& a, const char* name) {
    double v = 0;
    if (!rt::get_field(a, name, v)) throw std::runtime_error(a.type_name() + " has no field '" + name + "'");
    return v;
}

void set_field(rt::actor& a, const char* name, double v) {
    if (!rt::set_field(a, name, v)) throw std::runtime_error(a.type_name() + " has no field '" + name + "'");
}

core::game_logic& test_room::g() {
    core::game_logic* g = core::controller(w());
    if (!g) throw std::runtime_error("no controller in the room");
    return *g;
}

double test_room::field(const char* t, const char* name) {
    rt::actor* a = first(t);
    if (!a) throw std::runtime_error(std::string("no ") + t + " in the room");
    // Qualified, since the member of the same name hides the free function.
    return support::field(*a, name);
}

void test_room::tap(int key) {
    in().key_event(key, true);
    frames(1);
    // No frame runs after the release, so the game can act on it only in the caller's next frame.
    in().key_event(key, false);
}

std::vector<rt::drawn_text> test_room::overlay_texts() { return rt::texts_of(w().lists().overlay[1]); }

std::vector<std::string> test_room::started() {
    std::vector<std::string> names;
    for (const rt::started_sound& s : w().sound().take_started()) names.push_back(s.name);
    return names;
}

}  // namespace support
