// scenario_check FILE...: runs each scenario file under game_sim and judges its facts. Prints one
// line per fact that does not hold; exits 0 when all hold, 1 when one does not, 2 on a file that
// cannot be read as a scenario.
#include <algorithm>
#include <fstream>
#include <iostream>

#include "game_setup.hpp"
#include "support/scenario.hpp"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: scenario_check FILE.sim...\n";
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        try {
            std::ifstream in(argv[i]);
            if (!in) throw support::sim_error(std::string("cannot read ") + argv[i]);
            const support::scenario s = support::read_scenario(in, argv[i], &game::setup());
            const auto failed = support::check_scenario(s);
            for (const std::string& f : failed) std::cout << f << '\n';
            if (!failed.empty()) status = std::max(status, 1);
            else std::cout << argv[i] << ": " << s.expects.size() << " facts hold\n";
        } catch (const std::exception& e) {
            std::cout << e.what() << '\n';
            status = 2;
        }
    }
    return status;
}
