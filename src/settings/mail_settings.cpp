#include "settings/mail_settings.h"

#include "settings/profile.h"

namespace zugpost {

namespace {

// One key of the settings file and the field it fills; exactly one of the two members is set.
// A missing key reads as empty text or as `missing`.
template <typename Values> struct SettingKey {
    const char* key;
    QString Values::*text;
    qint16 Values::*number;
    qint16 missing = 0;
};

// Every key the program keeps, in the order it reads and writes them. The key names are the
// names of the dialog fields they fill. A new player's games carry the move list, the board and
// the game itself, so that the opponent can answer at once.
const char* const kMailSection = "mail";
const SettingKey<MailSetupValues> kMailKeys[] = {
    {"txtUserName", &MailSetupValues::userName, nullptr},
    {"txtUserAddress", &MailSetupValues::userAddress, nullptr},
    {"txtServer", &MailSetupValues::smtpServer, nullptr},
    {"txtDomain", &MailSetupValues::mailDomain, nullptr},
    {"optSecurity", nullptr, &MailSetupValues::mailSecurity},
    {"txtLogin", &MailSetupValues::mailLogin, nullptr},
};

const char* const kDefaultSection = "default";
const SettingKey<MailOptionsValues> kDefaultKeys[] = {
    {"optMail", nullptr, &MailOptionsValues::mailMethod},
    {"optNotation", nullptr, &MailOptionsValues::notationStyle},
    {"txtFile", &MailOptionsValues::mailFile, nullptr},
    {"chkLaunch", nullptr, &MailOptionsValues::launchAfterSend},
    {"txtApp", &MailOptionsValues::launchApp, nullptr},
    {"chkMoveList", nullptr, &MailOptionsValues::includeMoveList, 1},
    {"chkCharBoard", nullptr, &MailOptionsValues::includeBoard, 1},
    {"chkData", nullptr, &MailOptionsValues::includeData, 1},
};

// Not edited by a dialog: the settings file is where a user points the games folder elsewhere.
struct FilesValues {
    QString gamesFolder;
};
const char* const kFilesSection = "files";
const SettingKey<FilesValues> kFilesKeys[] = {
    {"gamesFolder", &FilesValues::gamesFolder, nullptr},
};

// A section is read and written as a whole, so that a settings file that cannot be used is
// reported once, not once a key.
template <typename Values, size_t N>
Values readSection(Shell& shell, const char* section, const SettingKey<Values> (&keys)[N])
{
    QStringList names;
    for (const SettingKey<Values>& k : keys)
        names << QString::fromLatin1(k.key);
    QVector<bool> found;
    const QStringList stored = GetProfileKeys(shell, QString::fromLatin1(section), names, &found);
    Values v;
    for (size_t i = 0; i < N; ++i) {
        if (keys[i].text)
            v.*keys[i].text = stored[qsizetype(i)];
        else
            v.*keys[i].number =
                found[qsizetype(i)] ? profileNumber(stored[qsizetype(i)]) : keys[i].missing;
    }
    return v;
}

template <typename Values, size_t N>
void writeSection(Shell& shell, const char* section, const SettingKey<Values> (&keys)[N],
                  const Values& v)
{
    QList<QPair<QString, QString>> values;
    for (const SettingKey<Values>& k : keys)
        values.append(
            {QString::fromLatin1(k.key), k.text ? v.*k.text : profileNumberText(v.*k.number)});
    WriteProfileKeys(shell, QString::fromLatin1(section), values);
}

} // namespace

MailSetupValues readMailSetup(Shell& shell)
{
    return readSection(shell, kMailSection, kMailKeys);
}

void writeMailSetup(Shell& shell, const MailSetupValues& values)
{
    writeSection(shell, kMailSection, kMailKeys, values);
}

MailOptionsValues readDefaultMailOptions(Shell& shell)
{
    return readSection(shell, kDefaultSection, kDefaultKeys);
}

void writeDefaultMailOptions(Shell& shell, const MailOptionsValues& values)
{
    writeSection(shell, kDefaultSection, kDefaultKeys, values);
}

QString readGamesFolderSetting(Shell& shell)
{
    return readSection(shell, kFilesSection, kFilesKeys).gamesFolder;
}

} // namespace zugpost
