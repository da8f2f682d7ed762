/*
 * Decides whether a text can be used as a mail address and words the reason when it cannot.
 * addressFault finds the @ through localPart, scans what stands outside a quoted local part, then
 * checks the local part, the domain and the lengths; it returns the first fault as a fragment of a
 * sentence, or an empty string when there is none. addressRefusal wraps that fragment in a full
 * message. mailProgramRefusal is a separate, narrower test for handing the address to a mail
 * program, and does not repeat the checks of addressFault.
 */
#include "core/mail_address.h"

#include "core/text_rules.h"

#include <QCoreApplication>
#include <QList>
#include <QStringView>

namespace zugpost {

namespace {

constexpr int kMaxAddress = 254;
constexpr int kMaxLocalPart = 64;
constexpr int kMaxLabel = 63;
constexpr int kShownAddress = 100;

bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// What a character is called that may stand only inside a quoted local part; empty for any
// other.
QString forbiddenCharacter(QChar c)
{
    switch (c.unicode()) {
    case u',':
        return QCoreApplication::translate("Core", "a comma");
    case u';':
        return QCoreApplication::translate("Core", "a semicolon");
    case u'"':
    case u'\'':
    case u'`':
        return QCoreApplication::translate("Core", "a quote");
    case u'<':
    case u'>':
    case u'(':
    case u')':
    case u'[':
    case u']':
    case u'{':
    case u'}':
        return QCoreApplication::translate("Core", "a bracket");
    case u'%':
        return QCoreApplication::translate("Core", "a percent sign");
    }
    if (c.isSpace())
        return QCoreApplication::translate("Core", "white space");
    return QString();
}

QString holds(QChar c)
{
    return QCoreApplication::translate("Core", "it holds \"%1\", which ").arg(c);
}

QString notAscii(QChar c)
{
    return holds(c) + QCoreApplication::translate(
                          "Core", "a mail address cannot hold: only plain ASCII letters, "
                                  "digits and signs");
}

// The atext of RFC 5322 without the characters refused above.
bool isAtomCharacter(QChar c)
{
    return isAsciiLetterOrDigit(c) || QStringView(u"!#$&*+-/=?^_|~").contains(c);
}

bool isIpv4(QStringView text)
{
    const QList<QStringView> parts = text.split(u'.');
    if (parts.size() != 4)
        return false;
    for (QStringView part : parts) {
        // At most three digits keep toInt far from overflow. Leading zeros pass, so 010 counts as
        // 10.
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (QChar c : part)
            if (c < u'0' || c > u'9')
                return false;
        if (part.toInt() > 255)
            return false;
    }
    return true;
}

// The number of 16-bit groups in one side of an IPv6 address ("1:2:3"; an IPv4 address at the
// end counts two), or -1.
int ipv6Groups(QStringView side, bool mayEndInIpv4)
{
    // One side of a "::" may be empty, as in "::1"; an empty text without a gap still fails the
    // count of 8.
    if (side.isEmpty())
        return 0;
    const QList<QStringView> groups = side.split(u':');
    int count = 0;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QStringView group = groups[i];
        if (mayEndInIpv4 && i == groups.size() - 1 && group.contains(u'.')) {
            if (!isIpv4(group))
                return -1;
            count += 2;
            continue;
        }
        // An empty group comes from a stray colon or a second "::". In "1::2::3" the side after
        // the first gap is "2::3", which splits into 2, nothing and 3.
        if (group.isEmpty() || group.size() > 4)
            return -1;
        for (QChar c : group)
            if (!isHexDigit(c))
                return -1;
        ++count;
    }
    return count;
}

bool isIpv6(QStringView text)
{
    const qsizetype gap = text.indexOf(u"::");
    if (gap < 0)
        return ipv6Groups(text, true) == 8;
    const int head = ipv6Groups(text.left(gap), false);
    const int tail = ipv6Groups(text.mid(gap + 2), true);
    return head >= 0 && tail >= 0 && head + tail <= 7;
}

QString domainFault(QStringView domain)
{
    if (domain.isEmpty())
        return QCoreApplication::translate("Core", "nothing follows the @");
    if (domain.startsWith(u'[')) {
        // addressFault lets a domain begin with [ only when the address also ends in ], so there
        // are two brackets to take off and the length cannot be negative.
        const QStringView inside = domain.sliced(1, domain.size() - 2);
        const bool v6 = inside.startsWith(QLatin1String("IPv6:"), Qt::CaseInsensitive);
        if (v6 ? isIpv6(inside.sliced(5)) : isIpv4(inside))
            return QString();
        return QCoreApplication::translate(
                   "Core", "the address \"%1\" after the @ is no IPv4 or IPv6 address")
            .arg(domain);
    }
    // The address was divided at its first @, or at the one after the closing quote, so a further
    // one lands here. The label loop would refuse it too, but with a less fitting reason.
    if (domain.contains(u'@'))
        return QCoreApplication::translate("Core", "it holds more than one @");
    // A single label without a dot passes, as in "localhost".
    for (QStringView label : domain.split(u'.')) {
        if (label.isEmpty())
            return QCoreApplication::translate(
                       "Core", "its domain \"%1\" has an empty part (a dot at an end, or two "
                               "dots together)")
                .arg(domain);
        for (QChar c : label)
            if (!isAsciiLetterOrDigit(c) && c != u'-')
                return holds(c) + QCoreApplication::translate("Core", "a domain name cannot hold");
        if (label.startsWith(u'-') || label.endsWith(u'-'))
            return QCoreApplication::translate(
                       "Core", "a part of its domain \"%1\" begins or ends with a hyphen")
                .arg(domain);
        if (label.size() > kMaxLabel)
            return QCoreApplication::translate("Core",
                                               "a part of its domain is longer than %1 characters")
                .arg(kMaxLabel);
    }
    return QString();
}

// The local part's end: the index of the @ that follows it, or a fault.
struct LocalPart {
    // Stays -1 when there is no @ or when `fault` is set.
    qsizetype at = -1;
    bool quoted = false;
    QString fault;
};

LocalPart localPart(const QString& address)
{
    LocalPart local;
    if (!address.startsWith(u'"')) {
        local.at = address.indexOf(u'@');
        return local;
    }
    local.quoted = true;
    qsizetype i = 1;
    for (; i < address.size() && address[i] != u'"'; ++i) {
        // The character after a backslash is taken literally, so an escaped quote does not end the
        // part. This step can reach the end of the text, hence the bound test that follows.
        if (address[i] == u'\\')
            ++i;
        if (i < address.size() && address[i].unicode() > 0x7e) {
            local.fault = notAscii(address[i]);
            return local;
        }
    }
    // Here `i` stands on the closing quote or past the end. In "ab"@x.org, quotes included, it is
    // 3, and `at` becomes 4.
    if (i >= address.size())
        local.fault =
            QCoreApplication::translate("Core", "the double quote at its start is never closed");
    else if (i == 1)
        local.fault =
            QCoreApplication::translate("Core", "nothing stands between the double quotes");
    else if (i + 1 >= address.size() || address[i + 1] != u'@')
        local.fault =
            QCoreApplication::translate("Core", "the @ must follow the closing double quote");
    else
        local.at = i + 1;
    return local;
}

QString dotAtomFault(QStringView local)
{
    if (local.isEmpty())
        return QCoreApplication::translate("Core", "nothing stands before the @");
    // Of the printable ASCII signs only the colon and the backslash can still fail here, since the
    // scan in addressFault has already refused the others.
    for (QChar c : local)
        if (c != u'.' && !isAtomCharacter(c))
            return holds(c) + QCoreApplication::translate(
                                  "Core", "may stand before the @ only between double quotes");
    if (local.startsWith(u'.') || local.endsWith(u'.') || local.contains(u".."))
        return QCoreApplication::translate(
            "Core", "a dot begins or ends the part before the @, or two dots stand "
                    "together");
    return QString();
}

} // namespace

