// System services through SDL: the yes/no question as a message box, web addresses in the
// system's browser (http and https only), screen power saving. The store's statistics reset is
// a stand-in that does nothing here: no store runs on this platform.
#pragma once

#include <string>

#include "runtime/system.hpp"

struct SDL_Window;

namespace platform {

class sdl_system : public rt::system_services {
public:
    explicit sdl_system(SDL_Window* parent = nullptr) : parent_(parent) {}
    bool ask_yes_no(const std::string& question) override;
    bool open_url(const std::string& url) override;
    void set_screen_saver(bool enabled) override;
    void reset_statistics() override {}

private:
    SDL_Window* parent_;
};

}  // namespace platform
