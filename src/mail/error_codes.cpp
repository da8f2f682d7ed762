#include "mail/error_codes.h"

#include "mail/smtp_request.h"

#include <QHash>

namespace zugpost {

namespace {

const QHash<qint16, QString>& errorTexts()
{
    static const QHash<qint16, QString> texts = {
        {0, QStringLiteral("No error.")},
        {4, QStringLiteral("System level interrupt interrupted socket operation.")},
        {9, QStringLiteral("Generic error for invalid format (bad format).")},
        {13, QStringLiteral("Generic error for access violation.")},
        {14, QStringLiteral("Generic error for fault.")},
        {22, QStringLiteral("Generic error for invalid format, entry, etc.")},
        {24, QStringLiteral("Generic file error.")},
        {25, QStringLiteral("The IP address provided is not valid or the host specified by the IP "
                            "address does not exist.")},
        {38, QStringLiteral("Invalid socket or not connected to remote.")},
        {48, QStringLiteral("The specified address is already in use.")},
        {49, QStringLiteral("The specified address is not available.")},
        {50, QStringLiteral("The connected network is not available.")},
        {51, QStringLiteral("The connected network is not reachable.")},
        {52, QStringLiteral("The connected network connection has been reset.")},
        {53, QStringLiteral("The current connection has been aborted by the network or "
                            "intermediate services.")},
        {54, QStringLiteral("The current socket connection has been reset.")},
        {57, QStringLiteral("The current socket has not been connected.")},
        {58, QStringLiteral("The connection has been shutdown.")},
        {60, QStringLiteral("The current connection has timed-out.")},
        {61, QStringLiteral("The requested connection has been refused by the remote host.")},
        {63, QStringLiteral("Specified host name is too long.")},
        {64, QStringLiteral("Remote host is currently unavailable.")},
        {65, QStringLiteral("Remote host is currently unreachable.")},
        {91, QStringLiteral("Remote system is not ready.")},
        {92, QStringLiteral("Current socket version is not supported by the application.")},
        {93, QStringLiteral("Socket API is not initialized.")},
        {101, QStringLiteral("Socket has been disconnected.")},
        {110, QStringLiteral("A restart marker has been received from the remote host.")},
        {120, QStringLiteral("FTP service will be ready later.")},
        {125, QStringLiteral("FTP data connection is already open.")},
        {150, QStringLiteral("FTP file status is OK.")},
        {200, QStringLiteral("FTP command is OK.")},
        {202, QStringLiteral("FTP command is not implemented.")},
        {210, QStringLiteral("No mail connection is available.")},
        {211, QStringLiteral("Originating e-mail address is invalid.")},
        {212, QStringLiteral("Destination e-mail address is invalid.")},
        {213, QStringLiteral("Domain name provided to SMTP is invalid.")},
        {214, QStringLiteral("Cannot send e-mail data.")},
        {215, QStringLiteral("Cannot end the transmission of e-mail.")},
        {216, QStringLiteral("Unable to end the e-mail session.")},
        {217, QStringLiteral("CC address(es) are invalid.")},
        {220, QStringLiteral("FTP service is ready for new user.")},
        {221, QStringLiteral("POP statistics unavailable.")},
        {222, QStringLiteral("POP e-mail list is unavailable.")},
        {223, QStringLiteral("Invalid POP account user name.")},
        {224, QStringLiteral("Invalid POP account user password.")},
        {225, QStringLiteral("Unable to logoff of POP server.")},
        {226, QStringLiteral("Unable to delete mail.")},
        {227, QStringLiteral("Unable to get mail.")},
        {228, QStringLiteral("Unable to undelete mail.")},
        {229, QStringLiteral("Unable to retrieve UIDL information.")},
        {230, QStringLiteral("Unable to log into FTP server.")},
        {250, QStringLiteral("Requested file action OK, completed.")},
        {257, QStringLiteral("Path created.")},
        {331, QStringLiteral("Invalid FTP password.")},
        {332, QStringLiteral("Invalid FTP account.")},
        {350, QStringLiteral("File aciton pending further information.")},
        {400, QStringLiteral("Service disconnected.")},
        {411, QStringLiteral("No such newsgroup.")},
        {412, QStringLiteral("No newsgroup selected for operation.")},
        {420, QStringLiteral("No article has been selected.")},
        {421, QStringLiteral("No next article available in selected group.")},
        {422, QStringLiteral("No previous article available in selected group.")},
        {423, QStringLiteral("No such article available in selected group.")},
        {425, QStringLiteral("Cannot open data connection.")},
        {426, QStringLiteral("Connection closed; transfer aborted.")},
        {430, QStringLiteral("No such article available in selected group.")},
        {435, QStringLiteral("Article not wanted, do not send to server.")},
        {436, QStringLiteral("Transfer failed, try again later.")},
        {437, QStringLiteral("Article rejected, do no resend.")},
        {440, QStringLiteral("Posting of articles not allowed.")},
        {441, QStringLiteral("Posting of the article failed.")},
        {450, QStringLiteral("Requested file action not taken.")},
        {451, QStringLiteral("Local error in processing.")},
        {452, QStringLiteral("Insufficient storage space in system.")},
        {500, QStringLiteral("Syntax error, command unrecognized.")},
        {501, QStringLiteral("Syntax error in arguments.")},
        {502, QStringLiteral("Access is restricted or denied.")},
        {503, QStringLiteral("Program fault, operation not performed.")},
        {504, QStringLiteral("FTP command not implemented.")},
        {530, QStringLiteral("Not logged into remote host.")},
        {532, QStringLiteral("Need account on remote host to store files.")},
        {550, QStringLiteral("Requested action not taken.")},
        {551, QStringLiteral("Page type unknown.")},
        {552, QStringLiteral("Exceeded storage allocation.")},
        {553, QStringLiteral("File name not allowed.")},
        {926, QStringLiteral("Local file is invalid.")},
        {927, QStringLiteral("Local file is invalid.")},
        {1001, QStringLiteral("Host not found.")},
        {1002, QStringLiteral("Not authorized, host not found.")},
        {1003, QStringLiteral("Non-recoverable error.")},
        {1004, QStringLiteral("No data available for request.")},
        {1010, QStringLiteral("Query requires an output file.")},
        {1011, QStringLiteral("Unable to execute application.")},
        {1012, QStringLiteral("Unable to send data.")},
        {1013, QStringLiteral("Unable to connect to remote.")},
        {1100, QStringLiteral("Invalid or unsupported attachment.")},
        {11000, QStringLiteral("Requested operation already being executed.  Retry the request or "
                               "continue.")},
    };
    return texts;
}

} // namespace

QString errorCodeText(qint16 code)
{
    return errorTexts().value(code, QStringLiteral("Unknown error code."));
}

QString errorCodeMessage(qint16 code)
{
    return QString::number(code) + QStringLiteral(" - ") + errorCodeText(code);
}

namespace {

// The numbers of the faults that are the network's, whatever the step; 0 for the others.
qint16 networkFaultCode(SmtpFault fault)
{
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
    case SmtpFault::TimedOut:
    case SmtpFault::Cancelled:
        return 60;
    default:
        return 0;
    }
}

} // namespace

