// Touch keys: rectangles of the 1280 x 720 overlay that stand for keyboard keys. While a touch
// point (or the left mouse button) is held on one, its key reads as held, so whatever reads the
// keyboard works on a touch screen as it is. The rectangle's top-left corner is the actor's
// position and its size is the actor's picture times its scale.
//
// A key's virtual key lasts exactly as long as the actor: removed with it, and released with it
// when a room change drops it without a removal handler, so no key outlives its room to steer
// what comes next.
#pragma once

#include "runtime/actor.hpp"
#include "runtime/assets.hpp"

namespace core {

class touch_key : public rt::actor {
public:
    // `handle_field` names the field that keeps the registered rectangle; `shows`: whether the
    // key draws its picture on the overlay.
    touch_key(int key, const char* handle_field, const rt::sprite_ref& picture, bool shows);
    ~touch_key() override;

    double but = 0;       // the key code it stands for
    double handle = 0;    // of its virtual key, 0 while none

    void on_create() override;
    void on_destroy() override { release(); }
    void on_draw(rt::canvas&) override {}
    void on_overlay_begin(rt::canvas& c) override { show(c); }
    void on_overlay(rt::canvas& c) override { show(c); }
    void on_overlay_end(rt::canvas& c) override { show(c); }
    void fields(rt::field_visitor& v) override;

private:
    void release();
    void show(rt::canvas& c);

    int key_;
    const char* handle_field_;
    const rt::sprite_ref& picture_;
    bool shows_;
};

// Player 1's action key ('A'), over the spot where the crate and the pads show `button_buy`.
class o_butt_market : public touch_key { public: o_butt_market(); };
// Player 1's next weapon ('L'), over the weapon icon of the HUD.
class o_change_wap : public touch_key { public: o_change_wap(); };
// 'V', which nothing reads.
class o_change_gre : public touch_key { public: o_change_gre(); };
// The four keys of player 1's market screens.
class o_butt_buy : public touch_key { public: o_butt_buy(); };
class o_butt_back : public touch_key { public: o_butt_back(); };
class o_butt_left : public touch_key { public: o_butt_left(); };
class o_butt_right : public touch_key { public: o_butt_right(); };

}  // namespace core
