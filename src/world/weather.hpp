// Rain and storm. A room that wants weather holds a generator: the rain `o_rain_gen` drops 2
// drops every 10 frames around the view, the storm `o_rain_gen_temp` 5, and strikes lightning
// (the white room flash and a thunderclap) at random delays. The rain loop plays while the
// generator stands and stops with its room. None of it changes play.
#pragma once

#include "runtime/actor.hpp"
#include "runtime/draw.hpp"

namespace world {

class o_rain_gen : public rt::actor {
public:
    static constexpr int drop_timer = 0;
    static constexpr double drop_every = 10;

    double edge = 200;  // margin around the view within which drops fall

    o_rain_gen() = default;
    void on_create() override;
    void on_timer(int index) override;
    void on_room_end() override;
    void fields(rt::field_visitor& v) override;

protected:
    o_rain_gen(double margin, int drops) : edge(margin), drops_(drops) {}

private:
    int drops_ = 2;  // a timer's worth
};

class o_rain_gen_temp : public o_rain_gen {
public:
    static constexpr int lightning_timer = 7;

    o_rain_gen_temp() : o_rain_gen(150, 5) {}
    void on_create() override;
    void on_timer(int index) override;
};

// A drop seen from above the view's centre: a streak that falls toward its ground point from
// outward, longest at the view's edges; where it lands it leaves a splash.
class o_rain : public rt::actor {
public:
    double height = 40;  // above its ground point, 2 less each frame
    void on_create() override;
    void on_step() override;
    void on_destroy() override;
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;
};

class o_rain_splash : public rt::actor {
public:
    void on_create() override;
    void on_animation_end() override { remove(); }
};

}  // namespace world
