// The settings layer as another running copy of the program uses it, for the tests that need two
// copies at once or a settings path that could block a copy for good.
//   settings_tool write PREFIX COUNT   stores PREFIX1=1 ... PREFIXCOUNT=COUNT in section "race",
//                                     one key a call
//   settings_tool read                 reads what start-up reads (the account, the window's
//                                     look) and the default mail options, as start-up and the
//                                     Mail Options dialog do
// Each message box it would have shown is printed as one line "message: <text>".
// --without-file-rights (first) holds a root run to file permissions.
#include "fake_shell.h"
#include "file_rights.h"
#include "settings/mail_settings.h"
#include "settings/settings_file.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <memory>

using namespace zugpost;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    std::unique_ptr<test::WithoutFileRights> user;
    if (args.value(0) == QLatin1String("--without-file-rights")) {
        user = std::make_unique<test::WithoutFileRights>();
        args.removeFirst();
    }
    test::FakeShell shell;
    if (args.value(0) == QLatin1String("write") && args.size() == 3) {
        const int count = args[2].toInt();
        for (int i = 1; i <= count; ++i)
            writeSetting(shell, QStringLiteral("race"), args[1] + QString::number(i),
                         QString::number(i));
    } else if (args.value(0) == QLatin1String("read")) {
        readStartSettings(shell);
        readDefaultMailOptions(shell);
    } else {
        std::fprintf(stderr,
                     "usage: settings_tool [--without-file-rights] write PREFIX COUNT | read\n");
        return 2;
    }
    for (const QString& message : shell.messages())
        std::printf("message: %s\n", qPrintable(message));
    return 0;
}
