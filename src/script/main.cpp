// brevik-script FILE: plays a scripted session on a fresh simulator ("-" reads standard input).
// brevik-script --report FILE...: plays each file and reports the checklist tasks done.
// brevik-script --list-labs: the labs and tasks by id.
// brevik-script --trace FILE: plays the file and tells, line by line, which rule answered.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "Echo.h"
#include "HandIn.h"
#include "Labs.h"
#include "Licence.h"
#include "Report.h"
#include "Script.h"
#include "Trace.h"

namespace {

constexpr const char* kUsage =
    "Usage: brevik-script [options] FILE\n       brevik-script --report[=FORMAT] [--lab ID] FILE...\n"
    "       brevik-script --list-labs\n       brevik-script --trace FILE\n       brevik-script --verify FILE...\n";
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
    "                 files a summary table follows. Each quiz round played is listed with\n"
    "                 its score.\n"
    "  --report=json  The same as one JSON object.\n"
    "  --report=csv   One row per file and lab (login, name, file, lab, done, total, percent,\n"
    "                 start, end, active minutes, flags), for a spreadsheet or a gradebook.\n"
    "  --report=html  One self-contained page: the class matrix, the averages per lab and\n"
    "                 task, and a printable section per student.\n"
    "  --lab ID       Grades that lab only (a file that never opened it counts 0 of all).\n"
    "  --list-labs    Lists the labs and their tasks with their ids.\n"
    "  --verify       Prints, for each FILE handed in, the checksum of its events, the tasks\n"
    "                 done and the login, to compare with the student's receipt.\n"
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

enum class Report { None, Text, Json, Csv, Html };

int report(const std::vector<std::string>& paths, Report as, const brevik::ReportOptions& options, const char* program) {
    std::vector<brevik::FileGrade> grades;
    grades.reserve(paths.size());
    int status = 0;
    for (const std::string& path : paths) {
        grades.push_back(brevik::gradeFile(path));
        const brevik::FileGrade& g = grades.back();
        if (g.played) continue;
        status = 2;
        std::cerr << "brevik-script: " << brevik::echoed(path) << ": ";
        if (g.errorLine > 0) std::cerr << "line " << g.errorLine << ": ";
        std::cerr << brevik::echoed(g.error, 400) << "\n";
    }
    brevik::flagClass(grades, brevik::installedModelAnswers(program));
    if (as == Report::Json) brevik::writeJsonReport(std::cout, grades, options);
    else if (as == Report::Csv) brevik::writeCsvReport(std::cout, grades, options);
    else if (as == Report::Html) brevik::writeHtmlReport(std::cout, grades, options);
    else brevik::writeTextReport(std::cout, grades, options);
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
    Report reportAs = Report::None;
    brevik::ReportOptions options;
    bool listLabs = false;
    bool trace = false;
    bool verify = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!optionsEnd && (arg == "-h" || arg == "--help")) {
            std::cout << kUsage << kHelp;
            return 0;
        }
        if (!optionsEnd && (arg == "-v" || arg == "--version")) {
            std::cout << "brevik-script " << BREVIK_VERSION << "\n" << brevik::kLicenceNotice;
            return 0;
        }
        if (!optionsEnd && arg == "--") {
            optionsEnd = true;
            continue;
        }
        if (!optionsEnd && (arg == "--report" || arg == "--report=text")) {
            if (reportAs != Report::None) return refuse("--report is given more than once.");
            reportAs = Report::Text;
            continue;
        }
        if (!optionsEnd && arg == "--trace") {
            if (trace) return refuse("--trace is given more than once.");
            trace = true;
            continue;
        }
        if (!optionsEnd && (arg == "--report=json" || arg == "--report=csv" || arg == "--report=html")) {
            if (reportAs != Report::None) return refuse("--report is given more than once.");
            reportAs = arg == "--report=json" ? Report::Json : arg == "--report=csv" ? Report::Csv : Report::Html;
            continue;
        }
        if (!optionsEnd && arg.starts_with("--report="))
            return refuse("Unknown report format '" + brevik::echoed(arg.substr(9)) + "' (text, json, csv or html).");
        if (!optionsEnd && (arg == "--lab" || arg.starts_with("--lab="))) {
            if (arg == "--lab" && i + 1 == argc) return refuse("Missing value after '--lab'.");
            const std::string id = arg == "--lab" ? argv[++i] : std::string(arg.substr(6));
            if (!brevik::findLab(id))
                return refuse("Unknown lab '" + brevik::echoed(id) + "' (brevik-script --list-labs names them).");
            options.lab = id;
            continue;
        }
        if (!optionsEnd && arg == "--verify") {
            verify = true;
            continue;
        }
        if (!optionsEnd && arg == "--list-labs") {
            listLabs = true;
            continue;
        }
        if (!optionsEnd && arg.size() > 1 && arg[0] == '-') return refuse("Unknown option '" + brevik::echoed(arg) + "'.");
        paths.emplace_back(arg);
    }
    if (listLabs) {
        brevik::writeLabList(std::cout);
        return 0;
    }
    if (paths.empty()) return refuse("Missing argument: FILE.");
    if (verify) {
        if (reportAs != Report::None || trace) return refuse("--verify goes alone.");
        int status = 0;
        for (const std::string& path : paths) {
            brevik::HandedIn handedIn;
            std::string error;
            if (!brevik::verifyHandedIn(path, handedIn, error)) {
                std::cerr << "brevik-script: " << brevik::echoed(path, 400) << ": " << brevik::echoed(error, 400) << "\n";
                status = 2;
                continue;
            }
            std::cout << brevik::echoed(path, 400) << ": checksum " << handedIn.checksum << "; " << handedIn.tasks
                      << "; login " << (handedIn.login.empty() ? "unknown" : handedIn.login) << "; handed in "
                      << handedIn.handIns << (handedIn.handIns == 1 ? " time" : " times") << "\n";
        }
        return status;
    }
    if (!options.lab.empty() && reportAs == Report::None) return refuse("--lab needs --report.");
    if (trace && reportAs != Report::None) return refuse("--trace and --report cannot be combined.");
    if (reportAs != Report::None) {
        if (std::count(paths.begin(), paths.end(), "-") > 1) return refuse("Standard input (-) can be read only once.");
        return report(paths, reportAs, options, argv[0]);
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
