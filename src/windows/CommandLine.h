#pragma once
// The program's command line, read before any window system is opened: --help and --version
// answer on a machine without a display, an unknown option is refused with exit status 2, and
// a missing display is told in one line instead of an abort.
namespace brevik::windows {

struct Options {
    bool exitNow = false;  // the command line was answered (help, version) or refused
    int exitStatus = 0;
};

// Sets the application's name and version, which the options and the windows show.
void nameApplication();

// Reads argv. The toolkit's own options (-platform, -style, ...) are left for it.
Options parseOptions(int argc, char* argv[]);

// Until endStartUpWatch(), a window system that cannot be opened ends the program with one
// line on standard error and exit status 1, instead of the toolkit's abort.
void watchStartUp();
void endStartUpWatch();

}  // namespace brevik::windows
