// Notices: short-lived overlay actors that show one text or picture for a fixed number of
// frames and then remove themselves. Their time runs during a pause too.
#pragma once

#include "core/txt_loca.hpp"
#include "runtime/actor.hpp"
#include "runtime/assets.hpp"

namespace waves {

class notice : public rt::actor {
public:
    explicit notice(double lifetime) : lifetime_(lifetime) {}
    void on_create() override { set_timer(0, lifetime_); }
    void on_timer(int index) override {
        if (index == 0) remove();
    }

private:
    double lifetime_;
};

// A notice that shows one text of the table, centred, and may chime as it comes.
class text_notice : public notice {
public:
    struct look {
        double lifetime;
        const core::text_key* key;
        const rt::font_ref* font;
        double x, y, scale;
        bool chime;  // plays the notice sound unless it plays already
    };
    explicit text_notice(const look& l) : notice(l.lifetime), look_(l) {}
    void on_create() override;
    void on_overlay(rt::canvas& c) override;

private:
    look look_;
};

// The level-up picture.
class lvlup_notif : public notice {
public:
    lvlup_notif() : notice(80) {}
    void on_create() override;
    void on_overlay(rt::canvas& c) override;
};

// New weapons on sale, a new area open, a new mission rule open.
class lvlup_guns : public text_notice { public: lvlup_guns(); };
class lvlup_level : public text_notice { public: lvlup_level(); };
class lvlup_mode : public text_notice { public: lvlup_mode(); };
// The secret mission has opened.
class lvlscr_notif : public text_notice { public: lvlscr_notif(); };

// The wave banner of every wave start; it also starts the battle music. Once the mission is won
// it shows nothing.
class start_wave : public text_notice {
public:
    start_wave();
    void on_create() override;
};

// The wave-end banner; the battle music stops with it.
class end_wave : public text_notice {
public:
    end_wave();
    void on_create() override;
};

}  // namespace waves
