// Builds a model answer for the package: the recording of a lab walk-through.
//   brevik-model-answer WALKTHROUGH.script OUT.brevik [LINE...]
// With LINE, the answer ends before the walk-through's first line equal to the words of LINE
// joined by blanks.
#include <fstream>
#include <iostream>
#include <string>

#include "script/ModelAnswer.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: brevik-model-answer WALKTHROUGH.script OUT.brevik [LINE...]\n";
        return 2;
    }
    std::string endBefore;
    for (int i = 3; i < argc; ++i) endBefore += (i > 3 ? " " : "") + std::string(argv[i]);
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "brevik-model-answer: cannot read " << argv[1] << "\n";
        return 2;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    std::string error;
    const std::string madeBy = brevik::modelAnswerMadeBy();
    if (!out || !brevik::makeModelAnswer(in, out, madeBy, error, endBefore)) {
        std::cerr << "brevik-model-answer: " << argv[1] << ": " << (error.empty() ? "cannot write the recording" : error) << "\n";
        return 2;
    }
    return 0;
}
