#include "mail/error_codes.h"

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

} // namespace zugpost
