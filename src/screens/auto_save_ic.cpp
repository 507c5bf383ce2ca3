/*
 * Puts an icon at a fixed overlay place on creation and removes the actor when its timer 0 runs
 * out.
 */
#include "screens/auto_save_ic.hpp"

#include "runtime/assets.hpp"
#include "runtime/draw.hpp"

namespace screens {

namespace {
const rt::sprite_ref disk_spr{"disk_spr"};
}

void auto_save_ic::on_create() {
    set_sprite(disk_spr.id());
    set_timer(0, shown_for);
}

void auto_save_ic::on_timer(int index) {
    if (index == 0) remove();
}

void auto_save_ic::on_overlay(rt::canvas& c) { c.sprite(disk_spr.id(), image_index, 1260, 20); }

}  // namespace screens
