#pragma once

#include <QString>

namespace zugpost {

// Mail addresses as they enter the program: typed in Mail Setup and Mail Options, read from a
// game file or from a received mail's From and Reply-To. One rule for all of them, so that an
// address never reaches SMTP, a header or a mail program as more than one mailbox.

// Why `address` is not one mailbox "local@domain" as SMTP takes it (a dot-atom or a quoted
// local part, a domain of labels or an IPv4 or IPv6 literal, plain ASCII, at most 254
// characters), as the end of a sentence: "it holds a comma". Empty text when it is one. No
// comma, quote, bracket, semicolon, percent sign or white space may stand outside a quoted
// local part: mail programs and their command lines read those as the end of the address.
QString addressFault(const QString& address);

inline bool isMailbox(const QString& address)
{
    return addressFault(address).isEmpty();
}

// The message for a refused address: `field` ("The recipient") with the address as a user can
// read it, and why; empty text when it is a mailbox. "The recipient "a,b@example.org" is not a
// mail address: it holds a comma."
QString addressRefusal(const QString& field, const QString& address);

// The message for a recipient that cannot be handed to a mail program through its command line
// and a mailto: URI; empty text when the mailbox `address` can be. Only letters, digits, ".",
// "_", "+" and "-" before the @ and a domain name after it mean nothing to any of the programs
// between us and the mail program, whatever they decode.
QString mailProgramRefusal(const QString& address);

// The address as a message quotes it: on one line, and cut when it is long.
QString shownAddress(const QString& address);

} // namespace zugpost
