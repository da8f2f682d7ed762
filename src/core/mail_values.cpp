/*
 * Gives each mail and notation choice the number or word that is stored for it. The header's
 * templates find the way back by calling these same functions: choiceOfNumber casts a number and
 * checks that it maps to itself, and choiceOfWord counts up from 0 comparing words. Each number
 * must therefore equal its enumerator's own value, and a gap would hide the choices after it.
 */
#include "core/mail_values.h"

namespace zugpost {

// Switches without a default: a new choice does not compile until it has its number.
int storedNumber(MailMethod method)
{
    switch (method) {
    case MailMethod::Smtp:
        return 0;
    case MailMethod::Clipboard:
        return 1;
    case MailMethod::File:
        return 2;
    case MailMethod::MailProgram:
        return 3;
    }
    // Reached by a cast that matches no case: choiceOfNumber<MailMethod>(4) gets -1 here, which is
    // not 4, so it yields no choice.
    return -1;
}

int storedNumber(SmtpSecurity security)
{
    switch (security) {
    case SmtpSecurity::None:
        return 0;
    case SmtpSecurity::StartTls:
        return 1;
    case SmtpSecurity::Tls:
        return 2;
    }
    return -1;
}

int storedNumber(Notation notation)
{
    switch (notation) {
    case Notation::Algebraic:
        return 0;
    case Notation::Coordinate:
        return 1;
    case Notation::Standard:
        return 2;
    }
    return -1;
}

int storedNumber(IncomingMethod method)
{
    switch (method) {
    case IncomingMethod::None:
        return 0;
    case IncomingMethod::Imap:
        return 1;
    case IncomingMethod::Folder:
        return 2;
    }
    return -1;
}

// The settings file's words: data, never translated.
QString storedWord(IncomingMethod method)
{
    switch (method) {
    case IncomingMethod::None:
        return QStringLiteral("none");
    case IncomingMethod::Imap:
        return QStringLiteral("imap");
    case IncomingMethod::Folder:
        return QStringLiteral("folder");
    }
    return QString();
}

// choiceOfWord ignores case, so "STARTTLS" fails against "none" at 0 and matches at 1.
QString storedWord(SmtpSecurity security)
{
    switch (security) {
    case SmtpSecurity::None:
        return QStringLiteral("none");
    case SmtpSecurity::StartTls:
        return QStringLiteral("starttls");
    case SmtpSecurity::Tls:
        return QStringLiteral("tls");
    }
    return QString();
}

} // namespace zugpost
