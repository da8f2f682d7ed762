#pragma once

#include <QByteArray>
#include <QString>

namespace zugpost::test {

// Peter's game after `moves`, as his copy mails it to Anna (anna@example.org): the game block
// addressed to her, in a whole message from peter@example.net, quoted-printable, as a mail
// server stores it.
QByteArray mailFromPeter(const QString& moves, const QString& title = QStringLiteral("Club game"));

// Anna's copy of the game after `moves`, saved at `path` as Save writes it.
void saveCopy(const QString& path, const QString& moves,
              const QString& title = QStringLiteral("Club game"));

} // namespace zugpost::test
