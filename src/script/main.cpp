// brevik-script FILE: plays a scripted session on a fresh simulator ("-" reads standard input).
// brevik-script --report FILE...: plays each file and reports the checklist tasks done.
// brevik-script --list-labs: the labs and tasks by id.
// brevik-script --trace FILE: plays the file and tells, line by line, which rule answered.
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Echo.h"
#include "script/Hints.h"
#include "script/HandIn.h"
#include "script/Labs.h"
#include "script/Licence.h"
#include "script/LineReader.h"
#include "script/ModelAnswer.h"
#include "script/Report.h"
#include "script/Script.h"
#include "script/Trace.h"

namespace {

// Printed before kHelp by --help; only the usage lines, without the option descriptions.
constexpr const char* kUsage =
    "Usage: brevik-script [options] FILE\n"
    "       brevik-script --report[=FORMAT] [--lab ID] [--due TIME [--count-late]] [--] FILE|DIR...\n"
    "       brevik-script --list-labs\n       brevik-script --trace FILE\n       brevik-script --hints LAB\n"
    "       brevik-script --verify FILE...\n";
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
    "  --report=csv   One row per student and lab or quiz, for a gradebook (login, name, lab,\n"
    "                 done, total, percent, late, first start, last end, active minutes,\n"
    "                 files, flags); the files not graded are listed on standard error.\n"
    "  --report=csv-files\n"
    "                 One row per file and lab or quiz, the files not graded among them.\n"
    "  --report=html  One self-contained page that prints: the grades, a matrix per lab, and a\n"
    "                 page per student.\n"
    "  --lab ID       Grades that lab only (a file that never opened it counts 0 of all).\n"
    "  --due TIME     Marks each task first done after TIME late (\"2026-12-20 23:59\", local\n"
    "                 time, or with an offset: \"2026-12-20T23:59:00+01:00\"); late tasks do\n"
    "                 not count.\n"
    "  --count-late   With --due: late tasks count all the same (they stay marked).\n"
    "  --list-labs    Lists the labs and their tasks with their ids.\n"
    "  --verify       Prints, for each FILE handed in, the checksum of its events, the tasks\n"
    "                 done and the login, to compare with the student's receipt.\n"
    "  --trace        Prints, instead of the dumps, after each typed line: the console and\n"
    "                 mode it was typed in, the rule that answered it ('rejected' when the\n"
    "                 rejection message replaced it, 'offered again' when nothing answered)\n"
    "                 and the checklist tasks it ticked.\n"
    "  --hints LAB    Prints the hint sheet of a lab (an id of --list-labs): every task with\n"
    "                 the two levels of hint the windows give, derived from the lab's model\n"
    "                 answer, in the order the model answer does the tasks.\n"
    "\n"
    "Arguments:\n"
    "  FILE           The script or recording to play; - reads standard input. A file whose\n"
    "                 name starts with - goes after --.\n"
    "  DIR            With --report: the recordings under it (*.brevik, in subfolders too).\n"
    "\n"
    "Exit status: 0 when every line was understood (with --report: every file was graded);\n"
    "1 with --report when some files could not be graded (the others are); 2 when a line is\n"
    "malformed (the message names the line), nothing could be graded, or the command line is\n"
    "wrong.\n";

// Every command-line error goes through here, so each exits with status 2 and points at --help.
int refuse(const std::string& message) {
    std::cerr << "brevik-script: " << message << "\nTry 'brevik-script --help' for more information.\n";
    return 2;
}

// None means no --report was given; Text covers both --report and --report=text.
enum class Report { None, Text, Json, Csv, CsvFiles, Html };

// Grades every collected file, writes the chosen report to standard output and returns 0 when all
// were graded, 1 when only some were, 2 when none were or the report could not be written.
int report(const std::vector<std::string>& paths, Report as, const brevik::ReportOptions& options, const char* program) {
    const brevik::ClassFiles found = brevik::collectRecordings(paths);
    std::vector<brevik::FileGrade> grades;
    grades.reserve(found.entries.size());
    int graded = 0;
    for (const brevik::ClassEntry& entry : found.entries) {
        // A file the collector could not take still gets a grade entry carrying its error, so it
        // appears in the report as not graded.
        if (entry.error.empty()) {
            grades.push_back(brevik::gradeFile(entry.path));
        } else {
            grades.emplace_back();
            grades.back().file = entry.path;
            grades.back().error = entry.error;
        }
        brevik::FileGrade& g = grades.back();
        // Only played files count as graded and are checked against the due time; the rest are
        // named on standard error with the line that stopped them, when known.
        if (g.played) {
            ++graded;
            brevik::markLate(g, options);
            continue;
        }
        // Paths and errors are passed through echoed with a limit of 400, keeping one bad name
        // from flooding the terminal.
        std::cerr << "brevik-script: " << brevik::echoed(entry.path, 400) << ": not graded: ";
        if (g.errorLine > 0) std::cerr << "line " << g.errorLine << ": ";
        std::cerr << brevik::echoed(g.error, 400) << "\n";
    }
    if (!found.skipped.empty()) {
        std::cerr << "brevik-script: left out " << found.skipped.size()
                  << (found.skipped.size() == 1 ? " file" : " files") << " not named *.brevik:";
        // At most five skipped names are listed; with eight skipped, five are named followed by
        // "and 3 more".
        for (std::size_t i = 0; i < found.skipped.size() && i < 5; ++i)
            std::cerr << (i ? ", " : " ") << brevik::echoed(found.skipped[i], 200);
        if (found.skipped.size() > 5) std::cerr << " and " << found.skipped.size() - 5 << " more";
        std::cerr << "\n";
    }
    // The answers the program carries, and those installed beside it (another version's).
    std::vector<brevik::ModelAnswerText> answers = brevik::builtInModelAnswers();
    // Installed answers are appended after the built-in ones, so both sets reach flagClass.
    for (brevik::ModelAnswerText& installed : brevik::installedModelAnswers(program)) answers.push_back(std::move(installed));
    // With no model answers at all the report is still written; only the check against them is
    // skipped.
    if (answers.empty())
        std::cerr << "brevik-script: no model answers: no file is checked against them\n";
    brevik::flagClass(grades, answers);
    if (as == Report::Json) brevik::writeJsonReport(std::cout, grades, options);
    else if (as == Report::Csv) brevik::writeCsvReport(std::cout, grades, options);
    else if (as == Report::CsvFiles) brevik::writeCsvFilesReport(std::cout, grades, options);
    else if (as == Report::Html) brevik::writeHtmlReport(std::cout, grades, options);
    else brevik::writeTextReport(std::cout, grades, options);
    // Flushing first makes a write failure show in the stream state, which then overrides any
    // grading outcome with status 2.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "brevik-script: cannot write the report\n";
        return 2;
    }
    if (graded == 0) {
        std::cerr << "brevik-script: nothing could be graded\n";
        return 2;
    }
    // E.g. three entries of which two played give 1; all three give 0.
    return graded == static_cast<int>(grades.size()) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> paths;
    bool optionsEnd = false;
    Report reportAs = Report::None;
    brevik::ReportOptions options;
    bool listLabs = false;
    bool trace = false;
    std::string hintsLab;
    bool verify = false;
    // Options and paths may be mixed in any order until "--"; after it every argument, even "-h",
    // is taken as a path.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Help and version return at once, so arguments after them are never checked.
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
        // Any second report option, of whatever format, is refused.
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
        if (!optionsEnd && (arg == "--report=json" || arg == "--report=csv" || arg == "--report=csv-files" ||
                            arg == "--report=html")) {
            if (reportAs != Report::None) return refuse("--report is given more than once.");
            reportAs = arg == "--report=json"        ? Report::Json
                       : arg == "--report=csv"       ? Report::Csv
                       : arg == "--report=csv-files" ? Report::CsvFiles
                                                     : Report::Html;
            continue;
        }
        // Any other format after "--report=" is refused; substr(9) drops the nine characters of
        // "--report=".
        if (!optionsEnd && arg.starts_with("--report="))
            return refuse("Unknown report format '" + brevik::echoed(arg.substr(9)) +
                          "' (text, json, csv, csv-files or html).");
        if (!optionsEnd && (arg == "--due" || arg.starts_with("--due="))) {
            // The value may follow as the next argument or after "="; a bare --due as the last
            // argument has nothing to take.
            if (arg == "--due" && i + 1 == argc) return refuse("Missing value after '--due'.");
            if (options.due) return refuse("--due is given more than once.");
            // With the separate form, argv[++i] consumes the next argument so the loop does not
            // treat it as a path; substr(6) drops "--due=".
            const std::string text = arg == "--due" ? argv[++i] : std::string(arg.substr(6));
            std::int64_t due = 0;
            int offset = 0;
            std::string error;
            // parseDue yields the instant and the offset it was written with; the offset only
            // shapes dueText, the text the report shows.
            if (!brevik::parseDue(text, due, offset, error)) return refuse(error);
            options.due = due;
            options.dueText = brevik::timeStamp(due, offset);
            continue;
        }
        // Accepted anywhere on the line; whether --due came too is checked only after all
        // arguments are read.
        if (!optionsEnd && arg == "--count-late") {
            options.countLate = true;
            continue;
        }
        // The lab id is checked against the known labs at once; a later --lab replaces an earlier
        // one.
        if (!optionsEnd && (arg == "--lab" || arg.starts_with("--lab="))) {
            if (arg == "--lab" && i + 1 == argc) return refuse("Missing value after '--lab'.");
            const std::string id = arg == "--lab" ? argv[++i] : std::string(arg.substr(6));
            if (!brevik::findLab(id))
                return refuse("Unknown lab '" + brevik::echoed(id) + "' (brevik-script --list-labs names them).");
            options.lab = id;
            continue;
        }
        if (!optionsEnd && (arg == "--hints" || arg.starts_with("--hints="))) {
            if (arg == "--hints" && i + 1 == argc) return refuse("Missing value after '--hints'.");
            const std::string id = arg == "--hints" ? argv[++i] : std::string(arg.substr(8));
            if (!brevik::findLab(id))
                return refuse("Unknown lab '" + brevik::echoed(id) + "' (brevik-script --list-labs names them).");
            hintsLab = id;
            continue;
        }
        // Neither --verify nor --list-labs is checked for repetition; repeating them changes
        // nothing.
        if (!optionsEnd && arg == "--verify") {
            verify = true;
            continue;
        }
        if (!optionsEnd && arg == "--list-labs") {
            listLabs = true;
            continue;
        }
        // The length test lets a lone "-" through as a path, meaning standard input.
        if (!optionsEnd && arg.size() > 1 && arg[0] == '-') {
            // A file named like an option: say how to name it.
            struct stat st {};
            // Only when a file of that name exists does the message suggest putting -- before it.
            if (::stat(argv[i], &st) == 0)
                return refuse("Unknown option '" + brevik::echoed(arg) + "'. To name the file '" + brevik::echoed(arg) +
                              "', put -- before it: brevik-script [options] -- " + brevik::echoed(arg));
            return refuse("Unknown option '" + brevik::echoed(arg) + "'.");
        }
        paths.emplace_back(arg);
    }
    // Listing the labs wins over every other option and ignores any paths.
    if (listLabs) {
        brevik::writeLabList(std::cout);
        return 0;
    }
    if (!hintsLab.empty()) {
        // --hints takes no FILE, so any path is refused rather than ignored.
        if (!paths.empty()) return refuse("Unexpected argument '" + brevik::echoed(paths[0]) + "' (--hints takes a lab id only).");
        const brevik::LabHints* hints = brevik::hintsFor(hintsLab);
        brevik::writeHintSheet(std::cout, *hints);
        std::cout.flush();
        // Status 2 when the lab has no hint sheet available or standard output failed.
        return hints->available && std::cout ? 0 : 2;
    }
    if (paths.empty()) return refuse("Missing argument: FILE.");
    // --verify checks each file on its own: a failing file is reported on standard error and sets
    // status 2, while the others are still printed.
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
    // Options that only make sense for a report or with --due are refused here, after --verify has
    // been ruled out.
    if (!options.lab.empty() && reportAs == Report::None) return refuse("--lab needs --report.");
    if (options.due && reportAs == Report::None) return refuse("--due needs --report.");
    if (options.countLate && !options.due) return refuse("--count-late needs --due.");
    if (trace && reportAs != Report::None) return refuse("--trace and --report cannot be combined.");
    if (reportAs != Report::None) {
        // Several "-" paths would each try to read standard input, which can be read only once.
        if (std::count(paths.begin(), paths.end(), "-") > 1) return refuse("Standard input (-) can be read only once.");
        return report(paths, reportAs, options, argv[0]);
    }
    // Without --report only one file can be played, so a second path is named in the error.
    if (paths.size() > 1) return refuse("Unexpected argument '" + brevik::echoed(paths[1]) + "' (several files need --report).");

    const std::string& path = paths.front();
    // The trace reads "-" from standard input; otherwise openScript opens the file and reports its
    // own error text.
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
    // The plain run reads through a LineReader and prints a dump at each 'dump' line instead of
    // the trace.
    brevik::LineReader in;
    if (!in.openFile(path)) {
        std::cerr << "brevik-script: cannot read " << brevik::echoed(path) << ": " << in.reason() << "\n";
        return 2;
    }
    return brevik::runScript(in, std::cout, std::cerr);
}
