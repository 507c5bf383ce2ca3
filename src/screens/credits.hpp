// The credits roll, the gameplay tips line and the end-of-story feedback question. Who is
// credited and thanked, the web address shown, the rights line and the feedback page's address
// are settings of the game, read from data/text/credits.json when the game starts.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "runtime/actor.hpp"
#include "runtime/registry.hpp"

namespace screens {

struct credits_settings {
    std::string author;                 // credited for story, audio, art, text and code
    std::array<std::string, 5> thanks;  // the special thanks, one a row
    std::string thanks_row;             // the first row under "THANKS TO:"
    std::string website;                // shown as text
    std::string rights;
    std::string feedback;               // the page the feedback question opens: http or https only

    // Reads and checks the file; throws std::runtime_error naming the file and the fault.
    static credits_settings load(const std::filesystem::path& file);
    // The game's settings, read once from the data folder.
    static const credits_settings& game();
};

// The 42 rows of the roll, joined by CR LF.
std::string credits_text(const credits_settings& s);

// A roll of the credits, from below the screen up, then the main menu. The three kinds differ
// only in the skips they take.
class credit_roll : public rt::actor {
public:
    static constexpr double start_y = 750, end_y = -1400, step = 2, faster = 10;
    double yy = start_y;  // the top of the text in the room

    void on_input() override;
    void on_step() override;
    void on_room_end() override;
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override { v.real("yy", yy); }

protected:
    struct skips {
        bool pad, tap, escape;
    };
    explicit credit_roll(skips s) : skips_(s) {}

private:
    skips skips_;
};

// Of the credits room: every skip.
class credit_txt : public credit_roll { public: credit_txt() : credit_roll({true, true, true}) {} };
// After the story's true end: all but Escape.
class credit_txtendvrai : public credit_roll { public: credit_txtendvrai() : credit_roll({true, true, false}) {} };
// After the story's other end: none; it always runs whole.
class credit_txtend : public credit_roll { public: credit_txtend() : credit_roll({false, false, false}) {} };

// The tips line of the early episodes: six tips in turn, 200 frames each, near the bottom.
class o_help : public rt::actor {
public:
    static constexpr double period = 200;
    static constexpr int tips = 6;
    // From this episode counter on the player knows the game: the line goes.
    static constexpr double known_from = 3;
    double tip = 1, alf = 0.5;

    void on_create() override;
    void on_timer(int index) override;
    void on_step() override;
    void on_draw(rt::canvas&) override {}
    void on_overlay(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;
};

// Asked once at the end of the story, in the current language, while the player has not
// answered yes: yes marks it answered and opens the feedback page.
void rateordie(rt::world& w);

void add_credits(rt::registry& r);

}  // namespace screens
