// brevik-script FILE: plays a scripted session on a fresh simulator ("-" reads standard input).
#include <fstream>
#include <iostream>
#include <string>

#include "Script.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: brevik-script FILE   (FILE may be - for standard input)\n";
        return 2;
    }
    const std::string path = argv[1];
    if (path == "-") return brevik::runScript(std::cin, std::cout, std::cerr);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << "brevik-script: cannot read " << path << "\n";
        return 2;
    }
    return brevik::runScript(file, std::cout, std::cerr);
}
