// brevik-script FILE: plays a scripted session on a fresh simulator ("-" reads standard input).
// brevik-script --report FILE...: plays each file and reports the checklist tasks done.
// brevik-script --trace FILE: plays the file and tells, line by line, which rule answered.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "Echo.h"
#include "Report.h"
#include "Script.h"
#include "Trace.h"

namespace {

constexpr const char* kUsage =
    "Usage: brevik-script [options] FILE\n       brevik-script --report[=json] FILE...\n       brevik-script --trace FILE\n";
constexpr const char* kHelp =
    "Plays a scripted session or a recording (typing, keys, clicks, text edits) on a fresh\n"
    "simulator without drawing any window, and prints the whole state as one line of JSON at\n"
    "each 'dump'.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Displays help on commandline options.\n"
    "  -v, --version  Displays version information.\n"
    "  --report       Grades each FILE instead: for every checklist window loaded at the end,\n"
    "                 its caption, each task done or not done, and the total; for several\n"
    "                 files a summary table follows.\n"
    "  --report=json  The same as one JSON object.\n"
    "  --trace        Prints, instead of the dumps, after each typed line: the console and\n"
    "                 mode it was typed in, the rule that answered it ('rejected' when the\n"
    "                 rejection message replaced it, 'offered again' when nothing answered)\n"
    "                 and the checklist tasks it ticked.\n"
    "\n"
    "Arguments:\n"
    "  FILE           The script or recording to play; - reads standard input.\n"
    "\n"
    "Exit status: 0 when every line was understood (with --report: of every file); 2 when a\n"
    "line is malformed (the message names the line) or the command line is wrong.\n";

int refuse(const std::string& message) {
    std::cerr << "brevik-script: " << message << "\nTry 'brevik-script --help' for more information.\n";
    return 2;
}

int report(const std::vector<std::string>& paths, bool json) {
    std::vector<brevik::FileGrade> grades;
    grades.reserve(paths.size());
    int status = 0;
    for (const std::string& path : paths) {
        grades.push_back(brevik::gradeFile(path));
        const brevik::FileGrade& g = grades.back();
        if (g.played) continue;
        status = 2;
        std::cerr << "brevik-script: ";
        if (g.errorLine > 0) std::cerr << brevik::echoed(path) << ": line " << g.errorLine << ": ";
        std::cerr << g.error << "\n";
    }
    if (json) brevik::writeJsonReport(std::cout, grades);
    else brevik::writeTextReport(std::cout, grades);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "brevik-script: cannot write the report\n";
        return 2;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> paths;
    bool optionsEnd = false;
    enum class Report { None, Text, Json } reportAs = Report::None;
    bool trace = false;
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
        if (!optionsEnd && (arg == "--report" || arg == "--report=text")) {
            reportAs = Report::Text;
            continue;
        }
        if (!optionsEnd && arg == "--trace") {
            trace = true;
            continue;
        }
        if (!optionsEnd && arg == "--report=json") {
            reportAs = Report::Json;
            continue;
        }
        if (!optionsEnd && arg.starts_with("--report="))
            return refuse("Unknown report format '" + brevik::echoed(arg.substr(9)) + "' (text or json).");
        if (!optionsEnd && arg.size() > 1 && arg[0] == '-') return refuse("Unknown option '" + brevik::echoed(arg) + "'.");
        paths.emplace_back(arg);
    }
    if (paths.empty()) return refuse("Missing argument: FILE.");
    if (trace && reportAs != Report::None) return refuse("--trace and --report cannot be combined.");
    if (reportAs != Report::None) {
        if (std::count(paths.begin(), paths.end(), "-") > 1) return refuse("Standard input (-) can be read only once.");
        return report(paths, reportAs == Report::Json);
    }
    if (paths.size() > 1) return refuse("Unexpected argument '" + brevik::echoed(paths[1]) + "' (several files need --report).");

    const std::string& path = paths.front();
    if (trace) {
        brevik::ScriptPlayer player;
        if (path == "-") return brevik::traceScript(std::cin, player, std::cout, std::cerr);
        std::ifstream file;
        if (std::string error; !brevik::openScript(path, file, error)) {
            std::cerr << "brevik-script: " << error << "\n";
            return 2;
        }
        return brevik::traceScript(file, player, std::cout, std::cerr);
    }
    if (path == "-") return brevik::runScript(std::cin, std::cout, std::cerr);
    std::ifstream file;
    if (std::string error; !brevik::openScript(path, file, error)) {
        std::cerr << "brevik-script: " << error << "\n";
        return 2;
    }
    return brevik::runScript(file, std::cout, std::cerr);
}
