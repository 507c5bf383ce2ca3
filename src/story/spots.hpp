// The story levels' objectives beside surviving, and the dead they leave lying about.
//
//   gaz_cursor      the refuel spot: a gauge that fills while player 1 stands on it between
//                   waves; full, it ends the level
//   search_cursor   a search spot: the same gauge, shorter; full, it is gone, and the level
//                   ends once none is left
//   zone_to_join    a marker that shows where to go, only between waves
//   protect_cursor  the family's spot: worn down while an enemy stands at it; used up, the
//                   family is lost and the game is over
//   corps           a body on the ground, with its flies
//
// Between waves means, as everywhere: no wave spawner and no enemy, with a human player left.
#pragma once

#include <string>

#include "runtime/actor.hpp"
#include "runtime/assets.hpp"

namespace story {

// What tells a filling spot apart (the refuel spot is one; a search spot would be another).
struct filling_spot_kind {
    double start, full;            // progress at creation and when done
    double reach;                  // player 1 closer than this (outline to outline) fills it
    const char* en;                // the line shown while it fills
    const char* fr;
    double en_alpha, fr_alpha;
    const rt::sprite_ref* gauge;   // frame = the progress's whole part
    bool ends_level;               // its removal makes the fade to the next room
};
extern const filling_spot_kind refuel_spot, search_spot;

class filling_spot : public rt::actor {
public:
    static constexpr int tick_timer = 0;
    static constexpr double tick_every = 5, tick_step = 0.1;
    static constexpr double line_x = 640, line_y = 500;
    static constexpr double turned = 10;           // degrees
    static constexpr double highlight_speed = 0.1; // frames per frame
    static constexpr double hint_offset = 60;

    double gasss = 0;  // progress
    double sprb = -1;  // the input hint picture, by scheme and layout

    void on_create() override;
    void on_timer(int index) override;
    void on_step() override;
    void on_destroy() override;
    void on_draw(rt::canvas& c) override;
    void on_overlay(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;

protected:
    explicit filling_spot(const filling_spot_kind& k) : kind_(k) {}

private:
    bool player_1_on_it() const;
    const filling_spot_kind& kind_;
    double highlight_ = 0;
};

class gaz_cursor : public filling_spot {
public:
    gaz_cursor() : filling_spot(refuel_spot) {}
};

class search_cursor : public filling_spot {
public:
    search_cursor() : filling_spot(search_spot) {}
};

// Between waves: no spawner and no enemy, and at least one human player.
bool between_waves(const rt::world& w);

class protect_cursor : public rt::actor {
public:
    static constexpr double reach = 10, wear = 0.2, turned = 10, opacity = 0.8;

    double life = 4;  // its whole part is also the frame its picture shows

    void on_create() override;
    void on_step() override;
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;
};

class zone_to_join : public rt::actor {
public:
    static constexpr double speed = 0.1;  // frames per frame
    void on_create() override;
    void on_draw(rt::canvas& c) override;
};

class corps : public rt::actor {
public:
    double rot = 0;  // the angle of the ground picture under it

    void on_create() override;
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;
};

}  // namespace story
