// The four end screens of a run: game over, economic failure, economic win and mission
// complete. Each gives both players the starting kit as it opens, shows the saving icon and draws
// its lines on the end band; after the run reset a tap retries the room and Backspace goes to
// the main menu. The markets stay shut under every one, and the players stand frozen under all
// but the game over, where a surviving player can still move.
#pragma once

#include <string>
#include <vector>

#include "core/txt_loca.hpp"
#include "screens/flow.hpp"

namespace screens {

class end_screen : public run_screen {
public:
    void on_create() override;
    void on_step() override;
    void on_overlay_end(rt::canvas& c) override;

protected:
    struct line { std::string text; double y; };
    virtual bool holds_players() const { return true; }
    // The title's text key and the lines under it, as they read now.
    virtual const core::text_key& title_key() const = 0;
    virtual std::vector<line> lines() = 0;
};

class o_dead_txt : public end_screen {
protected:
    bool holds_players() const override { return false; }
    const core::text_key& title_key() const override;
    std::vector<line> lines() override;
};

class o_loose_ecomode : public end_screen {
protected:
    const core::text_key& title_key() const override;
    std::vector<line> lines() override;
};

// In the economic mode it stands only while the money still makes the goal; otherwise the
// failure screen takes its place.
class o_win_txt : public end_screen {
public:
    void on_create() override;

protected:
    const core::text_key& title_key() const override;
    std::vector<line> lines() override;
};

class o_mission_complied : public end_screen {
protected:
    const core::text_key& title_key() const override;
    std::vector<line> lines() override;
};

}  // namespace screens
