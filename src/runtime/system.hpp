// Services of the system outside the game: a yes/no question, the web browser, screen power
// saving, and the reset of the store's statistics and achievements.
#pragma once

#include <string>

namespace rt {

class system_services {
public:
    virtual ~system_services() = default;
    virtual bool ask_yes_no(const std::string& question) = 0;
    // Opens a web address in the system's browser; only http and https addresses are opened.
    virtual bool open_url(const std::string& url) = 0;
    virtual void set_screen_saver(bool enabled) = 0;
    virtual void reset_statistics() = 0;
};

// Only web addresses are handed to the browser, never a file or a command.
bool is_web_address(const std::string& url);

}  // namespace rt
