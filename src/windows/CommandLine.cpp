/*
 * Reads the command line in two passes and runs a watch over the window system's start-up.
 * parseOptions first removes the toolkit's own options from argv and rewrites --exam so its value
 * is optional. It then parses what is left with QCommandLineParser under a short-lived
 * QCoreApplication, reads the settings files, checks which options may go together, and returns
 * Options, or Options::exitWith(0 or 2). watchStartUp, startUpHandler and endStartUpWatch share
 * the file-level handler state; the watch must begin before the window system opens and end after,
 * when the held messages are passed on.
 */
#include "windows/CommandLine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include "script/Licence.h"

namespace brevik::windows {

namespace {

// --speed: from a hundredth of the recorded pace (a step of a second takes 100 s) to a thousand
// times faster (a lab's minutes in well under a second).
constexpr double kSlowest = 0.01;
constexpr double kFastest = 1000;

// The toolkit's own options: those that take a value, and those that do not.
bool toolkitOptionWithValue(const QString& arg) {
    // Options that take a value: parseOptions drops the option and the word after it from what the
    // parser sees, so `-platform offscreen` is never refused as unknown and `offscreen` is never
    // taken as FILE.
    static const QStringList names{
        QStringLiteral("-platform"), QStringLiteral("-platformpluginpath"), QStringLiteral("-platformtheme"),
        QStringLiteral("-plugin"),   QStringLiteral("-qwindowgeometry"),    QStringLiteral("-qwindowicon"),
        QStringLiteral("-qwindowtitle"), QStringLiteral("-display"),       QStringLiteral("-geometry"),
        QStringLiteral("-style"),    QStringLiteral("-stylesheet"),         QStringLiteral("-session"),
    };
    return names.contains(arg);
}

// Options without a separate value, including the `-style=NAME` forms that carry their value in
// the same word; parseOptions drops only that word.
bool toolkitOptionAlone(const QString& arg) {
    static const QStringList names{QStringLiteral("-reverse"), QStringLiteral("-widgetcount"),
                                   QStringLiteral("-nograb"), QStringLiteral("-dograb"), QStringLiteral("-sync")};
    if (names.contains(arg)) return true;
    return arg.startsWith(QStringLiteral("-style=")) || arg.startsWith(QStringLiteral("-stylesheet=")) ||
           arg.startsWith(QStringLiteral("-qmljsdebugger="));
}

// Flushes at once so the line is out before the program ends, including through std::_Exit, which
// does not flush stdio buffers.
void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// The state shared by watchStartUp, startUpHandler and endStartUpWatch: the handler to put back,
// the hook to run before exiting, and every non-fatal message seen in between, in order.
QtMessageHandler previousHandler = nullptr;
std::function<void()> beforeStartUpExit;
QList<std::tuple<QtMsgType, QString, QString>> heldMessages;  // type, category, text

// Non-fatal messages are held rather than shown, with the category copied into a QString because
// the context is only borrowed for the call. A fatal message is taken as the display failing to
// open: one line is printed, the hook runs, and the process exits with status 1.
void startUpHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        heldMessages.append({type, QString::fromLatin1(context.category ? context.category : ""), message});
        return;
    }
    // With none of DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM set, it advises a desktop session.
    // Otherwise it names what is set; for example, DISPLAY=:0 alone gives "brevik: cannot open the
    // display :0".
    const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (noDisplay)
        print(stderr, QStringLiteral("brevik: no display to open (DISPLAY is not set); start it in a desktop session\n"));
    else
        print(stderr, QStringLiteral("brevik: cannot open the display%1%2\n")
                          .arg(qEnvironmentVariableIsEmpty("DISPLAY") ? QString()
                                                                      : QStringLiteral(" ") + qEnvironmentVariable("DISPLAY"))
                          .arg(qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
                                   ? QString()
                                   : QStringLiteral(" (platform %1)").arg(qEnvironmentVariable("QT_QPA_PLATFORM"))));
    if (beforeStartUpExit) beforeStartUpExit();
    // std::_Exit ends at once, without atexit handlers or static destructors and without returning
    // to the toolkit's abort.
    std::_Exit(1);
}

}  // namespace

void nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("brevik"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BREVIK_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Brevik"));
    // The launcher's desktop entry, so that a dock shows the program under its own icon (the
    // window's application id under Wayland; under X11 the window class is "brevik", which
    // the entry names as its StartupWMClass).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.brevik.Brevik"));
}

