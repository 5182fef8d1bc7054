#include "CommandLine.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

namespace brevik::windows {

namespace {

// The toolkit's own options: those that take a value, and those that do not.
bool toolkitOptionWithValue(const QString& arg) {
    static const QStringList names{
        QStringLiteral("-platform"), QStringLiteral("-platformpluginpath"), QStringLiteral("-platformtheme"),
        QStringLiteral("-plugin"),   QStringLiteral("-qwindowgeometry"),    QStringLiteral("-qwindowicon"),
        QStringLiteral("-qwindowtitle"), QStringLiteral("-display"),       QStringLiteral("-geometry"),
        QStringLiteral("-style"),    QStringLiteral("-stylesheet"),         QStringLiteral("-session"),
    };
    return names.contains(arg);
}

bool toolkitOptionAlone(const QString& arg) {
    static const QStringList names{QStringLiteral("-reverse"), QStringLiteral("-widgetcount"),
                                   QStringLiteral("-nograb"), QStringLiteral("-dograb"), QStringLiteral("-sync")};
    if (names.contains(arg)) return true;
    return arg.startsWith(QStringLiteral("-style=")) || arg.startsWith(QStringLiteral("-stylesheet=")) ||
           arg.startsWith(QStringLiteral("-qmljsdebugger="));
}

void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

QtMessageHandler previousHandler = nullptr;
std::function<void()> beforeStartUpExit;
QList<std::tuple<QtMsgType, QString, QString>> heldMessages;  // type, category, text

void startUpHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        heldMessages.append({type, QString::fromLatin1(context.category ? context.category : ""), message});
        return;
    }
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
    std::_Exit(1);
}

}  // namespace

void nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("brevik"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BREVIK_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Brevik"));
}

Options parseOptions(int argc, char* argv[]) {
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    // The name shown in the usage line, without a whole application object.
    QStringList ours{args.value(0, QStringLiteral("brevik"))};
    for (int i = 1; i < args.size(); ++i) {
        if (toolkitOptionWithValue(args[i])) {
            ++i;
            continue;
        }
        if (toolkitOptionAlone(args[i])) continue;
        ours << args[i];
    }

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
                                   QStringLiteral("With --replay: plays X times faster (0.5 is half as fast)."),
                                   QStringLiteral("X"));
    const QCommandLineOption quiz(QStringLiteral("quiz"),
                                  QStringLiteral("Opens a round of a quiz at start: subnet (the Subnet Masking "
                                                 "Challenge) or acl (the Access List Challenge)."),
                                  QStringLiteral("QUIZ"));
    const QCommandLineOption seed(QStringLiteral("seed"),
                                  QStringLiteral("With --quiz: the round's seed, 0 to 4294967295; the same seed gives the "
                                                 "same round everywhere."),
                                  QStringLiteral("N"));
    parser.addOptions({record, replay, speed, quiz, seed});

    Options options;
    auto refuse = [](const QString& message) {
        print(stderr, QStringLiteral("brevik: %1\nTry 'brevik --help' for more information.\n").arg(message));
        return Options::exitWith(2);
    };
    if (!parser.parse(ours)) return refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    if (parser.isSet(help)) {
        print(stdout, parser.helpText());
        return Options::exitWith(0);
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("brevik %1\n").arg(QCoreApplication::applicationVersion()));
        return Options::exitWith(0);
    }
    for (const QCommandLineOption* file : {&record, &replay})
        if (parser.values(*file).size() > 1)
            return refuse(QStringLiteral("--%1 is given more than once").arg(file->names().first()));
    if (parser.isSet(record) && parser.isSet(replay)) return refuse(QStringLiteral("--record and --replay cannot be used together"));
    if (parser.isSet(speed)) {
        if (!parser.isSet(replay)) return refuse(QStringLiteral("--speed goes with --replay"));
        bool ok = false;
        const double x = parser.value(speed).toDouble(&ok);
        if (!ok || !(x > 0) || !std::isfinite(x))
            return refuse(QStringLiteral("--speed needs a number above 0, such as 2 or 0.5, not '%1'").arg(parser.value(speed)));
        options.speed = x;
    }
    for (const QCommandLineOption* once : {&quiz, &seed})
        if (parser.values(*once).size() > 1)
            return refuse(QStringLiteral("--%1 is given more than once").arg(once->names().first()));
    if (parser.isSet(seed) && !parser.isSet(quiz)) return refuse(QStringLiteral("--seed goes with --quiz"));
    if (parser.isSet(quiz)) {
        if (parser.isSet(replay)) return refuse(QStringLiteral("--quiz and --replay cannot be used together"));
        options.quiz = quizKindOfWord(parser.value(quiz).toStdString());
        if (!options.quiz)
            return refuse(QStringLiteral("--quiz needs subnet or acl, not '%1'").arg(parser.value(quiz).left(40)));
    }
    if (parser.isSet(seed)) {
        std::uint32_t n = 0;
        std::string why;
        if (!parseQuizSeed(parser.value(seed).toStdString(), n, why))
            return refuse(QStringLiteral("--seed: %1").arg(QString::fromStdString(why)));
        options.seed = n;
    }
    if (parser.isSet(record)) options.recordFile = parser.value(record).toLocal8Bit().toStdString();
    if (parser.isSet(replay)) options.replayFile = parser.value(replay).toLocal8Bit().toStdString();
    if ((parser.isSet(record) && options.recordFile.empty()) || (parser.isSet(replay) && options.replayFile.empty()))
        return refuse(QStringLiteral("the FILE of --record or --replay is empty"));
    return options;
}

void watchStartUp(std::function<void()> beforeExit) {
    beforeStartUpExit = std::move(beforeExit);
    heldMessages.clear();
    previousHandler = qInstallMessageHandler(startUpHandler);
}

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
