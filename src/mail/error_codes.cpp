/*
 * Turns the failures of SMTP and IMAP sessions into error numbers and into texts for the user.
 * smtpErrorCode and imapErrorCode reduce a stage and a fault to one number, where 0 means nothing
 * to report. failureHeadline then words a ServerFailure by its fault, going on to its code or
 * certificate problem where the fault alone says too little, and failureMessage adds the number
 * with its table text. Because the headlines and mailSetupCanFix branch on the same numbers that
 * the code functions return, a number changed in one place must be followed through the others.
 */
#include "mail/error_codes.h"

#include "mail/smtp_request.h"

#include <QCoreApplication>
#include <QHash>

namespace zugpost {

namespace {

// The texts of the error numbers, translated when shown.
const QHash<qint16, const char*>& errorTexts()
{
    // Built once, on the first call, and kept for the rest of the run. The macro only marks a text
    // for the translation tools and leaves the literal as it is, so the table holds source texts
    // and the lookup translates them later, in the language then in use. The English text is also
    // the key of its translation: changing even one letter here loses the translation until the
    // translation files follow. Each number may stand here once, and must fit in a qint16; the
    // largest, 11000, does.
    static const QHash<qint16, const char*> texts = {
        {0, QT_TRANSLATE_NOOP("Mail", "No error.")},
        {4, QT_TRANSLATE_NOOP("Mail", "System level interrupt interrupted socket operation.")},
        {9, QT_TRANSLATE_NOOP("Mail", "Generic error for invalid format (bad format).")},
        {13, QT_TRANSLATE_NOOP("Mail", "Generic error for access violation.")},
        {14, QT_TRANSLATE_NOOP("Mail", "Generic error for fault.")},
        {22, QT_TRANSLATE_NOOP("Mail", "Generic error for invalid format, entry, etc.")},
        {24, QT_TRANSLATE_NOOP("Mail", "Generic file error.")},
        {25, QT_TRANSLATE_NOOP(
                 "Mail", "The IP address provided is not valid or the host specified by the IP "
                         "address does not exist.")},
        {38, QT_TRANSLATE_NOOP("Mail", "Invalid socket or not connected to remote.")},
        {48, QT_TRANSLATE_NOOP("Mail", "The specified address is already in use.")},
        {49, QT_TRANSLATE_NOOP("Mail", "The specified address is not available.")},
        {50, QT_TRANSLATE_NOOP("Mail", "The connected network is not available.")},
        {51, QT_TRANSLATE_NOOP("Mail", "The connected network is not reachable.")},
        {52, QT_TRANSLATE_NOOP("Mail", "The connected network connection has been reset.")},
        {53, QT_TRANSLATE_NOOP("Mail", "The current connection has been aborted by the network or "
                                       "intermediate services.")},
        {54, QT_TRANSLATE_NOOP("Mail", "The current socket connection has been reset.")},
        {57, QT_TRANSLATE_NOOP("Mail", "The current socket has not been connected.")},
        {58, QT_TRANSLATE_NOOP("Mail", "The connection has been shutdown.")},
        {60, QT_TRANSLATE_NOOP("Mail", "The current connection has timed-out.")},
        {61, QT_TRANSLATE_NOOP("Mail",
                               "The requested connection has been refused by the remote host.")},
        {63, QT_TRANSLATE_NOOP("Mail", "Specified host name is too long.")},
        {64, QT_TRANSLATE_NOOP("Mail", "Remote host is currently unavailable.")},
        {65, QT_TRANSLATE_NOOP("Mail", "Remote host is currently unreachable.")},
        {91, QT_TRANSLATE_NOOP("Mail", "Remote system is not ready.")},
        {92,
         QT_TRANSLATE_NOOP("Mail", "Current socket version is not supported by the application.")},
        {93, QT_TRANSLATE_NOOP("Mail", "Socket API is not initialized.")},
        {101, QT_TRANSLATE_NOOP("Mail", "Socket has been disconnected.")},
        {110,
         QT_TRANSLATE_NOOP("Mail", "A restart marker has been received from the remote host.")},
        {120, QT_TRANSLATE_NOOP("Mail", "FTP service will be ready later.")},
        {125, QT_TRANSLATE_NOOP("Mail", "FTP data connection is already open.")},
        {150, QT_TRANSLATE_NOOP("Mail", "FTP file status is OK.")},
        {200, QT_TRANSLATE_NOOP("Mail", "FTP command is OK.")},
        {202, QT_TRANSLATE_NOOP("Mail", "FTP command is not implemented.")},
        {210, QT_TRANSLATE_NOOP("Mail", "No mail connection is available.")},
        {211, QT_TRANSLATE_NOOP("Mail", "Originating e-mail address is invalid.")},
        {212, QT_TRANSLATE_NOOP("Mail", "Destination e-mail address is invalid.")},
        {213, QT_TRANSLATE_NOOP("Mail", "Domain name provided to SMTP is invalid.")},
        {214, QT_TRANSLATE_NOOP("Mail", "Cannot send e-mail data.")},
        {215, QT_TRANSLATE_NOOP("Mail", "Cannot end the transmission of e-mail.")},
        {216, QT_TRANSLATE_NOOP("Mail", "Unable to end the e-mail session.")},
        {217, QT_TRANSLATE_NOOP("Mail", "CC address(es) are invalid.")},
        {220, QT_TRANSLATE_NOOP("Mail", "FTP service is ready for new user.")},
        {221, QT_TRANSLATE_NOOP("Mail", "POP statistics unavailable.")},
        {222, QT_TRANSLATE_NOOP("Mail", "POP e-mail list is unavailable.")},
        {223, QT_TRANSLATE_NOOP("Mail", "Invalid POP account user name.")},
        {224, QT_TRANSLATE_NOOP("Mail", "Invalid POP account user password.")},
        {225, QT_TRANSLATE_NOOP("Mail", "Unable to logoff of POP server.")},
        {226, QT_TRANSLATE_NOOP("Mail", "Unable to delete mail.")},
        {227, QT_TRANSLATE_NOOP("Mail", "Unable to get mail.")},
        {228, QT_TRANSLATE_NOOP("Mail", "Unable to undelete mail.")},
        {229, QT_TRANSLATE_NOOP("Mail", "Unable to retrieve UIDL information.")},
        {230, QT_TRANSLATE_NOOP("Mail", "Unable to log into FTP server.")},
        {250, QT_TRANSLATE_NOOP("Mail", "Requested file action OK, completed.")},
        {257, QT_TRANSLATE_NOOP("Mail", "Path created.")},
        {331, QT_TRANSLATE_NOOP("Mail", "Invalid FTP password.")},
        {332, QT_TRANSLATE_NOOP("Mail", "Invalid FTP account.")},
        {350, QT_TRANSLATE_NOOP("Mail", "File aciton pending further information.")},
        {400, QT_TRANSLATE_NOOP("Mail", "Service disconnected.")},
        {411, QT_TRANSLATE_NOOP("Mail", "No such newsgroup.")},
        {412, QT_TRANSLATE_NOOP("Mail", "No newsgroup selected for operation.")},
        {420, QT_TRANSLATE_NOOP("Mail", "No article has been selected.")},
        {421, QT_TRANSLATE_NOOP("Mail", "No next article available in selected group.")},
        {422, QT_TRANSLATE_NOOP("Mail", "No previous article available in selected group.")},
        {423, QT_TRANSLATE_NOOP("Mail", "No such article available in selected group.")},
        {425, QT_TRANSLATE_NOOP("Mail", "Cannot open data connection.")},
        {426, QT_TRANSLATE_NOOP("Mail", "Connection closed; transfer aborted.")},
        {430, QT_TRANSLATE_NOOP("Mail", "No such article available in selected group.")},
        {435, QT_TRANSLATE_NOOP("Mail", "Article not wanted, do not send to server.")},
        {436, QT_TRANSLATE_NOOP("Mail", "Transfer failed, try again later.")},
        {437, QT_TRANSLATE_NOOP("Mail", "Article rejected, do no resend.")},
        {440, QT_TRANSLATE_NOOP("Mail", "Posting of articles not allowed.")},
        {441, QT_TRANSLATE_NOOP("Mail", "Posting of the article failed.")},
        {450, QT_TRANSLATE_NOOP("Mail", "Requested file action not taken.")},
        {451, QT_TRANSLATE_NOOP("Mail", "Local error in processing.")},
        {452, QT_TRANSLATE_NOOP("Mail", "Insufficient storage space in system.")},
        {500, QT_TRANSLATE_NOOP("Mail", "Syntax error, command unrecognized.")},
        {501, QT_TRANSLATE_NOOP("Mail", "Syntax error in arguments.")},
        {502, QT_TRANSLATE_NOOP("Mail", "Access is restricted or denied.")},
        {503, QT_TRANSLATE_NOOP("Mail", "Program fault, operation not performed.")},
        {504, QT_TRANSLATE_NOOP("Mail", "FTP command not implemented.")},
        {530, QT_TRANSLATE_NOOP("Mail", "Not logged into remote host.")},
        {532, QT_TRANSLATE_NOOP("Mail", "Need account on remote host to store files.")},
        {550, QT_TRANSLATE_NOOP("Mail", "Requested action not taken.")},
        {551, QT_TRANSLATE_NOOP("Mail", "Page type unknown.")},
        {552, QT_TRANSLATE_NOOP("Mail", "Exceeded storage allocation.")},
        {553, QT_TRANSLATE_NOOP("Mail", "File name not allowed.")},
        {926, QT_TRANSLATE_NOOP("Mail", "Local file is invalid.")},
        {927, QT_TRANSLATE_NOOP("Mail", "Local file is invalid.")},
        {1001, QT_TRANSLATE_NOOP("Mail", "Host not found.")},
        {1002, QT_TRANSLATE_NOOP("Mail", "Not authorized, host not found.")},
        {1003, QT_TRANSLATE_NOOP("Mail", "Non-recoverable error.")},
        {1004, QT_TRANSLATE_NOOP("Mail", "No data available for request.")},
        {1010, QT_TRANSLATE_NOOP("Mail", "Query requires an output file.")},
        {1011, QT_TRANSLATE_NOOP("Mail", "Unable to execute application.")},
        {1012, QT_TRANSLATE_NOOP("Mail", "Unable to send data.")},
        {1013, QT_TRANSLATE_NOOP("Mail", "Unable to connect to remote.")},
        {1100, QT_TRANSLATE_NOOP("Mail", "Invalid or unsupported attachment.")},
        {11000, QT_TRANSLATE_NOOP(
                    "Mail", "Requested operation already being executed.  Retry the request or "
                            "continue.")},
    };
    return texts;
}

} // namespace

QString errorCodeText(qint16 code)
{
    // A number that is not in the table, such as 999, yields a null pointer here, and the general
    // text takes its place. The context "Mail" has to be the one the table's entries are marked
    // with, or their translations are not found.
    const char* text = errorTexts().value(code, nullptr);
    return QCoreApplication::translate("Mail", text ? text : "Unknown error code.");
}

// Puts the number before its text, so that it can be quoted whatever the language: 61 gives "61 -
// The requested connection has been refused by the remote host."
QString errorCodeMessage(qint16 code)
{
    return QString::number(code) + QStringLiteral(" - ") + errorCodeText(code);
}

namespace {

// The numbers of the faults that are the network's, whatever the step; 0 for the others.
qint16 networkFaultCode(SmtpFault fault)
{
    // Each number returned here has its text in errorTexts. 0 can serve as "not a network fault"
    // because there it means "No error.", so no fault needs it as its number.
    switch (fault) {
    case SmtpFault::HostNotFound:
        return 1001;
    case SmtpFault::ConnectionRefused:
        return 61;
    case SmtpFault::NetworkUnreachable:
        return 51;
    case SmtpFault::NetworkDown:
        return 50;
    case SmtpFault::HostUnreachable:
        return 65;
    case SmtpFault::HostDown:
        return 64;
    case SmtpFault::ConnectionReset:
        return 54;
    case SmtpFault::AddressNotAvailable:
        return 49;
    case SmtpFault::AccessDenied:
        return 13;
    // A cancelled session shares the number of a timeout, so the number alone does not tell them
    // apart; failureHeadline does, as it goes by the fault.
    case SmtpFault::TimedOut:
    case SmtpFault::Cancelled:
        return 60;
    // Faults such as Refused, TlsFailed or ConnectionClosed mean different things at different
    // steps, so the callers number them by stage.
    default:
        return 0;
    }
}

} // namespace

// Settles the number by the first rule that fits: the Quit stage, then a network fault, then the
// early stages, then a lost connection, and last the command that was under way. The order
// matters, since one failure can fit several rules. A refusal at Rcpt with reply 550 passes all
// the earlier rules and gives 212; a timeout at the same stage stops at the second rule and gives
// 60.
qint16 smtpErrorCode(SmtpStage stage, SmtpFault fault, int replyCode)
{
    // The server has the message by then: a failure report would only invite a second copy.
    if (stage == SmtpStage::Quit)
        return 0;
    // Comes before the stage is looked at, so a refused connection at Connect gives the precise 61
    // and not the general 1013.
    if (const qint16 code = networkFaultCode(fault))
        return code;
    // Up to the greeting the stage alone decides, as no mail command has been answered yet. These
    // cases must stay ahead of the check for a closed connection: a connection closed during the
    // TLS handshake is to give 1013, "Unable to connect to remote.", and not 210.
    switch (stage) {
    case SmtpStage::Validate:
    case SmtpStage::Lookup:
        return 1001;
    case SmtpStage::Connect:
    case SmtpStage::Tls:
    case SmtpStage::StartTls:
        return 1013;
    case SmtpStage::Greeting:
        return 210;
    default:
        break;
    }
    // From Ehlo on, a connection that breaks off says nothing about the value just sent. Without
    // this check, a server that hangs up at Rcpt would be reported as 212, an invalid recipient
    // address.
    if (fault == SmtpFault::ConnectionClosed || fault == SmtpFault::OtherSocketError)
        return 210;
    // A server that wants a login says so at MAIL, RCPT or DATA.
    const bool loginWanted = replyCode == 530;
    // What is left is the server's answer to a command, or another fault tied to it, so the number
    // names the value that command carried: the domain for Ehlo, the sender for Mail, the
    // recipient for Rcpt.
    switch (stage) {
    case SmtpStage::Ehlo:
        return 213;
    case SmtpStage::Auth:
        return 530;
    case SmtpStage::Mail:
        // Reply 530 would otherwise blame the sender's address: Mail with reply 530 gives 530, and
        // with reply 550 gives 211. The same choice is made for Rcpt and Data.
        return loginWanted ? 530 : 211;
    case SmtpStage::Rcpt:
        return loginWanted ? 530 : 212;
    case SmtpStage::Data:
        return loginWanted ? 530 : 214;
    default:
        // Of the stages, only EndOfData still gets here; Quit and the early ones have returned
        // above.
        return 215;
    }
}

// Names the step for display. Protocol commands stay as they are in every language, so they are
// plain literals, while the descriptions go through the translation.
QString smtpStageName(SmtpStage stage)
{
    // There is no default case, so that a compiler can warn when a stage added to the enum has no
    // name here. The empty string after the switch is for values outside the enum.
    switch (stage) {
    case SmtpStage::Validate:
        return QCoreApplication::translate("Mail", "checking the addresses and the subject");
    case SmtpStage::Lookup:
        return QCoreApplication::translate("Mail", "looking up the server");
    case SmtpStage::Connect:
        return QCoreApplication::translate("Mail", "connecting");
    case SmtpStage::Tls:
        return QCoreApplication::translate("Mail", "the TLS handshake");
    case SmtpStage::Greeting:
        return QCoreApplication::translate("Mail", "the server's greeting");
    case SmtpStage::Ehlo:
        return QStringLiteral("EHLO");
    case SmtpStage::StartTls:
        return QStringLiteral("STARTTLS");
    case SmtpStage::Auth:
        return QCoreApplication::translate("Mail", "AUTH (the login)");
    case SmtpStage::Mail:
        return QStringLiteral("MAIL FROM");
    case SmtpStage::Rcpt:
        return QStringLiteral("RCPT TO");
    case SmtpStage::Data:
        return QStringLiteral("DATA");
    case SmtpStage::EndOfData:
        return QCoreApplication::translate("Mail", "the end of the message data");
    case SmtpStage::Quit:
        return QStringLiteral("QUIT");
    }
    return QString();
}

// The IMAP counterpart of smtpErrorCode, with the same order of rules and the same numbers for the
// connection steps. It takes no reply code, because the stage is enough to tell a login failure
// from a reading failure.
qint16 imapErrorCode(ImapStage stage, SmtpFault fault)
{
    // Everything was read by then.
    if (stage == ImapStage::Logout)
        return 0;
    // As with SMTP, a network fault keeps its own number at any stage before Logout: a timeout
    // during Fetch gives 60, not 227.
    if (const qint16 code = networkFaultCode(fault))
        return code;
    // Capability stands with the greeting here: a failure at either gives 210, "No mail connection
    // is available.", as the session has not yet come as far as a login.
    switch (stage) {
    case ImapStage::Validate:
    case ImapStage::Lookup:
        return 1001;
    case ImapStage::Connect:
    case ImapStage::Tls:
    case ImapStage::StartTls:
        return 1013;
    case ImapStage::Greeting:
    case ImapStage::Capability:
        return 210;
    default:
        break;
    }
    // Must come before the last line, or a connection dropped during Login would be numbered 530
    // and shown as a login problem.
    if (fault == SmtpFault::ConnectionClosed || fault == SmtpFault::OtherSocketError)
        return 210;
    // Examine, Search, Structure and Fetch share 227, "Unable to get mail."; imapStageName is what
    // tells them apart.
    return stage == ImapStage::Login ? 530 : 227;
}

// Follows smtpStageName in leaving bare commands untranslated. Where a command is explained in
// brackets the whole text is translated, so a translation has to keep the command word itself.
QString imapStageName(ImapStage stage)
{
    switch (stage) {
    case ImapStage::Validate:
        return QCoreApplication::translate("Mail", "checking the server, login and password");
    case ImapStage::Lookup:
        return QCoreApplication::translate("Mail", "looking up the server");
    case ImapStage::Connect:
        return QCoreApplication::translate("Mail", "connecting");
    case ImapStage::Tls:
        return QCoreApplication::translate("Mail", "the TLS handshake");
    case ImapStage::Greeting:
        return QCoreApplication::translate("Mail", "the server's greeting");
    case ImapStage::Capability:
        return QStringLiteral("CAPABILITY");
    case ImapStage::StartTls:
        return QStringLiteral("STARTTLS");
    case ImapStage::Login:
        return QCoreApplication::translate("Mail", "the login");
    case ImapStage::Examine:
        return QCoreApplication::translate("Mail", "EXAMINE INBOX (opening the inbox read-only)");
    case ImapStage::Search:
        return QCoreApplication::translate("Mail", "SEARCH (looking for games)");
    case ImapStage::Structure:
        return QCoreApplication::translate("Mail",
                                           "FETCH BODYSTRUCTURE (the new messages' structure)");
    case ImapStage::Fetch:
        return QCoreApplication::translate("Mail", "FETCH (the parts that may hold a game)");
    case ImapStage::Logout:
        return QStringLiteral("LOGOUT");
    }
    return QString();
}

namespace {

// The server as the headlines show it. Port 0 stands for no port given, and then the host is shown
// alone.
QString serverOf(const ServerFailure& f)
{
    return f.port ? hostAndPort(f.host, f.port) : f.host;
}

QString certificateHeadline(const ServerFailure& f)
{
    // Words a failed TLS connection by what was wrong with the certificate. The advice given must
    // agree with mailSetupCanFix: only OtherName and None point the user to Mail Setup, and for
    // TlsFailed only these two make that function return true.
    switch (f.certificate) {
    case CertificateProblem::SelfSigned:
        return QCoreApplication::translate("Mail", "The server's certificate is not trusted: it is "
                                                   "self-signed.");
    case CertificateProblem::UnknownIssuer:
        return QCoreApplication::translate("Mail",
                                           "The server's certificate is not trusted: its issuer "
                                           "is not known to this computer.");
    case CertificateProblem::Expired:
        return QCoreApplication::translate("Mail",
                                           "The server's certificate is not trusted: it has "
                                           "expired.");
    case CertificateProblem::NotYetValid:
        return QCoreApplication::translate("Mail",
                                           "The server's certificate is not trusted: it is not "
                                           "valid yet.");
    case CertificateProblem::OtherName:
        // Shows the host without its port, because it is the host name that is compared with the
        // names in a certificate.
        return QCoreApplication::translate(
                   "Mail", "The server's certificate is made out to another name than "
                           "\"%1\": enter the name it carries in Mail Setup.")
            .arg(f.host);
    case CertificateProblem::Other:
        return QCoreApplication::translate("Mail", "The server's certificate is not trusted.");
    // With no certificate problem recorded, the handshake failed for another reason, so the text
    // after the switch speaks of the security setting and names the server with its port.
    case CertificateProblem::None:
        break;
    }
    return QCoreApplication::translate(
               "Mail", "No encrypted connection to %1 could be made: check the security in "
                       "Mail Setup.")
        .arg(serverOf(f));
}

// A request refused before anything was sent: which of its values cannot be used.
QString unusableHeadline(const ServerFailure& f)
{
    // The code, not the stage, says which value was at fault. The same numbers read differently in
    // refusalHeadline: 212 here means that the address cannot be used as written, there that the
    // server turned it down.
    switch (f.code) {
    case 1001:
        return QCoreApplication::translate(
            "Mail", "The server in Mail Setup is no host name (host or host:port).");
    case 211:
        return QCoreApplication::translate(
            "Mail", "Your address or name in Mail Setup cannot be used: the address "
                    "must be one mail address, such as name@example.org, and neither "
                    "may hold a line break.");
    case 212:
        return QCoreApplication::translate(
            "Mail", "The recipient's address cannot be used: it must be one mail "
                    "address, such as name@example.org.");
    case 213:
        return QCoreApplication::translate("Mail", "The domain in Mail Setup cannot be used.");
    case 214:
        return QCoreApplication::translate(
            "Mail", "The game's title cannot be the mail's subject: it holds a line "
                    "break.");
    // In a refusal 530 asks for a missing login; here a login was given, but its characters rule
    // it out.
    case 530:
        return QCoreApplication::translate(
            "Mail", "The login name or password cannot be used: it holds a line break "
                    "or another control character.");
    default:
        return QCoreApplication::translate("Mail", "The request cannot be sent as it stands.");
    }
}

QString refusalHeadline(const ServerFailure& f)
{
    // Has to come before the switch: a rejected login can also carry code 530, and that case would
    // tell the user to enter a login name although one was already tried.
    if (f.loginRefused)
        return QCoreApplication::translate("Mail",
                                           "The server refused the login name or password.");
    switch (f.code) {
    case 530:
        return QCoreApplication::translate(
            "Mail", "The server wants a login: enter your login name in Mail Setup.");
    // smtpErrorCode gives 210 for a refusal at the greeting, before any command was sent, so the
    // text speaks of the connection and not of the mail.
    case 210:
        return QCoreApplication::translate("Mail", "The server at %1 turned the connection down.")
            .arg(serverOf(f));
    case 211:
        return QCoreApplication::translate("Mail",
                                           "The server refused your address as the sender.");
    case 212:
        return QCoreApplication::translate("Mail", "The server refused the recipient's address.");
    case 213:
        return QCoreApplication::translate("Mail",
                                           "The server refused the domain given in Mail Setup.");
    // 214 comes from the DATA command and 215 from the end of the message data. To the user both
    // mean that the message was not accepted.
    case 214:
    case 215:
        return QCoreApplication::translate("Mail", "The server refused to take the message.");
    case 227:
        return QCoreApplication::translate("Mail", "The server refused to read the inbox.");
    // A refused STARTTLS ends here, for instance: its stage gives 1013, which has no case of its
    // own.
    default:
        return QCoreApplication::translate("Mail", "The server at %1 refused the request.")
            .arg(serverOf(f));
    }
}

} // namespace

QString failureHeadline(const ServerFailure& f)
{
    // The fault picks the sentence; Unusable, Refused and TlsFailed hand over to the functions
    // above because one sentence would not do for them. As in the stage names, there is no default
    // case, so a compiler can point out a fault that was added without a text.
    switch (f.fault) {
    case SmtpFault::Unusable:
        return unusableHeadline(f);
    case SmtpFault::Refused:
        return refusalHeadline(f);
    // Only the name is shown, since the lookup failed before a port came into play.
    case SmtpFault::HostNotFound:
        return QCoreApplication::translate("Mail", "No server called \"%1\" can be found.")
            .arg(f.host);
    case SmtpFault::ConnectionRefused:
        return QCoreApplication::translate("Mail", "No server answers at %1.").arg(serverOf(f));
    case SmtpFault::TimedOut:
        return QCoreApplication::translate("Mail", "The server at %1 did not answer in time.")
            .arg(serverOf(f));
    case SmtpFault::NetworkUnreachable:
    case SmtpFault::NetworkDown:
        return QCoreApplication::translate(
                   "Mail", "This computer has no network connection that reaches %1.")
            .arg(f.host);
    case SmtpFault::HostUnreachable:
    case SmtpFault::HostDown:
        return QCoreApplication::translate("Mail", "The server at %1 cannot be reached.")
            .arg(f.host);
    case SmtpFault::AddressNotAvailable:
    case SmtpFault::AccessDenied:
        return QCoreApplication::translate("Mail",
                                           "This computer does not let a connection to %1 be made.")
            .arg(serverOf(f));
    case SmtpFault::ConnectionReset:
    case SmtpFault::ConnectionClosed:
        return QCoreApplication::translate("Mail", "The server at %1 ended the connection.")
            .arg(serverOf(f));
    case SmtpFault::TlsUnavailable:
        // The code separates two ways of lacking encryption. At a login stage both code functions
        // give 530 for this fault, so the password is what was held back. At StartTls they give
        // 1013, and the text says that the server does not offer STARTTLS.
        return f.code == 530
                   ? QCoreApplication::translate("Mail",
                                                 "The password would cross the network "
                                                 "unencrypted: choose STARTTLS or TLS in Mail "
                                                 "Setup.")
                   : QCoreApplication::translate("Mail",
                                                 "The server does not offer STARTTLS, and nothing "
                                                 "goes out unencrypted: check the security in "
                                                 "Mail Setup.");
    case SmtpFault::TlsFailed:
        return certificateHeadline(f);
    case SmtpFault::Malformed:
        return QCoreApplication::translate(
                   "Mail", "The server at %1 answered in a way no mail server does.")
            .arg(serverOf(f));
    // Neither fault has more to tell, so both take the general sentence after the switch.
    case SmtpFault::OtherSocketError:
    case SmtpFault::Cancelled:
        break;
    }
    return QCoreApplication::translate("Mail", "The connection to %1 failed.").arg(serverOf(f));
}

// Two lines: the sentence for the user, then the number with its table text. A ConnectionRefused
// with code 61 gives "No server answers at ..." and under it "61 - The requested connection has
// been refused by the remote host." The second line depends on failure.code alone, so the caller
// must have set it to match the fault.
QString failureMessage(const ServerFailure& failure)
{
    return failureHeadline(failure) + u'\n' + errorCodeMessage(failure.code);
}

// Tells whether a change in Mail Setup could cure the failure. It has to stay in step with the
// headlines: a text that sends the user to Mail Setup should come with true here.
bool mailSetupCanFix(const ServerFailure& f)
{
    switch (f.fault) {
    case SmtpFault::Unusable:
        // Server, own address, domain and login are values of Mail Setup. 212 and 214 are left out
        // because the recipient and the title belong to the game.
        return f.code == 1001 || f.code == 211 || f.code == 213 || f.code == 530;
    case SmtpFault::Refused:
        // loginRefused is tested by itself, so a rejected login counts whatever its code. Refusals
        // with 210, 212, 214, 215 or 227 give false, as they concern the connection, the
        // recipient, the message or the inbox.
        return f.loginRefused || f.code == 530 || f.code == 211 || f.code == 213;
    case SmtpFault::HostNotFound:
    case SmtpFault::ConnectionRefused:
    case SmtpFault::TlsUnavailable:
        return true;
    // An expired, self-signed or otherwise untrusted certificate is the server's matter, so it
    // gives false; a wrong host name or security setting can be changed by the user.
    case SmtpFault::TlsFailed:
        return f.certificate == CertificateProblem::None ||
               f.certificate == CertificateProblem::OtherName;
    // Timeouts, dropped connections, an unreachable network or host, malformed answers and a
    // cancelled session end here: no setting is known to be at fault.
    default:
        return false;
    }
}

} // namespace zugpost