// The first pass builds `ours`, the words meant for this program. The second parses them and
// checks them, refusing with exit status 2 at the first fault it finds.
Options parseOptions(int argc, char* argv[]) {
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    // The name shown in the usage line, without a whole application object.
    QStringList ours{args.value(0, QStringLiteral("brevik"))};
    bool optionsEnded = false;  // after "--" every word is an argument
    for (int i = 1; i < args.size(); ++i) {
        // The "--" itself is passed on too, so the parser also takes the words after it as
        // positional.
        if (optionsEnded || args[i] == QLatin1String("--")) {
            optionsEnded = true;
            ours << args[i];
            continue;
        }
        // Skips the value as well. When such an option is the last word, the loop simply ends.
        if (toolkitOptionWithValue(args[i])) {
            ++i;
            continue;
        }
        if (toolkitOptionAlone(args[i])) continue;
        // --exam takes its minutes when a number follows it (`--exam 45`), and none otherwise.
        if (args[i] == QLatin1String("--exam") && i + 1 < args.size() && !args[i + 1].isEmpty() &&
            std::all_of(args[i + 1].begin(), args[i + 1].end(), [](QChar c) { return c.isDigit(); })) {
            ours << QStringLiteral("--exam=") + args[i + 1];
            ++i;
            continue;
        }
        if (args[i] == QLatin1String("--exam")) {
            ours << QStringLiteral("--exam=");
            continue;
        }
        ours << args[i];
    }

    // A core application, not a GUI one, so help and version answer without a display;
    // nameApplication gives the parser's texts the program's name and version. It lives only until
    // parseOptions returns.
    int fakeArgc = 1;
    char* fakeArgv[] = {argv[0], nullptr};
    QCoreApplication core(fakeArgc, fakeArgv);
    nameApplication();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Brevik: a training simulator of three lab routers and a switch, with the lab challenges of a "
        "networking course."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption record(
        QStringLiteral("record"),
        QStringLiteral("Records the session into FILE, one event per line, as it happens (a new file; an existing "
                       "file that holds something is refused)."),
        QStringLiteral("FILE"));
    const QCommandLineOption replay(QStringLiteral("replay"),
                                    QStringLiteral("Replays the recording FILE in the windows at the pace it was "
                                                   "recorded. Any key or click pauses it; Space goes on."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption speed(QStringLiteral("speed"),
                                   QStringLiteral("With --replay: plays X times faster (0.5 is half as fast), from %1 "
                                                  "to %2.")
                                       .arg(kSlowest)
                                       .arg(kFastest),
                                   QStringLiteral("X"));
    const QCommandLineOption quiz(QStringLiteral("quiz"),
                                  QStringLiteral("Opens a round of a quiz at start: subnet (the Subnet Masking "
                                                 "Challenge) or acl (the Access List Challenge)."),
                                  QStringLiteral("QUIZ"));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("With --quiz: the round's seed, 0 to 4294967295; the same seed gives the "
                                                 "same round everywhere."),
                                  QStringLiteral("N"));
    const QCommandLineOption noKeep(
        QStringLiteral("no-keep"),
        QStringLiteral("Does not keep this session (every session is kept in the data folder unless keepSessions=false "
                       "stands in the settings file)."));
    const QCommandLineOption noHints(
        QStringLiteral("no-hints"),
        QStringLiteral("The checklists give no hints in this run (hints=false in the settings file turns them off for "
                       "good; an administrator's setting cannot be overridden)."));
    const QCommandLineOption continueOption(
        QStringLiteral("continue"),
        QStringLiteral("Continues the session FILE where it stopped, recording on into the same file (a copy when it "
                       "cannot be written); without FILE, the newest kept session."));
    const QCommandLineOption settingsOption(
        QStringLiteral("settings"),
        QStringLiteral("Prints each setting's value and the file it comes from (the administrator's files under "
                       "$XDG_CONFIG_DIRS win over the user's own), then ends."));
    const QCommandLineOption exam(QStringLiteral("exam"),
                                  QStringLiteral("Runs this session as an exam of MINUTES (examMinutes of the settings "
                                                 "without it): no ticks shown, no hints, quiz answers without their "
                                                 "explanation, handed in by itself when the time is up."),
                                  QStringLiteral("MINUTES"));
    const QCommandLineOption handIn(
        QStringLiteral("hand-in"),
        QStringLiteral("Hands the session FILE (without FILE, the newest kept session) in to the handInFolder of the "
                       "settings, prints the receipt, and ends."));
    // The options appear in --help in this order.
    parser.addOptions({record, replay, speed, noKeep, noHints, continueOption, quiz, seed, exam, handIn, settingsOption});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("With --continue: the session to continue; with --hand-in: the session to "
                                                "hand in; alone: a recording to replay or continue (it asks which)."),
                                 QStringLiteral("[FILE]"));

    Options options;
    // Every refusal prints the reason and the pointer to --help, then returns exit status 2.
    auto refuse = [](const QString& message) {
        print(stderr, QStringLiteral("brevik: %1\nTry 'brevik --help' for more information.\n").arg(message));
        return Options::exitWith(2);
    };
    // parse() rather than process(), so a bad option comes back here and ends through refuse with
    // status 2.
    if (!parser.parse(ours)) return refuse(parser.errorText());
    const QStringList positional = parser.positionalArguments();
    // One FILE: of --continue, of --hand-in, or a recording opened alone.
    if (positional.size() > 1)
        return refuse(QStringLiteral("unexpected argument '%1'").arg(positional.at(1)));
    // An option given twice is refused rather than one of its values taken silently.
    const QStringList given = parser.optionNames();
    for (const QString& name : given)
        if (given.count(name) > 1)
            return refuse(QStringLiteral("%1%2 is given more than once").arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
    // Help, help-all and version are answered before the settings are read, so they print no
    // settings problems.
    if (parser.isSet(help)) {
        print(stdout, parser.helpText());
        return Options::exitWith(0);
    }
    // help-all is looked up by name, since only --help's option is kept. Its text adds the window
    // system options that the first pass strips.
    if (parser.isSet(QStringLiteral("help-all"))) {
        print(stdout, parser.helpText() + QStringLiteral(
                                              "\nOptions of the window system, passed on to it:\n"
                                              "  -platform <NAME>      The window system to use (xcb, wayland, offscreen).\n"
                                              "  -display <DISPLAY>    The X display to open.\n"
                                              "  -style <STYLE>        The widget style.\n"
                                              "  -stylesheet <FILE>    A style sheet for the windows.\n"
                                              "  -reverse              Lays the windows out right to left.\n"));
        return Options::exitWith(0);
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("brevik %1\n%2").arg(QCoreApplication::applicationVersion(), QString::fromUtf8(kLicenceNotice)));
        return Options::exitWith(0);
    }
    // The settings files: each problem named once, the defaults used, the program goes on.
    options.settings = readSettings(settingsFiles());
    for (const std::string& problem : options.settings.problems)
        print(stderr, QStringLiteral("brevik: %1\n").arg(QString::fromStdString(problem)));
    if (parser.isSet(settingsOption)) {
        print(stdout, QString::fromStdString(describeSettings(options.settings)));
        return Options::exitWith(0);
    }
    options.handIn = parser.isSet(handIn);
    // A replay is never an exam: exam=true of the settings does not hold for it.
    if (parser.isSet(exam) || (options.settings.exam.value && !parser.isSet(replay))) {
        options.exam = true;
        options.examMinutes = options.settings.examMinutes.value;
        const QString minutes = parser.isSet(exam) ? parser.value(exam) : QString();
        if (!minutes.isEmpty()) {
            bool ok = false;
            const int n = minutes.toInt(&ok);
            if (!ok || n < 1 || n > Settings::kLongestExam)
                return refuse(QStringLiteral("--exam takes whole minutes from 1 to %1, not '%2'").arg(Settings::kLongestExam).arg(minutes.left(20)));
            if (options.settings.examMinutes.locked)
                return refuse(QStringLiteral("the exam's time is fixed at %1 minutes by %2")
                                  .arg(options.settings.examMinutes.value)
                                  .arg(QString::fromStdString(options.settings.examMinutes.source)));
            options.examMinutes = n;
        }
    }
    if (parser.isSet(record) && parser.isSet(replay)) return refuse(QStringLiteral("--record and --replay cannot be used together"));
    for (const QCommandLineOption* other : {&record, &replay})
        if (parser.isSet(continueOption) && parser.isSet(*other))
            return refuse(QStringLiteral("--continue and --%1 cannot be used together").arg(other->names().first()));
    if (parser.isSet(continueOption) && parser.isSet(noKeep))
        return refuse(QStringLiteral("--continue and --no-keep cannot be used together (--continue records on into the session)"));
    options.noKeep = parser.isSet(noKeep);
    options.noHints = parser.isSet(noHints);
    options.continueSession = parser.isSet(continueOption);
    // A hand-in returns here, so the checks below on --speed, --seed and FILE for other uses are
    // not made for it.
    if (options.handIn) {
        for (const QCommandLineOption* other : {&record, &replay, &continueOption, &quiz, &exam})
            if (parser.isSet(*other))
                return refuse(QStringLiteral("--hand-in and --%1 cannot be used together").arg(other->names().first()));
        if (!positional.isEmpty()) {
            options.handInFile = positional.first().toLocal8Bit().toStdString();
            if (options.handInFile.empty()) return refuse(QStringLiteral("the FILE of --hand-in is empty"));
        }
        return options;
    }
    // Without --continue, a FILE next to --record, --replay or --quiz is refused rather than
    // opened.
    if (!positional.isEmpty() && !options.continueSession)
        for (const QCommandLineOption* other : {&record, &replay, &quiz})
            if (parser.isSet(*other)) return refuse(QStringLiteral("unexpected argument '%1'").arg(positional.first()));
    if (options.exam && parser.isSet(replay)) return refuse(QStringLiteral("--exam and --replay cannot be used together"));
    // FILE is kept in continueFile both for --continue and when given alone; openedFile marks the
    // latter, so the start asks whether to replay or continue. An empty word such as '' is
    // refused.
    if (!positional.isEmpty()) {
        options.continueFile = positional.first().toLocal8Bit().toStdString();
        if (options.continueFile.empty()) return refuse(QStringLiteral("the FILE of --continue is empty"));
        options.openedFile = !options.continueSession;
    }
    // The value must parse and be finite, which excludes inf and nan, and lie in [kSlowest,
    // kFastest]. "2" gives 2, while "0.001" is refused.
    if (parser.isSet(speed)) {
        if (!parser.isSet(replay)) return refuse(QStringLiteral("--speed goes with --replay"));
        bool ok = false;
        const double x = parser.value(speed).toDouble(&ok);
        if (!ok || !std::isfinite(x) || x < kSlowest || x > kFastest)
            return refuse(QStringLiteral("--speed takes a number from %1 to %2, such as 2 or 0.5, not '%3'")
                              .arg(kSlowest)
                              .arg(kFastest)
                              .arg(parser.value(speed)));
        options.speed = x;
    }
    for (const QCommandLineOption* once : {&quiz, &seed})
        if (parser.values(*once).size() > 1)
            return refuse(QStringLiteral("--%1 is given more than once").arg(once->names().first()));
    if (parser.isSet(seed) && !parser.isSet(quiz)) return refuse(QStringLiteral("--seed goes with --quiz"));
    if (parser.isSet(quiz)) {
        if (parser.isSet(replay)) return refuse(QStringLiteral("--quiz and --replay cannot be used together"));
        // An unknown word leaves the optional empty, which is refused just below.
        options.quiz = quizKindOfWord(parser.value(quiz).toStdString());
        if (!options.quiz)
            return refuse(QStringLiteral("--quiz needs subnet or acl, not '%1'").arg(parser.value(quiz).left(40)));
    }
    // parseQuizSeed fills `n`, or `why` with the reason it refused.
    if (parser.isSet(seed)) {
        std::uint32_t n = 0;
        std::string why;
        if (!parseQuizSeed(parser.value(seed).toStdString(), n, why))
            return refuse(QStringLiteral("--seed: %1").arg(QString::fromStdString(why)));
        options.seed = n;
    }
    if (parser.isSet(record)) options.recordFile = parser.value(record).toLocal8Bit().toStdString();
    if (parser.isSet(replay)) options.replayFile = parser.value(replay).toLocal8Bit().toStdString();
    // `--record=` or `--replay=` gives an empty path, which is refused here.
    if ((parser.isSet(record) && options.recordFile.empty()) || (parser.isSet(replay) && options.replayFile.empty()))
        return refuse(QStringLiteral("the FILE of --record or --replay is empty"));
    return options;
}

// Clears messages held by an earlier watch and remembers the handler in place, so endStartUpWatch
// can restore it.
void watchStartUp(std::function<void()> beforeExit) {
    beforeStartUpExit = std::move(beforeExit);
    heldMessages.clear();
    previousHandler = qInstallMessageHandler(startUpHandler);
}

// The handler is restored first, so the held messages reach it through qt_message_output in their
// original order. `cat` keeps the category bytes alive for each call, and no file or function is
// known for them.
void endStartUpWatch() {
    qInstallMessageHandler(previousHandler);
    beforeStartUpExit = nullptr;
    // Warnings held while the window system opened are told as usual.
    for (const auto& [type, category, text] : heldMessages) {
        const QByteArray cat = category.toLatin1();
        const QMessageLogContext context(nullptr, 0, nullptr, cat.isEmpty() ? nullptr : cat.constData());
        qt_message_output(type, context, text);
    }
    heldMessages.clear();
}

}  // namespace brevik::windows
