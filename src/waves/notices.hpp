// Notices: short-lived overlay actors that show one text or picture for a fixed number of
// frames and then remove themselves. Their time runs during a pause too.
#pragma once

#include <initializer_list>
#include <vector>

#include "core/txt_loca.hpp"
#include "runtime/actor.hpp"
#include "runtime/assets.hpp"
#include "runtime/math.hpp"
#include "runtime/registry.hpp"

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

// A market's refusal, beside the refused player's panel: in dark red, above it, for 20 frames,
// and only while that player's market screen stands.
class refusal_notice : public notice {
public:
    static constexpr double lifetime = 20;
    refusal_notice(int player, const core::text_key& key, rt::colour col,
                   std::initializer_list<const rt::type_ref*> screens)
        : notice(lifetime), player_(player), key_(key), colour_(col), screens_(screens) {}
    void on_create() override;
    void on_overlay(rt::canvas& c) override;

private:
    int player_;  // 1 on the left, 2 on the right
    const core::text_key& key_;
    rt::colour colour_;
    std::vector<const rt::type_ref*> screens_;
};

// Not enough money, a level still too low, the item already at its most: player 1's and player 2's.
class draw_txt_need_money : public refusal_notice { public: draw_txt_need_money(); };
class draw_txt_nothavelvl : public refusal_notice { public: draw_txt_nothavelvl(); };
class draw_txt_have_this : public refusal_notice { public: draw_txt_have_this(); };
class draw_txt_need_money2 : public refusal_notice { public: draw_txt_need_money2(); };
class draw_txt_nothavelvl2 : public refusal_notice { public: draw_txt_nothavelvl2(); };
class draw_txt_have_this2 : public refusal_notice { public: draw_txt_have_this2(); };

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
// The secret mission has opened; the mission mode has opened; a story episode has opened.
class lvlscr_notif : public text_notice { public: lvlscr_notif(); };
class lvlmiss_notif : public text_notice { public: lvlmiss_notif(); };
class notif_newepisode : public text_notice { public: notif_newepisode(); };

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

// The boss banner, which takes the place of the wave banners.
class boss_text : public notice {
public:
    boss_text() : notice(80) {}
    void on_create() override;
    void on_overlay(rt::canvas& c) override;
};

// The danger warning: a faint red line with the refusal sound.
class zombie_to_pret : public notice {
public:
    zombie_to_pret() : notice(20) {}
    void on_create() override;
    void on_overlay(rt::canvas& c) override;
};

}  // namespace waves
