#include "settings/mail_settings.h"

#include "settings/settings_file.h"

#include <iterator>
#include <type_traits>
#include <utility>
#include <variant>

namespace zugpost {

namespace {

// A field of a values struct that one key of the settings file fills.
template <typename Values>
using FieldOf = std::variant<QString Values::*, bool Values::*, int Values::*, MailMethod Values::*,
                             SmtpSecurity Values::*, Notation Values::*, IncomingMethod Values::*,
                             BoardTheme Values::*>;

// How a key stores a choice: as its number, or as its word (the newer sections, which a person
// may edit by hand).
enum class Stored { Number, Word };

// One key of the settings file and the field it fills. A missing text key reads as empty text,
// a missing number key as the number `missing`, a missing word as the first choice.
template <typename Values> struct SettingKey {
    const char* key;
    FieldOf<Values> field;
    qint16 missing = 0;
    Stored stored = Stored::Number;
};

// Every key the program keeps, in the order it reads and writes them. The key names are the
// names of the dialog fields they fill. A new player's games carry the move list, the board and
// the game itself, so that the opponent can answer at once, and are written in standard notation.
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
    {"optNotation", &MailOptionsValues::notationStyle, qint16(storedNumber(Notation::Standard))},
    {"txtFile", &MailOptionsValues::mailFile},
    {"chkLaunch", &MailOptionsValues::launchAfterSend},
    {"txtApp", &MailOptionsValues::launchApp},
    {"chkMoveList", &MailOptionsValues::includeMoveList, 1},
    {"chkCharBoard", &MailOptionsValues::includeBoard, 1},
    {"chkData", &MailOptionsValues::includeData, 1},
};

// Where received games are looked for; a missing section means nowhere.
const char* const kIncomingSection = "incoming";
const SettingKey<IncomingMailValues> kIncomingKeys[] = {
    {"method", &IncomingMailValues::method, 0, Stored::Word},
    {"server", &IncomingMailValues::server},
    {"security", &IncomingMailValues::security, 0, Stored::Word},
    {"login", &IncomingMailValues::login},
    {"folder", &IncomingMailValues::folder},
    {"checkMinutes", &IncomingMailValues::checkMinutes},
};

// Not edited by a dialog: the settings file is where a user points the games folder elsewhere.
struct FilesValues {
    QString gamesFolder;
};
const char* const kFilesSection = "files";
const SettingKey<FilesValues> kFilesKeys[] = {
    {"gamesFolder", &FilesValues::gamesFolder},
};

// How the main window looks; a file without these keys opens the window at its default size.
const char* const kWindowSection = "window";
const SettingKey<WindowValues> kWindowKeys[] = {
    {"width", &WindowValues::width},
    {"height", &WindowValues::height},
    {"board", &WindowValues::boardTheme},
    {"coordinates", &WindowValues::coordinates, 1},
};

// Whether a choice has words to be stored as (storedWord in core/mail_values.h).
template <typename Choice, typename = void> struct HasWords : std::false_type {};
template <typename Choice>
struct HasWords<Choice, std::void_t<decltype(storedWord(std::declval<Choice>()))>>
    : std::true_type {};

template <typename Choice, typename Values>
std::optional<Choice> storedChoice(const SettingKey<Values>& k, const QString& stored, int number)
{
    if constexpr (HasWords<Choice>::value) {
        if (k.stored == Stored::Word)
            return choiceOfWord<Choice>(stored);
    }
    return choiceOfNumber<Choice>(number);
}

template <typename Choice, typename Values>
QString choiceText(const SettingKey<Values>& k, Choice choice)
{
    if constexpr (HasWords<Choice>::value) {
        if (k.stored == Stored::Word)
            return storedWord(choice);
    }
    return settingNumberText(storedNumber(choice));
}

template <typename... Handlers> struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <typename... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

// Fills the field from its stored text. A number or word that stands for no choice (the file was
// edited by hand) gives the first choice, a box is ticked for any number but 0, and a count is
// never below 0.
template <typename Values>
void takeStored(Values& v, const SettingKey<Values>& k, const QString& stored, bool found)
{
    const qint16 number = found ? settingNumber(stored) : k.missing;
    std::visit(Overloaded{
                   [&](QString Values::*text) { v.*text = stored; },
                   [&](bool Values::*flag) { v.*flag = number != 0; },
                   [&](int Values::*count) { v.*count = qMax<int>(number, 0); },
                   [&](auto Values::*choice) {
                       using Choice = std::remove_reference_t<decltype(v.*choice)>;
                       v.*choice = storedChoice<Choice>(k, stored, number).value_or(Choice());
                   },
               },
               k.field);
}

template <typename Values> QString storedText(const Values& v, const SettingKey<Values>& k)
{
    return std::visit(Overloaded{
                          [&](QString Values::*text) { return v.*text; },
                          [&](bool Values::*flag) { return settingNumberText(v.*flag ? 1 : 0); },
                          [&](int Values::*count) { return settingNumberText(v.*count); },
                          [&](auto Values::*choice) { return choiceText(k, v.*choice); },
                      },
                      k.field);
}

// A section is read and written as a whole, so that a settings file that cannot be used is
// reported once, not once a key.
template <typename Values, size_t N>
void nameKeys(QList<SettingName>& names, const char* section, const SettingKey<Values> (&keys)[N])
{
    for (const SettingKey<Values>& k : keys)
        names.append({QString::fromLatin1(section), QString::fromLatin1(k.key)});
}

// Fills `v` from the values read for `keys`, which start at `first` in `stored`.
template <typename Values, size_t N>
void takeSection(Values& v, const SettingKey<Values> (&keys)[N], const QStringList& stored,
                 const QVector<bool>& found, qsizetype first)
{
    for (size_t i = 0; i < N; ++i)
        takeStored(v, keys[i], stored[first + qsizetype(i)], found[first + qsizetype(i)]);
}

template <typename Values, size_t N>
Values readSection(Shell& shell, const char* section, const SettingKey<Values> (&keys)[N])
{
    QList<SettingName> names;
    nameKeys(names, section, keys);
    QVector<bool> found;
    const QStringList stored = readSettings(shell, names, &found);
    Values v;
    takeSection(v, keys, stored, found, 0);
    return v;
}

template <typename Values, size_t N>
void addSection(QList<QPair<SettingName, QString>>& values, const char* section,
                const SettingKey<Values> (&keys)[N], const Values& v)
{
    for (const SettingKey<Values>& k : keys)
        values.append(
            {{QString::fromLatin1(section), QString::fromLatin1(k.key)}, storedText(v, k)});
}

template <typename Values, size_t N>
void writeSection(Shell& shell, const char* section, const SettingKey<Values> (&keys)[N],
                  const Values& v)
{
    QList<QPair<SettingName, QString>> values;
    addSection(values, section, keys, v);
    writeSettings(shell, values);
}

} // namespace

