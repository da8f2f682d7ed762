// The settings reader over any file: it must never crash, hang or leak, a value it gives back
// keeps its limits, and storing one key changes no other.
#include "check.h"
#include "quiet_shell.h"
#include "settings/mail_settings.h"
#include "settings/settings_file.h"

#include <QFile>
#include <cstdio>
#include <cstdlib>

using namespace zugpost;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::makePathArgumentsAbsolute(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz::ScratchHome home;
    static const QString path = settingsFilePath();
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }

    fuzz::QuietShell shell;
    const MailSetupValues setup = readMailSetup(shell);
    readDefaultMailOptions(shell);
    for (const QString& value : {setup.userName, setup.smtpServer, setup.mailLogin})
        FUZZ_CHECK(value.size() <= 99 && value == value.trimmed() &&
                   QString::fromUtf8(value.toUtf8()) == value);

    writeSetting(shell, QStringLiteral("default"), QStringLiteral("txtFile"),
                 QStringLiteral("reply.txt"));
    FUZZ_CHECK(readSetting(shell, QStringLiteral("DEFAULT"), QStringLiteral("TXTFILE")) ==
               QStringLiteral("reply.txt"));
    FUZZ_CHECK(readMailSetup(shell) == setup);
    FUZZ_CHECK(shell.messageCount == 0);
    return 0;
}