qint16 smtpErrorCode(SmtpStage stage, SmtpFault fault, int replyCode)
{
    // The server has the message by then: a failure report would only invite a second copy.
    if (stage == SmtpStage::Quit)
        return 0;
    if (const qint16 code = networkFaultCode(fault))
        return code;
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
    if (fault == SmtpFault::ConnectionClosed || fault == SmtpFault::OtherSocketError)
        return 210;
    // A server that wants a login says so at MAIL, RCPT or DATA.
    const bool loginWanted = replyCode == 530;
    switch (stage) {
    case SmtpStage::Ehlo:
        return 213;
    case SmtpStage::Auth:
        return 530;
    case SmtpStage::Mail:
        return loginWanted ? 530 : 211;
    case SmtpStage::Rcpt:
        return loginWanted ? 530 : 212;
    case SmtpStage::Data:
        return loginWanted ? 530 : 214;
    default:
        return 215;
    }
}

QString smtpStageName(SmtpStage stage)
{
    switch (stage) {
    case SmtpStage::Validate:
        return QStringLiteral("checking the addresses and the subject");
    case SmtpStage::Lookup:
        return QStringLiteral("looking up the server");
    case SmtpStage::Connect:
        return QStringLiteral("connecting");
    case SmtpStage::Tls:
        return QStringLiteral("the TLS handshake");
    case SmtpStage::Greeting:
        return QStringLiteral("the server's greeting");
    case SmtpStage::Ehlo:
        return QStringLiteral("EHLO");
    case SmtpStage::StartTls:
        return QStringLiteral("STARTTLS");
    case SmtpStage::Auth:
        return QStringLiteral("AUTH (the login)");
    case SmtpStage::Mail:
        return QStringLiteral("MAIL FROM");
    case SmtpStage::Rcpt:
        return QStringLiteral("RCPT TO");
    case SmtpStage::Data:
        return QStringLiteral("DATA");
    case SmtpStage::EndOfData:
        return QStringLiteral("the end of the message data");
    case SmtpStage::Quit:
        return QStringLiteral("QUIT");
    }
    return QString();
}

