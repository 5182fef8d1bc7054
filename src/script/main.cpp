// brevik-script FILE: plays a scripted session on a fresh simulator ("-" reads standard input).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "Echo.h"
#include "Script.h"

namespace {

constexpr const char* kUsage = "Usage: brevik-script [options] FILE\n";
constexpr const char* kHelp =
    "Plays a scripted session (typing, keys, clicks, text edits) on a fresh simulator without\n"
    "drawing any window, and prints the whole state as one line of JSON at each 'dump'.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Displays help on commandline options.\n"
    "  -v, --version  Displays version information.\n"
    "\n"
    "Arguments:\n"
    "  FILE           The script to play; - reads standard input.\n"
    "\n"
    "Exit status: 0 when every line was understood; 2 when a line is malformed (the message\n"
    "names the line) or the command line is wrong.\n";

int refuse(const std::string& message) {
    std::cerr << "brevik-script: " << message << "\nTry 'brevik-script --help' for more information.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string path;
    bool havePath = false;
    bool optionsEnd = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!optionsEnd && (arg == "-h" || arg == "--help")) {
            std::cout << kUsage << kHelp;
            return 0;
        }
        if (!optionsEnd && (arg == "-v" || arg == "--version")) {
            std::cout << "brevik-script " << BREVIK_VERSION << "\n";
            return 0;
        }
        if (!optionsEnd && arg == "--") {
            optionsEnd = true;
            continue;
        }
        if (!optionsEnd && arg.size() > 1 && arg[0] == '-') return refuse("Unknown option '" + brevik::echoed(arg) + "'.");
        if (havePath) return refuse("Unexpected argument '" + brevik::echoed(arg) + "'.");
        path = arg;
        havePath = true;
    }
    if (!havePath) return refuse("Missing argument: FILE.");

    if (path == "-") return brevik::runScript(std::cin, std::cout, std::cerr);
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        std::cerr << "brevik-script: cannot read " << brevik::echoed(path) << ": it is a directory\n";
        return 2;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << "brevik-script: cannot read " << brevik::echoed(path) << "\n";
        return 2;
    }
    return brevik::runScript(file, std::cout, std::cerr);
}
