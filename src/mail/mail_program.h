#pragma once

#include "core/context.h"
#include "mail/send_internet_mail.h"

namespace zugpost {

// xdg-email takes the message as one mailto: URL on the mail program's command line, where a
// single argument may hold 128 KiB and percent-encoding takes up to three characters a byte.
constexpr int kMaxMailProgramBody = 30000; // bytes of UTF-8

// What goes to the mail program as the message text: the whole message when it fits, else the
// note and the game block, else the note alone, each time with a line that says the game is
// attached.
QString mailProgramBody(const QString& message, const QString& note, const QString& gameBlock);

// xdg-email's arguments for the message: the attachment after its option, then one mailto:
// URI with the recipient, subject and body, every part percent-encoded, so that no text can be
// read as an option, as another part or as another field by xdg-email or the mail program.
QStringList xdgEmailArguments(const QString& recipient, const QString& subject, const QString& body,
                              const QString& attachment);

// The "My mail program" method: hands the message to the desktop's mail program through
// xdg-email, with the game attached as "<title>.zgp", and tells the user the outcome. The user
// sends from the mail program, maybe after Zugpost has ended: the attachment stays in
// $XDG_CACHE_HOME/zugpost/outgoing (private to the user) for 14 days.
SendOutcome sendWithMailProgram(Context& cx, const QString& message);

} // namespace zugpost
