/*
 * Reads the command line, then builds the application and its main window and runs the event loop.
 * readCommandLine() sorts the arguments into Qt's options, at most one file and an action. main()
 * answers help, version and a wrong line itself and returns; only Start goes on to create
 * QApplication, which gets just the sorted options. The file, empty when none was named, goes to
 * the window's start(), and an exception from there ends the program before the event loop runs.
 */
#include "app/main_window.h"
#include "app/module_delivery.h"
#include "app/translation.h"
#include "core/report_error.h"
#include "core/version.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Printed before the help on standard output and after the complaint on standard error; other text
// follows it directly in both, so it must end its own line.
const char kUsage[] = "Usage: zugpost [OPTION]... [FILE]\n";

// The short form of the manual page, after the usage.
const char kHelp[] =
    "Play chess by correspondence: by SMTP mail, through the desktop's mail program,\n"
    "the clipboard or a text file.\n"
    "\n"
    "FILE, a game file (.zgp) or a saved mail or letter that holds a game, opens at start-up.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "  --             take what follows as the FILE, even when it starts with '-'\n"
    "Qt's own options (-platform, -display, -style, ...) are passed on to Qt.\n"
    "\n"
    "Files:\n"
    "  $XDG_CONFIG_HOME/zugpost/zugpost.ini  settings (~/.config/zugpost/zugpost.ini without it)\n"
    "  $XDG_CONFIG_HOME/zugpost/inbox.json   what Check Mail has read\n"
    "  $XDG_CONFIG_HOME/zugpost/games.index  what the games folder holds, to list it quickly\n"
    "  ~/Documents/Zugpost                   games folder (gamesFolder in section files)\n"
    "  ./zgperror.log                        error log, in the current folder\n"
    "\n"
    "Exit status: 0 after File > Exit, 1 when the start fails, 2 for a wrong command line.\n"
    "See zugpost(6).\n";

// Qt's own options, which QApplication takes out of the command line: with a value, or alone.
// Written with one dash; Qt takes two as well, and -name=value.
const char* const kQtOptionsWithValue[] = {"platform",
                                           "platformpluginpath",
                                           "platformtheme",
                                           "plugin",
                                           "qwindowgeometry",
                                           "qwindowicon",
                                           "qwindowtitle",
                                           "session",
                                           "display",
                                           "geometry",
                                           "title",
                                           "icon",
                                           "name",
                                           "visual",
                                           "style",
                                           "stylesheet"};
