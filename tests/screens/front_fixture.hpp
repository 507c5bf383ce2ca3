// The game's own rooms for the front end: enter a menu room, press what a player presses, and
// read the focus, the labels drawn and where an entry takes a tap. Rooms the game does not hold
// yet (an area's level, an episode's presentation) can be added as empty rooms.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/game_logic.hpp"
#include "runtime/draw.hpp"
#include "runtime/world.hpp"
#include "screens/menu.hpp"
#include "support/test_world.hpp"

namespace front_test {

struct front {
    // `settings`, when given, is the settings file's text at start-up; without `start` the test
    // starts the world itself.
    explicit front(const std::vector<std::string>& extra_rooms = {}, const char* settings = nullptr, bool start = true)
        : box(support::sandbox::game_rooms()) {
        for (const std::string& r : extra_rooms)
            if (!box->order.find(r)) box->order.add(support::room(r, 1280, 720));
        if (settings) write_settings(settings);
        if (start) w().start();
    }

    rt::world& w() { return box->w(); }
    rt::input_state& in() { return w().input(); }
    core::game_logic& g() { return *core::controller(w()); }
    void frames(int n) { box->frames(n); }
    const std::string& room() { return w().room_name(); }
    // Enters a room as a goto does, then runs its first frame.
    void enter(const std::string& room) {
        w().change_room_now(room);
        frames(1);
    }
    rt::actor* first(const char* type) { return w().first(support::type(type)); }
    int count(const char* type) { return w().count(support::type(type)); }
    double txt() { return screens::room_menu(w())->txt; }

    // Where an entry takes the pointer: the middle of its label or picture.
    rt::box area(const char* type) { return static_cast<screens::menu_entry*>(first(type))->area(); }
    // A left press and release over the entry; two frames, so the room has changed after it.
    void tap(const char* type) {
        const rt::box a = area(type);
        tap_at((a.left + a.right) / 2, (a.top + a.bottom) / 2);
    }
    void tap_at(double x, double y, rt::mouse_button b = rt::mouse_button::left) {
        in().mouse_move(x, y);
        in().mouse_button_event(b, true);
        frames(1);
        in().mouse_button_event(b, false);
        frames(1);
    }
    void key(int k) {
        in().key_event(k, true);
        frames(1);
        in().key_event(k, false);
        frames(1);
    }
    void pad(rt::pad_button b, int slot = 0) {
        if (!in().pad_connected(slot)) in().pad_connect(slot, true, 100 + static_cast<std::uint64_t>(slot));
        in().pad_button_event(slot, b, true);
        frames(1);
        in().pad_button_event(slot, b, false);
        frames(1);
    }

    // The world texts of the last frame that read `text` exactly.
    std::vector<rt::cmd_text> drawn(const std::string& text) {
        std::vector<rt::cmd_text> out;
        for (const rt::draw_cmd& c : w().lists().world)
            if (const auto* t = std::get_if<rt::cmd_text>(&c); t && t->text == text) out.push_back(*t);
        return out;
    }
    // How often a label is drawn, with or without its focus marks.
    std::size_t shown(const std::string& label) { return drawn(label).size() + drawn("> " + label + " <").size(); }
    // The opacity of the one world text that reads `text`; -1 when it is not drawn once.
    double alpha_of(const std::string& text) {
        const auto d = drawn(text);
        return d.size() == 1 ? d[0].alpha : -1;
    }

    std::filesystem::path settings_path() const { return box->save.path / "DATAdemo.SAV"; }
    void write_settings(const std::string& text) { std::ofstream(settings_path(), std::ios::binary) << text; }
    std::string read_settings() const {
        std::ifstream f(settings_path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    std::unique_ptr<support::sandbox> box;
};

}  // namespace front_test
