#pragma once

#include <QString>
#include <optional>

namespace zugpost {

// How Mail Send delivers the message.
enum class MailMethod { Smtp, Clipboard, File, MailProgram };

// How the SMTP connection is protected.
enum class SmtpSecurity { None, StartTls, Tls };

// How the moves still to come are recorded.
enum class Notation { Algebraic, Coordinate };

// The numbers the game file and the settings file store for the choices: the only place they
// are written. -1 for a value that is none of the enumerators.
int storedNumber(MailMethod method);
int storedNumber(SmtpSecurity security);
int storedNumber(Notation notation);

// The choice a stored number stands for; none for a number that stands for none. The stored
// numbers of a choice run from 0 without a gap.
template <typename Choice> std::optional<Choice> choiceOfNumber(int number)
{
    const Choice choice = Choice(number);
    return storedNumber(choice) == number ? std::optional<Choice>(choice) : std::nullopt;
}

// The highest number a choice stores.
template <typename Choice> int highestStoredNumber()
{
    int highest = 0;
    while (choiceOfNumber<Choice>(highest + 1))
        ++highest;
    return highest;
}

// The mail account, as Mail Setup edits it and the settings file keeps it.
struct MailSetupValues {
    QString userName;
    QString userAddress;
    QString smtpServer; // host, or host:port
    QString mailDomain;
    SmtpSecurity mailSecurity = SmtpSecurity::None;
    QString mailLogin;

    bool operator==(const MailSetupValues& o) const
    {
        return userName == o.userName && userAddress == o.userAddress &&
               smtpServer == o.smtpServer && mailDomain == o.mailDomain &&
               mailSecurity == o.mailSecurity && mailLogin == o.mailLogin;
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
    Notation notationStyle = Notation::Algebraic;

    bool operator==(const MailOptionsValues& o) const
    {
        return mailMethod == o.mailMethod && mailTo == o.mailTo && mailFile == o.mailFile &&
               launchAfterSend == o.launchAfterSend && launchApp == o.launchApp &&
               includeMoveList == o.includeMoveList && includeBoard == o.includeBoard &&
               includeData == o.includeData && notationStyle == o.notationStyle;
    }
};

} // namespace zugpost