qint16 imapErrorCode(ImapStage stage, SmtpFault fault)
{
    // Everything was read by then.
    if (stage == ImapStage::Logout)
        return 0;
    if (const qint16 code = networkFaultCode(fault))
        return code;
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
    if (fault == SmtpFault::ConnectionClosed || fault == SmtpFault::OtherSocketError)
        return 210;
    return stage == ImapStage::Login ? 530 : 227;
}

QString imapStageName(ImapStage stage)
{
    switch (stage) {
    case ImapStage::Validate:
        return QStringLiteral("checking the server, login and password");
    case ImapStage::Lookup:
        return QStringLiteral("looking up the server");
    case ImapStage::Connect:
        return QStringLiteral("connecting");
    case ImapStage::Tls:
        return QStringLiteral("the TLS handshake");
    case ImapStage::Greeting:
        return QStringLiteral("the server's greeting");
    case ImapStage::Capability:
        return QStringLiteral("CAPABILITY");
    case ImapStage::StartTls:
        return QStringLiteral("STARTTLS");
    case ImapStage::Login:
        return QStringLiteral("the login");
    case ImapStage::Examine:
        return QStringLiteral("EXAMINE INBOX (opening the inbox read-only)");
    case ImapStage::Search:
        return QStringLiteral("SEARCH (looking for games)");
    case ImapStage::Structure:
        return QStringLiteral("FETCH BODYSTRUCTURE (the new messages' structure)");
    case ImapStage::Fetch:
        return QStringLiteral("FETCH (the parts that may hold a game)");
    case ImapStage::Logout:
        return QStringLiteral("LOGOUT");
    }
    return QString();
}

namespace {

QString serverOf(const ServerFailure& f)
{
    return f.port ? hostAndPort(f.host, f.port) : f.host;
}

QString certificateHeadline(const ServerFailure& f)
{
    const QString untrusted = QStringLiteral("The server's certificate is not trusted: ");
    switch (f.certificate) {
    case CertificateProblem::SelfSigned:
        return untrusted + QStringLiteral("it is self-signed.");
    case CertificateProblem::UnknownIssuer:
        return untrusted + QStringLiteral("its issuer is not known to this computer.");
    case CertificateProblem::Expired:
        return untrusted + QStringLiteral("it has expired.");
    case CertificateProblem::NotYetValid:
        return untrusted + QStringLiteral("it is not valid yet.");
    case CertificateProblem::OtherName:
        return QStringLiteral("The server's certificate is made out to another name than "
                              "\"%1\": enter the name it carries in Mail Setup.")
            .arg(f.host);
    case CertificateProblem::Other:
        return QStringLiteral("The server's certificate is not trusted.");
    case CertificateProblem::None:
        break;
    }
    return QStringLiteral("No encrypted connection to %1 could be made: check the security in "
                          "Mail Setup.")
        .arg(serverOf(f));
}

// A request refused before anything was sent: which of its values cannot be used.
QString unusableHeadline(const ServerFailure& f)
{
    switch (f.code) {
    case 1001:
        return QStringLiteral("The server in Mail Setup is no host name (host or host:port).");
    case 211:
        return QStringLiteral("Your address or name in Mail Setup cannot be used: the address "
                              "must be one mail address, such as name@example.org, and neither "
                              "may hold a line break.");
    case 212:
        return QStringLiteral("The recipient's address cannot be used: it must be one mail "
                              "address, such as name@example.org.");
    case 213:
        return QStringLiteral("The domain in Mail Setup cannot be used.");
    case 214:
        return QStringLiteral("The game's title cannot be the mail's subject: it holds a line "
                              "break.");
    case 530:
        return QStringLiteral("The login name or password cannot be used: it holds a line break "
                              "or another control character.");
    default:
        return QStringLiteral("The request cannot be sent as it stands.");
    }
}

QString refusalHeadline(const ServerFailure& f)
{
    if (f.loginRefused)
        return QStringLiteral("The server refused the login name or password.");
    switch (f.code) {
    case 530:
        return QStringLiteral("The server wants a login: enter your login name in Mail Setup.");
    case 210:
        return QStringLiteral("The server at %1 turned the connection down.").arg(serverOf(f));
    case 211:
        return QStringLiteral("The server refused your address as the sender.");
    case 212:
        return QStringLiteral("The server refused the recipient's address.");
    case 213:
        return QStringLiteral("The server refused the domain given in Mail Setup.");
    case 214:
    case 215:
        return QStringLiteral("The server refused to take the message.");
    case 227:
        return QStringLiteral("The server refused to read the inbox.");
    default:
        return QStringLiteral("The server at %1 refused the request.").arg(serverOf(f));
    }
}

} // namespace