// Taken only without a value: `-sync=1` is reported as unknown, because this list is searched only
// when the argument has no '='.
const char* const kQtOptionsAlone[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Compares whole names, with case: `-Style` and `-plat` match nothing.
bool isOneOf(const char* name, const char* const* list, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        if (std::strcmp(name, list[i]) == 0)
            return true;
    return false;
}

struct CommandLine {
    enum class Action { Start, Help, Version, Wrong } action = Action::Start;
    // Points at the strings of argv and owns none of them.
    std::vector<char*> qtArguments; // the program's name and Qt's options, for QApplication
    QString file;
    QString wrong; // why the command line is wrong
};

// Stops at the first argument that settles the action: `--help --bogus` prints the help, while
// `--bogus --help` is a wrong line.
CommandLine readCommandLine(int argc, char* argv[])
{
    CommandLine line;
    line.qtArguments.push_back(argv[0]);
    // Null means no file yet. An empty argument still counts as a file, so another one after it is
    // refused.
    const char* file = nullptr;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        char* argument = argv[i];
        // Only the first "--" is taken out; a second one is read as the file's name.
        if (options && std::strcmp(argument, "--") == 0) {
            options = false;
            continue;
        }
        if (!options || argument[0] != '-' || argument[1] == '\0') { // "-" is a file name
            if (file) {
                line.wrong = QStringLiteral("only one file can be opened");
                line.action = CommandLine::Action::Wrong;
                return line;
            }
            file = argument;
            continue;
        }
        if (std::strcmp(argument, "-h") == 0 || std::strcmp(argument, "--help") == 0) {
            line.action = CommandLine::Action::Help;
            return line;
        }
        if (std::strcmp(argument, "--version") == 0) {
            line.action = CommandLine::Action::Version;
            return line;
        }
        // Skips one dash or two, so `-style=fusion` and `--style=fusion` both leave
        // "style=fusion", of which `bare` is "style".
        const char* name = argument + (argument[1] == '-' ? 2 : 1);
        const char* equals = std::strchr(name, '=');
        const std::string bare = equals ? std::string(name, equals) : std::string(name);
        if (isOneOf(bare.c_str(), kQtOptionsWithValue, std::size(kQtOptionsWithValue))) {
            line.qtArguments.push_back(argument);
            // Without '=' the value is the next argument, and at the end of the line there is none
            // to take.
            if (!equals) {
                if (i + 1 == argc) {
                    line.wrong = QStringLiteral("option '%1' needs a value")
                                     .arg(QString::fromLocal8Bit(argument));
                    line.action = CommandLine::Action::Wrong;
                    return line;
                }
                // Passes the value on and steps over it, whatever it looks like: in `-style
                // fusion` the loop must not take "fusion" for the file, and in `-title --help` no
                // help is printed.
                line.qtArguments.push_back(argv[++i]);
            }
        } else if (!equals && isOneOf(name, kQtOptionsAlone, std::size(kQtOptionsAlone))) {
            line.qtArguments.push_back(argument);
        } else {
            line.wrong =
                QStringLiteral("unknown option '%1'").arg(QString::fromLocal8Bit(argument));
            line.action = CommandLine::Action::Wrong;
            return line;
        }
    }
    if (file)
        line.file = QString::fromLocal8Bit(file);
    return line;
}

} // namespace

int main(int argc, char* argv[])
{
    // Read before any window exists, so that --help and --version need no display.
    CommandLine line = readCommandLine(argc, argv);
    switch (line.action) {
    case CommandLine::Action::Help:
        std::printf("%s%s", kUsage, kHelp);
        return 0;
    case CommandLine::Action::Version:
        std::puts("zugpost " ZUGPOST_VERSION);
        return 0;
    case CommandLine::Action::Wrong:
        std::fprintf(stderr, "zugpost: %s\n%sTry 'zugpost --help' for more.\n",
                     qPrintable(line.wrong), kUsage);
        return 2;
    case CommandLine::Action::Start:
        break;
    }

    // Counted before the closing null is added, since argc leaves it out: `zugpost -style fusion
    // game.zgp` gives 3. QApplication keeps a reference to the count and uses the array, so both
    // must outlive `app`, as these locals do.
    int qtArgc = static_cast<int>(line.qtArguments.size());
    line.qtArguments.push_back(nullptr);
    QApplication app(qtArgc, line.qtArguments.data());
    QApplication::setApplicationName(QStringLiteral("zugpost"));
    QApplication::setDesktopFileName(QStringLiteral("org.zugpost.Zugpost"));
    // Closing the last window does not end app.exec(); the program has to be told to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    // Needs to come before the main window is built, so that texts looked up during its
    // construction can already be translated.
    zugpost::installTranslations(
        zugpost::languagesFromEnvironment(QProcessEnvironment::systemEnvironment()));

    // Mail delivery stays unloaded until the first send.
    zugpost::ModuleDelivery delivery;
    // Declared after `delivery`, which it is given, and therefore destroyed before it. It also
    // stands outside the try block because the handler reports through its shell.
    zugpost::MainWindow board(delivery);
    try {
        // A file manager hands over the file to open (a game, or a saved mail).
        board.start(line.file);
    } catch (const std::exception& failure) {
        // Only exceptions derived from std::exception, thrown by start(), are reported here; the
        // event loop is then never entered.
        zugpost::reportError(board.shell(), QString::fromLocal8Bit(failure.what()),
                             zugpost::LoggedProcedure::StartUp);
        return 1;
    }
    return app.exec();
}
