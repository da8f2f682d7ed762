#pragma once

#include <QString>
#include <optional>

namespace zugpost {

// How Mail Send delivers the message.
enum class MailMethod { Smtp, Clipboard, File, MailProgram };

// How the SMTP connection is protected.
enum class SmtpSecurity { None, StartTls, Tls };

// How the moves still to come are recorded: the program's own short algebraic, the squares
// ("e2-e4"), or standard algebraic as PGN writes it ("exd6", "bxa8=Q", "Qxf7#").
enum class Notation { Algebraic, Coordinate, Standard };

// Where received games are looked for: nowhere, an IMAP inbox, or a mail folder on this
// computer (a Maildir or an mbox file).
enum class IncomingMethod { None, Imap, Folder };

// Whose password it is: the account's SMTP server, or its IMAP server.
enum class ServerKind { Smtp, Imap };

// The numbers the game file and the settings file store for the choices: the only place they
// are written. -1 for a value that is none of the enumerators.
int storedNumber(MailMethod method);
int storedNumber(SmtpSecurity security);
int storedNumber(Notation notation);
int storedNumber(IncomingMethod method);

// The words the settings file stores for the choices of section "incoming", which are written as
// words, not numbers; empty text for a value that is none of the enumerators.
QString storedWord(IncomingMethod method);
QString storedWord(SmtpSecurity security);

// The choice a stored number stands for; none for a number that stands for none. The stored
// numbers of a choice run from 0 without a gap.
template <typename Choice> std::optional<Choice> choiceOfNumber(int number)
{
    const Choice choice = Choice(number);
    return storedNumber(choice) == number ? std::optional<Choice>(choice) : std::nullopt;
}

// The choice a stored word stands for, in any letter case; none for a word that stands for none.
template <typename Choice> std::optional<Choice> choiceOfWord(const QString& word)
{
    for (int n = 0; const std::optional<Choice> choice = choiceOfNumber<Choice>(n); ++n) {
        if (storedWord(*choice).compare(word, Qt::CaseInsensitive) == 0)
            return choice;
    }
    return std::nullopt;
}

// The highest number a choice stores.
template <typename Choice> int highestStoredNumber()
{
    int highest = 0;
    while (choiceOfNumber<Choice>(highest + 1))
        ++highest;
    return highest;
}

// Where received games come from, as Mail Setup edits it. The IMAP password is kept as the SMTP
// one is: in the keyring or in memory, never here.
struct IncomingMailValues {
    IncomingMethod method = IncomingMethod::None;
    QString server; // host, or host:port
    SmtpSecurity security = SmtpSecurity::None;
    QString login;
    QString folder;       // a Maildir, or an mbox file
    int checkMinutes = 0; // how often the inbox is checked by itself; 0: only by hand

    bool operator==(const IncomingMailValues& o) const
    {
        return method == o.method && server == o.server && security == o.security &&
               login == o.login && folder == o.folder && checkMinutes == o.checkMinutes;
    }
};

// The mail account, as Mail Setup edits it and the settings file keeps it.
struct MailSetupValues {
    QString userName;
    QString userAddress;
    QString smtpServer; // host, or host:port
    QString mailDomain;
    SmtpSecurity mailSecurity = SmtpSecurity::None;
    QString mailLogin;
    IncomingMailValues incoming;

    bool operator==(const MailSetupValues& o) const
    {
        return userName == o.userName && userAddress == o.userAddress &&
               smtpServer == o.smtpServer && mailDomain == o.mailDomain &&
               mailSecurity == o.mailSecurity && mailLogin == o.mailLogin && incoming == o.incoming;
    }
};

// The mail options of a game, as Mail Options edits them.
struct MailOptionsValues {
    MailMethod mailMethod = MailMethod::Smtp;
    QString mailTo;
    QString mailFile;
    bool launchAfterSend = false;
    QString launchApp;
    bool includeMoveList = false;
    bool includeBoard = false;
    bool includeData = false;
    Notation notationStyle = Notation::Standard;

    bool operator==(const MailOptionsValues& o) const
    {
        return mailMethod == o.mailMethod && mailTo == o.mailTo && mailFile == o.mailFile &&
               launchAfterSend == o.launchAfterSend && launchApp == o.launchApp &&
               includeMoveList == o.includeMoveList && includeBoard == o.includeBoard &&
               includeData == o.includeData && notationStyle == o.notationStyle;
    }
};

} // namespace zugpost