QString failureHeadline(const ServerFailure& f)
{
    switch (f.fault) {
    case SmtpFault::Unusable:
        return unusableHeadline(f);
    case SmtpFault::Refused:
        return refusalHeadline(f);
    case SmtpFault::HostNotFound:
        return QStringLiteral("No server called \"%1\" can be found.").arg(f.host);
    case SmtpFault::ConnectionRefused:
        return QStringLiteral("No server answers at %1.").arg(serverOf(f));
    case SmtpFault::TimedOut:
        return QStringLiteral("The server at %1 did not answer in time.").arg(serverOf(f));
    case SmtpFault::NetworkUnreachable:
    case SmtpFault::NetworkDown:
        return QStringLiteral("This computer has no network connection that reaches %1.")
            .arg(f.host);
    case SmtpFault::HostUnreachable:
    case SmtpFault::HostDown:
        return QStringLiteral("The server at %1 cannot be reached.").arg(f.host);
    case SmtpFault::AddressNotAvailable:
    case SmtpFault::AccessDenied:
        return QStringLiteral("This computer does not let a connection to %1 be made.")
            .arg(serverOf(f));
    case SmtpFault::ConnectionReset:
    case SmtpFault::ConnectionClosed:
        return QStringLiteral("The server at %1 ended the connection.").arg(serverOf(f));
    case SmtpFault::TlsUnavailable:
        return f.code == 530 ? QStringLiteral("The password would cross the network "
                                              "unencrypted: choose STARTTLS or TLS in Mail "
                                              "Setup.")
                             : QStringLiteral("The server does not offer STARTTLS, and nothing "
                                              "goes out unencrypted: check the security in "
                                              "Mail Setup.");
    case SmtpFault::TlsFailed:
        return certificateHeadline(f);
    case SmtpFault::Malformed:
        return QStringLiteral("The server at %1 answered in a way no mail server does.")
            .arg(serverOf(f));
    case SmtpFault::OtherSocketError:
    case SmtpFault::Cancelled:
        break;
    }
    return QStringLiteral("The connection to %1 failed.").arg(serverOf(f));
}

QString failureMessage(const ServerFailure& failure)
{
    return failureHeadline(failure) + u'\n' + errorCodeMessage(failure.code);
}

bool mailSetupCanFix(const ServerFailure& f)
{
    switch (f.fault) {
    case SmtpFault::Unusable:
        return f.code == 1001 || f.code == 211 || f.code == 213 || f.code == 530;
    case SmtpFault::Refused:
        return f.loginRefused || f.code == 530 || f.code == 211 || f.code == 213;
    case SmtpFault::HostNotFound:
    case SmtpFault::ConnectionRefused:
    case SmtpFault::TlsUnavailable:
        return true;
    case SmtpFault::TlsFailed:
        return f.certificate == CertificateProblem::None ||
               f.certificate == CertificateProblem::OtherName;
    default:
        return false;
    }
}

} // namespace zugpost
