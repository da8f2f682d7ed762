#pragma once

#include "core/game.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace zugpost::test {

// Peter's game after `moves`, as his copy mails it to Anna (anna@example.org): the game block
// addressed to her, in a whole message from peter@example.net, quoted-printable, as a mail
// server stores it. `adjust` changes his game before it is written (its mail options, say).
QByteArray mailFromPeter(const QString& moves, const QString& title = QStringLiteral("Club game"),
                         const std::function<void(Game&)>& adjust = {});

// Anna's copy of the game after `moves`, saved at `path` as Save writes it.
void saveCopy(const QString& path, const QString& moves,
              const QString& title = QStringLiteral("Club game"));

} // namespace zugpost::test
