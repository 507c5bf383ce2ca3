// Pictures the menu rooms stand up: the three title figures, lit on the game-type screen while
// nothing is chosen there; the figure with the hidden level switch; the plain pictures of the
// rooms (the game's name on the title); and the caption that says Escape leads back.
#pragma once

#include "runtime/actor.hpp"
#include "runtime/assets.hpp"
#include "runtime/registry.hpp"

namespace screens {

class title_figure : public rt::actor {
public:
    void on_create() override;
    void on_step() override;
    void on_draw(rt::canvas& c) override;

    struct look {
        const rt::sprite_ref* sprite;
        double lit_depth, grey_depth;  // in front of the others when lower
        bool mirrored;                 // faces the other way on the game-type screen
    };

protected:
    explicit title_figure(const look& l) : look_(l) {}

private:
    bool lit() const;
    bool on_game_type_screen() const;
    const look& look_;
};

class alantilte : public title_figure { public: alantilte(); };
class johntilte : public title_figure { public: johntilte(); };
class rusttilte : public title_figure { public: rusttilte(); };

// A double tap (a right press) on it opens every mode and area: the player level becomes 30.
class zztilte : public rt::actor {
public:
    static constexpr double top_level = 30;
    void on_create() override;
    void on_input() override;
};

// "BACK PRESS ESCAPE", at the top right of the screen.
class beta_txt : public rt::actor {
public:
    void on_draw(rt::canvas&) override {}
    void on_overlay(rt::canvas& c) override;
};

void add_figures(rt::registry& r);

}  // namespace screens
