// The card rooms between the scenes: each episode's presentation and title card, the closing
// card, the death cards, the mission title card, the end cards with their pictures, and the
// continue screen that lets the player go on with a tap or back with Backspace. The episode
// unlocker of the end rooms raises the episode counter, and the rules actor sets the start of a
// story level. Every one of them is placed by its room; nothing else makes them.
#pragma once

#include <string>

#include "core/txt_loca.hpp"
#include "runtime/actor.hpp"

namespace story {

// A card that shows one text of the text table in the room, white, font 4, centred on its x with
// the top of its first line 25 units above its y. A title card also sounds the episode's start.
class text_card : public rt::actor {
public:
    static constexpr double rise = 25;
    void on_create() override;
    void on_draw(rt::canvas& c) override;

private:
    const core::text_key* key_ = nullptr;
};

// The card types that text_card serves, with the key each shows and whether it is a title card.
struct text_card_kind {
    const char* type;
    const core::text_key& key;
    bool title;
};
extern const text_card_kind text_cards[27];

// The mission title card: the rule's name and its briefing. It holds the mission mode (`story`
// 0) every frame and once more as its room ends, so a continue screen's tap in the same room
// cannot leave the game in the story mode.
class o_tilteMISS : public rt::actor {
public:
    void on_create() override;
    void on_step() override;
    void on_room_end() override;
    void on_draw(rt::canvas& c) override;
};

// An end card: its own picture, which opens the room from black and later fades to the next room.
class end_card : public rt::actor {
public:
    void on_create() override;
    void on_timer(int index) override;

protected:
    struct look {
        const char* picture;
        double speed;        // frames of the picture per frame
        bool saves;          // shows the saving icon as it opens
        double fade_at;      // frames to the fade to the next room
        double shot_at = 0;  // frames to a pistol shot; 0 for none
    };
    explicit end_card(const look& l) : look_(l) {}

private:
    look look_;
};

class o_tilteend : public end_card { public: o_tilteend(); };
class end_dead : public end_card { public: end_dead(); };
class end_suicide : public end_card { public: end_suicide(); };

// The continue screen: a tap anywhere goes on into the story, Backspace goes back to the menu the
// run came from. Both players start what follows with the starting kit.
class story_wantcontinue : public rt::actor {
public:
    static constexpr double hint_after = 30;
    double visi = 0;  // 1 while the hint shows

    void on_create() override;
    void on_timer(int index) override;
    void on_step() override;
    void on_draw(rt::canvas& c) override;
    void fields(rt::field_visitor& v) override;
};

// Placed in the end room of an episode: a first play of it opens the next episode.
class episode_unlocker : public rt::actor {
public:
    void on_create() override;
    void on_draw(rt::canvas&) override {}
};

// The end rooms and the raises of the episode counter they make: a counter of exactly `from` in
// `room` becomes `to`, with the new-episode notice. Replays raise nothing.
struct episode_raise {
    const char* room;
    double from, to;
};
extern const episode_raise episode_raises[9];

// Sets the start of a story level: the figures of Alan and John, 14000 $, wave 3, no kills.
class story_rules : public rt::actor {
public:
    void on_create() override;
    void on_draw(rt::canvas&) override {}
};

}  // namespace story