// The account's two sections go in one reading and one replacement of the file.
MailSetupValues readMailSetup(Shell& shell)
{
    QList<SettingName> names;
    nameKeys(names, kMailSection, kMailKeys);
    nameKeys(names, kIncomingSection, kIncomingKeys);
    QVector<bool> found;
    const QStringList stored = readSettings(shell, names, &found);
    MailSetupValues values;
    takeSection(values, kMailKeys, stored, found, 0);
    takeSection(values.incoming, kIncomingKeys, stored, found, qsizetype(std::size(kMailKeys)));
    return values;
}

// Start-up reads the account and the window's look at once: an unusable file is told once.
StartSettings readStartSettings(Shell& shell)
{
    QList<SettingName> names;
    nameKeys(names, kMailSection, kMailKeys);
    nameKeys(names, kIncomingSection, kIncomingKeys);
    nameKeys(names, kWindowSection, kWindowKeys);
    QVector<bool> found;
    const QStringList stored = readSettings(shell, names, &found);
    StartSettings values;
    qsizetype first = 0;
    takeSection(values.mail, kMailKeys, stored, found, first);
    first += qsizetype(std::size(kMailKeys));
    takeSection(values.mail.incoming, kIncomingKeys, stored, found, first);
    first += qsizetype(std::size(kIncomingKeys));
    takeSection(values.window, kWindowKeys, stored, found, first);
    return values;
}

void writeWindowSettings(Shell& shell, const WindowValues& values)
{
    writeSection(shell, kWindowSection, kWindowKeys, values);
}

void writeMailSetup(Shell& shell, const MailSetupValues& values)
{
    QList<QPair<SettingName, QString>> stored;
    addSection(stored, kMailSection, kMailKeys, values);
    addSection(stored, kIncomingSection, kIncomingKeys, values.incoming);
    writeSettings(shell, stored);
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
