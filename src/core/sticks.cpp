#include "core/sticks.hpp"

#include <cmath>

#include "core/pause.hpp"
#include "runtime/assets.hpp"
#include "runtime/world.hpp"

namespace core {

namespace {
const rt::type_ref t_solo{"solo"};
const rt::type_ref t_o_market_par{"o_market_par"};
const rt::type_ref t_car_player{"car_player"};
const rt::type_ref t_car_player2{"car_player2"};
const rt::font_ref font_txt{"font_txt"};

rt::actor* solo(const rt::world& w) { return w.first(t_solo); }
rt::actor* car_player(const rt::world& w) { return w.first(t_car_player); }
rt::actor* car_player2(const rt::world& w) { return w.first(t_car_player2); }

const stick_kind move_solo{solo, false, -1, true, "MOVE"};
const stick_kind aim_solo{solo, true, 0, false, "SHOOT"};
const stick_kind move_car_player{car_player, false, 12, false, "MOVE"};
const stick_kind move_car_player2{car_player2, false, 12, false, "MOVE"};
const stick_kind aim_car_player2{car_player2, true, 0, false, "SHOOT"};

// The squares sit this far inside the view's bottom edge and its left or right edge.
constexpr double corner_margin = 35;
// A right stick turns the aim only for a knob beyond this part of the radius.
constexpr double aim_threshold = 0.1;
constexpr double draw_depth = -10000;  // over the world's other drawings
}  // namespace

o_stick_L::o_stick_L() : virtual_stick(move_solo) {}
o_stick_R::o_stick_R() : virtual_stick(aim_solo) {}
o_stick_Lcar1::o_stick_Lcar1() : virtual_stick(move_car_player) {}
o_stick_Lcar::o_stick_Lcar() : virtual_stick(move_car_player2) {}
o_stick_Rcar::o_stick_Rcar() : virtual_stick(aim_car_player2) {}

// The square is placed once from the view's size at this moment; it keeps its place relative to
// the view's top-left corner when the zoom later changes the size.
void virtual_stick::on_create() {
    depth = draw_depth;
    const rt::view_state& v = w().view();
    analog_y = v.h - analog_height - corner_margin;
    analog_x = kind_.aims ? v.w - analog_width - corner_margin : corner_margin;
}

// A car that is not there (wrecked, or not built into this game) takes the writes nowhere.
rt::actor* virtual_stick::driven() const { return kind_.driven(w()); }

bool virtual_stick::counts(int point) const {
    const auto& in = w().input();
    if (!in.touch_held(point)) return false;
    if (rt::approx(device_used, point)) return true;
    const rt::view_state& v = w().view();
    const double tx = w().touch_room_x(point), ty = w().touch_room_y(point);
    const double left = v.x + analog_x, top = v.y + analog_y;
    return tx > left - deadzone && tx < left + analog_width + deadzone && ty > top - deadzone &&
           ty < top + analog_height + deadzone;
}

void virtual_stick::track(int point) {
    device_used = point;
    const double cx = w().view().x + analog_x + analog_width / 2;
    const double cy = w().view().y + analog_y + analog_height / 2;
    const double dx = w().touch_room_x(point) - cx, dy = w().touch_room_y(point) - cy;
    // The tiny offset makes a touch right on the centre point to the right.
    analog_direction = rt::rad_to_deg(std::atan2(dy, dx + 0.000001));
    analog_direction_ship = rt::rad_to_deg(std::atan2(-dy, dx + 0.000001));
    analog_distance = std::min(std::sqrt(dx * dx + dy * dy), analog_width / 2);
    point_x = cx + analog_distance * rt::dcos(analog_direction);
    point_y = cy + analog_distance * rt::dsin(analog_direction);
    write_active();
}

void virtual_stick::write_active() {
    rt::actor* a = driven();
    if (!a) return;
    if (kind_.aims) {
        rt::set_field(*a, "shoot", 1);
        if (analog_distance / (analog_width / 2) > aim_threshold) rt::set_field(*a, "direx", analog_direction_ship);
        return;
    }
    // All or nothing: any touch that counts gives the full speed.
    a->direction = analog_direction_ship;
    a->speed = kind_.speed < 0 ? rt::field_or(*a, "speeder", 0) : kind_.speed;
    if (kind_.walks) rt::set_field(*a, "walk", 1);
}

void virtual_stick::write_release() {
    rt::actor* a = driven();
    if (!a) return;
    if (kind_.aims) {
        rt::set_field(*a, "shoot", 0);
        return;
    }
    a->direction = analog_direction_ship;
    a->speed = 0;
    if (kind_.walks) rt::set_field(*a, "walk", 0);
}

// All of a stick's work happens here, in the world drawing: the driven actor acts on it next frame.
void virtual_stick::on_draw(rt::canvas& c) {
    // A market screen or the pause freezes the stick as it stands, tracked touch included.
    if (w().exists(t_o_market_par) || paused(w())) return;
    analog_distance = 0;
    point_x = w().view().x + analog_x + analog_width / 2;
    point_y = w().view().y + analog_y + analog_height / 2;
    const int tracked = static_cast<int>(device_used);
    if (tracked < 0 || !w().input().touch_held(tracked)) {
        device_used = -1;
        write_release();
    }
    // The last point to count decides, and is the one tracked in the next pass.
    for (int p = 0; p < rt::touch_points; ++p)
        if (counts(p)) track(p);
    draw_stick(c);
}

void virtual_stick::draw_stick(rt::canvas& c) const {
    const double cx = w().view().x + analog_x + analog_width / 2;
    const double cy = w().view().y + analog_y + analog_height / 2;
    c.set_colour(rt::c_white);
    c.set_alpha(0.2);
    c.circle(cx, cy, analog_width / 2);
    c.set_alpha(0.5);
    c.circle(point_x, point_y, analog_width / 4);
    c.set_alpha(1);
    c.set_font(font_txt.id());
    c.set_halign(rt::halign::center);
    c.set_valign(rt::valign::top);
    c.text(point_x, point_y - 20, kind_.label);
    c.set_halign(rt::halign::left);
}

void virtual_stick::fields(rt::field_visitor& v) {
    v.real("analog_width", analog_width);
    v.real("analog_height", analog_height);
    v.real("analog_x", analog_x);
    v.real("analog_y", analog_y);
    v.real("deadzone", deadzone);
    v.real("device_used", device_used);
    v.real("analog_direction", analog_direction);
    v.real("analog_direction_ship", analog_direction_ship);
    v.real("analog_distance", analog_distance);
    v.real("point_x", point_x);
    v.real("point_y", point_y);
}

}  // namespace core
