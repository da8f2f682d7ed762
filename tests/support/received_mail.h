#pragma once

#include "core/context.h"
#include "fake_shell.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zugpost::test {

// The text of Peter's message with his game after `moves`, the game block addressed to Anna
// (anna@example.org) and naming `replyTo` for the answer, as his copy writes it.
QString messageFromPeter(const QString& moves, const QString& title = QStringLiteral("Club game"),
                         const QString& replyTo = QStringLiteral("peter@example.net"));

// That message as his copy mails it: a whole message from peter@example.net, quoted-printable,
// dated 23 December 2026 at noon, as a mail server stores it, with a Reply-To header when
// `replyToHeader` is given.
QByteArray mailFromPeter(const QString& moves, const QString& title = QStringLiteral("Club game"),
                         const QString& replyTo = QStringLiteral("peter@example.net"),
                         const QString& replyToHeader = QString());

// Anna's copy of the game after `moves`, saved at `path` as Save writes it.
void saveCopy(const QString& path, const QString& moves,
              const QString& title = QStringLiteral("Club game"));

// The half-moves of the game file at `path`.
int halfMovesIn(const QString& path);

// File > Check Mail by hand; the Games window, should it open, is closed. What the shell was
// asked during the check.
QStringList checkMailByHand(Context& cx, FakeShell& shell);

} // namespace zugpost::test
