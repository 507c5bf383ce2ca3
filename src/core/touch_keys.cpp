/*
 * Turns touches on fixed rectangles into held keyboard keys. Creation registers a virtual key with
 * the world's input and keeps its handle, release gives that key back, and the overlay passes only
 * draw the picture. The concrete types at the end differ just in the arguments they pass to the
 * shared constructor.
 */
#include "core/touch_keys.hpp"

#include "runtime/world.hpp"

namespace core {

namespace {
const rt::sprite_ref button_buy{"button_buy"};
const rt::sprite_ref spr_change_wap{"spr_change_wap"};
const rt::sprite_ref spr_change_gre{"spr_change_gre"};
const rt::sprite_ref spr_butt_buy{"spr_butt_buy"};
const rt::sprite_ref spr_butt_back{"spr_butt_back"};
const rt::sprite_ref spr_butt_left{"spr_butt_left"};
const rt::sprite_ref spr_butt_right{"spr_butt_right"};
}  // namespace

touch_key::touch_key(int key, const char* handle_field, const rt::sprite_ref& picture, bool shows)
    : key_(key), handle_field_(handle_field), picture_(picture), shows_(shows) {}

touch_key::~touch_key() { release(); }

void touch_key::on_create() {
    but = key_;
    set_sprite(picture_.id());
    image_speed = 0;
    const rt::sprite_info& s = picture_.info();
    // The rectangle is measured once: a picture 100 wide at scale 2 registers 200. Nothing here
    // registers it again after the actor moves or is rescaled.
    handle = w().input().add_virtual_key(x, y, s.width * image_xscale, s.height * image_yscale, key_);
}

void touch_key::release() {
    // Removal releases the key and the destructor then calls this again; the zeroed handle turns
    // that second call into a no-op.
    if (handle <= 0) return;
    w().input().delete_virtual_key(static_cast<int>(handle));
    handle = 0;
}

void touch_key::show(rt::canvas& c) {
    if (shows_) c.sprite(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha);
}

void touch_key::fields(rt::field_visitor& v) {
    v.real("but", but);
    v.real(handle_field_, handle);
}

o_butt_market::o_butt_market() : touch_key('A', "mmarket", button_buy, false) {}
o_change_wap::o_change_wap() : touch_key('L', "mbuy", spr_change_wap, false) {}
o_change_gre::o_change_gre() : touch_key('V', "mbuy", spr_change_gre, false) {}
o_butt_buy::o_butt_buy() : touch_key('E', "mbuy", spr_butt_buy, true) {}
o_butt_back::o_butt_back() : touch_key('A', "mback", spr_butt_back, true) {}
o_butt_left::o_butt_left() : touch_key('Q', "mleft", spr_butt_left, true) {}
o_butt_right::o_butt_right() : touch_key('D', "mright", spr_butt_right, true) {}

}  // namespace core
