// Props that stand in a level for the look of it: trees the players walk under, the red smoke
// flare and its glow, parked cars and small animated decorations. Nothing hurts them.
#pragma once

#include "runtime/actor.hpp"

namespace world {

// Drawn over the units; a player under its crown sees it half clear, so no one is lost under it.
class o_tree : public rt::actor {
public:
    void on_create() override;
    void on_draw(rt::canvas& c) override;

protected:
    virtual bool shown() const;
};

// The same tree, drawn only near the room's music marker.
class o_tree2 : public o_tree {
public:
    void on_create() override;

protected:
    bool shown() const override;
};

// A smoke flare on the ground: a red glow, and a puff of smoke every 40 frames.
class fumi : public rt::actor {
public:
    static constexpr int smoke_timer = 0;
    void on_create() override;
    void on_timer(int index) override;
    void on_draw(rt::canvas& c) override;
};

// The flare's glow, flickering red over the floor until the room ends.
class rayonfumi : public rt::actor {
public:
    void on_create() override;
    void on_draw(rt::canvas& c) override;
};

// A parked car.
class carkeuf : public rt::actor {
public:
    void on_create() override;
    void on_draw(rt::canvas& c) override;
};

// A small decoration that blinks slowly (a warning lamp).
class o_cli : public rt::actor {
public:
    void on_create() override;
    void on_draw(rt::canvas& c) override;
};

}  // namespace world
