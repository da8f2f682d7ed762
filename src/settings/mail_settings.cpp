#include "settings/mail_settings.h"

#include "settings/settings_file.h"

#include <type_traits>
#include <variant>

namespace zugpost {

namespace {

// A field of a values struct that one key of the settings file fills.
template <typename Values>
using FieldOf = std::variant<QString Values::*, bool Values::*, MailMethod Values::*,
                             SmtpSecurity Values::*, Notation Values::*>;

// One key of the settings file and the field it fills. A missing text key reads as empty text,
// a missing number key as the number `missing`.
template <typename Values> struct SettingKey {
    const char* key;
    FieldOf<Values> field;
    qint16 missing = 0;
};

// Every key the program keeps, in the order it reads and writes them. The key names are the
// names of the dialog fields they fill. A new player's games carry the move list, the board and
// the game itself, so that the opponent can answer at once.
const char* const kMailSection = "mail";
const SettingKey<MailSetupValues> kMailKeys[] = {
    {"txtUserName", &MailSetupValues::userName},
    {"txtUserAddress", &MailSetupValues::userAddress},
    {"txtServer", &MailSetupValues::smtpServer},
    {"txtDomain", &MailSetupValues::mailDomain},
    {"optSecurity", &MailSetupValues::mailSecurity},
    {"txtLogin", &MailSetupValues::mailLogin},
};

const char* const kDefaultSection = "default";
const SettingKey<MailOptionsValues> kDefaultKeys[] = {
    {"optMail", &MailOptionsValues::mailMethod},
    {"optNotation", &MailOptionsValues::notationStyle},
    {"txtFile", &MailOptionsValues::mailFile},
    {"chkLaunch", &MailOptionsValues::launchAfterSend},
    {"txtApp", &MailOptionsValues::launchApp},
    {"chkMoveList", &MailOptionsValues::includeMoveList, 1},
    {"chkCharBoard", &MailOptionsValues::includeBoard, 1},
    {"chkData", &MailOptionsValues::includeData, 1},
};

// Not edited by a dialog: the settings file is where a user points the games folder elsewhere.
struct FilesValues {
    QString gamesFolder;
};
const char* const kFilesSection = "files";
const SettingKey<FilesValues> kFilesKeys[] = {
    {"gamesFolder", &FilesValues::gamesFolder},
};

template <typename... Handlers> struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <typename... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

// Fills the field from its stored text. A number that stands for no choice (the file was edited
// by hand) gives the first choice, and a box is ticked for any number but 0.
template <typename Values>
void takeStored(Values& v, const SettingKey<Values>& k, const QString& stored, bool found)
{
    const qint16 number = found ? settingNumber(stored) : k.missing;
    std::visit(Overloaded{
                   [&](QString Values::*text) { v.*text = stored; },
                   [&](bool Values::*flag) { v.*flag = number != 0; },
                   [&](auto Values::*choice) {
                       using Choice = std::remove_reference_t<decltype(v.*choice)>;
                       v.*choice = choiceOfNumber<Choice>(number).value_or(Choice());
                   },
               },
               k.field);
}

template <typename Values> QString storedText(const Values& v, const SettingKey<Values>& k)
{
    return std::visit(
        Overloaded{
            [&](QString Values::*text) { return v.*text; },
            [&](bool Values::*flag) { return settingNumberText(v.*flag ? 1 : 0); },
            [&](auto Values::*choice) { return settingNumberText(storedNumber(v.*choice)); },
        },
        k.field);
}

// A section is read and written as a whole, so that a settings file that cannot be used is
// reported once, not once a key.
template <typename Values, size_t N>
Values readSection(Shell& shell, const char* section, const SettingKey<Values> (&keys)[N])
{
    QStringList names;
    for (const SettingKey<Values>& k : keys)
        names << QString::fromLatin1(k.key);
    QVector<bool> found;
    const QStringList stored = readSettings(shell, QString::fromLatin1(section), names, &found);
    Values v;
    for (size_t i = 0; i < N; ++i)
        takeStored(v, keys[i], stored[qsizetype(i)], found[qsizetype(i)]);
    return v;
}

template <typename Values, size_t N>
void writeSection(Shell& shell, const char* section, const SettingKey<Values> (&keys)[N],
                  const Values& v)
{
    QList<QPair<QString, QString>> values;
    for (const SettingKey<Values>& k : keys)
        values.append({QString::fromLatin1(k.key), storedText(v, k)});
    writeSettings(shell, QString::fromLatin1(section), values);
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
