#pragma once

#include <QString>
#include <QtGlobal>

namespace zugpost {

// How the SMTP connection is secured; the numbers are those stored as optSecurity.
enum class SmtpSecurity : qint16 { None = 0, StartTls = 1, Tls = 2 };

// The mail account, as Mail Setup edits it and the settings file keeps it.
struct MailSetupValues {
    QString userName;
    QString userAddress;
    QString smtpServer; // host, or host:port
    QString mailDomain;
    qint16 mailSecurity = 0; // 0 plain SMTP, 1 STARTTLS, 2 TLS
    QString mailLogin;

    bool operator==(const MailSetupValues& o) const
    {
        return userName == o.userName && userAddress == o.userAddress &&
               smtpServer == o.smtpServer && mailDomain == o.mailDomain &&
               mailSecurity == o.mailSecurity && mailLogin == o.mailLogin;
    }
};

// The mail options of a game, as Mail Options edits them; the numbers are the ones the game
// file and the settings file store.
struct MailOptionsValues {
    qint16 mailMethod = 0; // 0 SMTP, 1 clipboard, 2 file, 3 the desktop's mail program
    QString mailTo;
    QString mailFile;
    qint16 launchAfterSend = 0;
    QString launchApp;
    qint16 includeMoveList = 0;
    qint16 includeBoard = 0;
    qint16 includeData = 0;
    qint16 notationStyle = 0; // 0 algebraic, 1 coordinate

    bool operator==(const MailOptionsValues& o) const
    {
        return mailMethod == o.mailMethod && mailTo == o.mailTo && mailFile == o.mailFile &&
               launchAfterSend == o.launchAfterSend && launchApp == o.launchApp &&
               includeMoveList == o.includeMoveList && includeBoard == o.includeBoard &&
               includeData == o.includeData && notationStyle == o.notationStyle;
    }
};

} // namespace zugpost