// The order of the tests matters: the scan needs the @ that localPart found, and the slices for
// the local part and the domain need `at` to be 0 or more, which is settled before they are taken.
QString addressFault(const QString& address)
{
    if (address.isEmpty())
        return QCoreApplication::translate("Core", "it is empty");
    for (QChar c : address)
        if (isControlCharacter(c))
            return QCoreApplication::translate(
                "Core", "it holds a line break or another control character");

    const LocalPart local = localPart(address);
    if (!local.fault.isEmpty())
        return local.fault;
    // What follows a quoted local part, or the whole address, holds none of the characters
    // that end an address for its readers.
    const qsizetype from = local.quoted ? local.at : 0;
    const QStringView outside = QStringView(address).sliced(from);
    const bool literal = local.at >= 0 && address.size() > local.at + 1 &&
                         address[local.at + 1] == u'[' && address.endsWith(u']');
    for (qsizetype i = 0; i < outside.size(); ++i) {
        const bool bracketOfLiteral =
            literal && (from + i == local.at + 1 || from + i == address.size() - 1);
        const QString name = bracketOfLiteral ? QString() : forbiddenCharacter(outside[i]);
        if (!name.isEmpty())
            return QCoreApplication::translate("Core", "it holds %1").arg(name);
        // Tested after the named characters, so that a no-break space is reported as white space.
        if (outside[i].unicode() > 0x7e)
            return notAscii(outside[i]);
    }
    if (local.at < 0)
        return QCoreApplication::translate("Core", "it has no @ between the name and the domain");
    if (!local.quoted) {
        const QString fault = dotAtomFault(QStringView(address).first(local.at));
        if (!fault.isEmpty())
            return fault;
    }
    // The index of the @ equals the length of what precedes it, double quotes included: 64 passes,
    // 65 does not.
    if (local.at > kMaxLocalPart)
        return QCoreApplication::translate("Core",
                                           "the part before the @ is longer than %1 characters")
            .arg(kMaxLocalPart);
    const QString fault = domainFault(QStringView(address).sliced(local.at + 1));
    if (!fault.isEmpty())
        return fault;
    // The text is plain ASCII by now, so its size in characters is also its size in bytes.
    if (address.size() > kMaxAddress)
        return QCoreApplication::translate(
                   "Core", "it is longer than the %1 characters a mail address may have")
            .arg(kMaxAddress);
    return QString();
}

