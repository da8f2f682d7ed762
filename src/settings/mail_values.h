#pragma once

#include <QString>
#include <QtGlobal>

namespace zugpost {

// What the Mail Setup dialog edits.
struct MailSetupValues {
    QString userName;
    QString userAddress;
    QString server; // host, or host:port
    QString domain;
    qint16 security = 0; // 0 plain SMTP, 1 STARTTLS, 2 TLS
    QString login;

    bool operator==(const MailSetupValues& o) const
    {
        return userName == o.userName && userAddress == o.userAddress && server == o.server &&
               domain == o.domain && security == o.security && login == o.login;
    }
};

// What the Mail Options dialog edits: the numbers are the stored option numbers.
struct MailOptionsValues {
    qint16 method = 0; // 0 SMTP, 1 clipboard, 2 file
    QString mailTo;
    QString file;
    qint16 launch = 0;
    QString app;
    qint16 moveList = 0;
    qint16 charBoard = 0;
    qint16 data = 0;
    qint16 notation = 0; // 0 algebraic, 1 coordinate

    bool operator==(const MailOptionsValues& o) const
    {
        return method == o.method && mailTo == o.mailTo && file == o.file && launch == o.launch &&
               app == o.app && moveList == o.moveList && charBoard == o.charBoard &&
               data == o.data && notation == o.notation;
    }
};

} // namespace zugpost