QString addressRefusal(const QString& field, const QString& address)
{
    const QString fault = addressFault(address);
    if (fault.isEmpty())
        return QString();
    // All three texts go in with one arg call, which does not search them for place markers: a
    // "%3" typed in the address is shown as it is.
    return QCoreApplication::translate("Core", "%1 \"%2\" is not a mail address: %3.")
        .arg(field, shownAddress(address), fault);
}

QString mailProgramRefusal(const QString& address)
{
    const auto refusal = [&address](const QString& fault) {
        return QCoreApplication::translate(
                   "Core", "The recipient \"%1\" cannot be handed to your mail program: %2. "
                           "To send to this address, choose \"Internet Mail (SMTP)\" or "
                           "\"Copy Mail To The Clipboard\" in Mail Options.")
            .arg(shownAddress(address), fault);
    };
    // The last @ is the divider, because a quoted local part may hold one itself. Without an @ the
    // index is -1, which qMax raises to 0, and the loop has nothing to test.
    const qsizetype at = address.lastIndexOf(u'@');
    for (QChar c : QStringView(address).first(qMax<qsizetype>(at, 0)))
        if (!isAsciiLetterOrDigit(c) && c != u'.' && c != u'_' && c != u'+' && c != u'-')
            return refusal(holds(c) + QCoreApplication::translate(
                                          "Core", "a mail program could read as part of the "
                                                  "message's fields: only letters, digits, "
                                                  "\".\", \"_\", \"+\" and \"-\" may "
                                                  "stand before the @"));
    if (address.endsWith(u']'))
        return refusal(QCoreApplication::translate(
            "Core", "a mail program takes no address literal after the @"));
    return QString();
}

QString shownAddress(const QString& address)
{
    // Controls are dealt with before the length is measured. A longer text comes out as 103
    // characters, 100 of its own and three dots.
    const QString line = withoutControls(address);
    return line.size() > kShownAddress ? line.left(kShownAddress) + QStringLiteral("...") : line;
}

} // namespace zugpost
