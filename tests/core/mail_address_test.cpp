/*
 * Checks which mail addresses are accepted and the exact wording used to refuse the others. An
 * empty result means acceptance throughout; otherwise addressFault gives the bare reason and
 * addressRefusal builds a full sentence from it with the field's name and the address.
 * mailProgramRefusal is a narrower check on top: it turns down some addresses that are proper
 * mailboxes. The tests share no state and mostly run through tables, so a new rule is covered by
 * adding a row.
 */
#include "core/mail_address.h"

#include <gtest/gtest.h>

using namespace zugpost;

// One mailbox as SMTP takes it, and why anything else is not one.
TEST(MailAddress, OneMailboxOrWhyNot)
{
    // Accepted addresses come first, then refused ones. Several refused rows break more than one
    // rule and so pin which reason is reported: two addresses joined by a comma or a semicolon are
    // blamed on that sign and not on the second @, and a missing closing bracket is reported as a
    // bracket, not as a bad IP address. A comma between double quotes is allowed, yet the same
    // sign after the domain is refused.
    const struct {
        // A QString, so that the length limits can be built from repeated letters. The longest
        // accepted row has 64 + 1 + 63 + 1 + 63 + 1 + 61 = 254 characters. Its refused twin ends
        // in 62 letters and reaches 255, while each part stays within its own limit of 64 or 63,
        // so the total length alone is at fault.
        QString address;
        const char* fault; // empty: a mailbox
    } rows[] = {
        {"anna@example.org", ""},
        {"o.k+chess-2@mail.example.org", ""},
        {"-peter@example.net", ""},
        {"a!#$&*/=?^_|~b@example.org", ""},
        {"root@localhost", ""},
        {"\"Anna Berg, Club\"@example.org", ""},
        {"\"a\\\"b\"@example.org", ""},
        {"anna@[192.0.2.1]", ""},
        {"anna@[IPv6:2001:db8::1]", ""},
        {"anna@[IPv6:::ffff:192.0.2.1]", ""},
        {QString(64, u'a') + "@" + QString(63, u'b') + "." + QString(63, u'c') + "." +
             QString(61, u'd'),
         ""},

        {"", "it is empty"},
        {"sender@example.org,other@example.net", "it holds a comma"},
        {"sender@example.org',attachment='/home/user/secret.txt", "it holds a quote"},
        {"o'brien@example.org", "it holds a quote"},
        {"anna@example.org;bob@example.org", "it holds a semicolon"},
        {"anna%example.org@relay.example.org", "it holds a percent sign"},
        {"anna@example.org%0Acc=eve@example.com", "it holds a percent sign"},
        {"Anna <anna@example.org>", "it holds white space"},
        {"anna@example.org>SIZE=1", "it holds a bracket"},
        {"{anna}@example.org", "it holds a bracket"},
        {"anna berg@example.org", "it holds white space"},
        {"anna@example.org\r\nBcc: eve@example.com",
         "it holds a line break or another control character"},
        {"\"anna\nberg\"@example.org", "it holds a line break or another control character"},
        {"\"Anna, Berg\"@example.org, eve@example.com", "it holds a comma"},
        {"z\u00f6e@example.org",
         "it holds \"\u00f6\", which a mail address cannot hold: only plain ASCII letters, digits "
         "and signs"},
        {"anna@b\u00fccher.example",
         "it holds \"\u00fc\", which a mail address cannot hold: only plain ASCII letters, "
         "digits and signs"},
        {"anna.example.org", "it has no @ between the name and the domain"},
        {"@example.org", "nothing stands before the @"},
        {"anna@", "nothing follows the @"},
        {"anna@bob@example.org", "it holds more than one @"},
        {"anna.@example.org",
         "a dot begins or ends the part before the @, or two dots stand together"},
        {"an..na@example.org",
         "a dot begins or ends the part before the @, or two dots stand together"},
        {"an\\na@example.org",
         "it holds \"\\\", which may stand before the @ only between double quotes"},
        {"\"anna@example.org", "the double quote at its start is never closed"},
        {"\"\"@example.org", "nothing stands between the double quotes"},
        {"\"anna\"berg@example.org", "the @ must follow the closing double quote"},
        {"anna@example..org",
         "its domain \"example..org\" has an empty part (a dot at an end, or two dots "
         "together)"},
        {"anna@example.org.",
         "its domain \"example.org.\" has an empty part (a dot at an end, or two dots "
         "together)"},
        {"anna@-example.org", "a part of its domain \"-example.org\" begins or ends with a hyphen"},
        {"anna@exa_mple.org", "it holds \"_\", which a domain name cannot hold"},
        {"anna@" + QString(64, u'b') + ".org", "a part of its domain is longer than 63 characters"},
        {QString(65, u'a') + "@example.org", "the part before the @ is longer than 64 characters"},
        {QString(64, u'a') + "@" + QString(63, u'b') + "." + QString(63, u'c') + "." +
             QString(62, u'd'),
         "it is longer than the 254 characters a mail address may have"},
        {"anna@[192.0.2.256]",
         "the address \"[192.0.2.256]\" after the @ is no IPv4 or IPv6 address"},
        {"anna@[IPv6:1::2::3]",
         "the address \"[IPv6:1::2::3]\" after the @ is no IPv4 or IPv6 address"},
        {"anna@[tag:x,y]", "it holds a comma"},
        {"anna@[192.0.2.1", "it holds a bracket"},
    };
    // The expected text goes through fromUtf8 because two of the reasons quote a letter outside
    // ASCII. The address is printed on failure, since the rows have no names.
    for (const auto& row : rows)
        EXPECT_EQ(addressFault(row.address), QString::fromUtf8(row.fault))
            << row.address.toStdString();
}

TEST(MailAddress, RefusalNamesTheFieldAndShowsTheAddressOnOneLine)
{
    // A good address gives an empty string, so callers can test the result for emptiness before
    // showing it.
    EXPECT_EQ(addressRefusal("The recipient", "anna@example.org"), "");
    EXPECT_EQ(addressRefusal("The recipient", "a,b@example.org"),
              "The recipient \"a,b@example.org\" is not a mail address: it holds a comma.");
    // The carriage return and the line feed each become one space, hence the two spaces before
    // "Bcc". The message stays on one line although the address did not, and the reason still
    // names the line break.
    EXPECT_EQ(addressRefusal("The From address", "a@b\r\nBcc: c@d"),
              "The From address \"a@b  Bcc: c@d\" is not a mail address: it holds a line break "
              "or another control character.");
    // A long address is cut for display: of 300 characters the first 100 remain, followed by three
    // dots, 103 in all.
    EXPECT_EQ(shownAddress(QString(300, u'x')), QString(100, u'x') + "...");
}

// What a mail program is handed: nothing it could read as another field, however it decodes.
TEST(MailAddress, MailProgramTakesOnlyPlainAddresses)
{
    // Letters, digits, dots, plus, hyphen and underscore pass this narrower check, so ordinary
    // addresses with a tag after a plus still reach the mail program.
    for (const char* plain : {"anna@example.org", "o.k+chess_2-x@mail.example.org"})
        EXPECT_EQ(mailProgramRefusal(plain), "") << plain;
    const struct {
        const char* address;
        // Just the beginning of the reason, up to the comma after the quoted sign; the wording
        // that follows is left open by this test.
        const char* fault;
    } rows[] = {
        {"a&b@example.org", "it holds \"&\", "},
        {"a?subject=x@example.org", "it holds \"?\", "},
        {"a=b@example.org", "it holds \"=\", "},
        {"\"a b\"@example.org", "it holds \"\"\", "},
        {"a#b@example.org", "it holds \"#\", "},
        {"anna@[192.0.2.1]", "a mail program takes no address literal after the @"},
    };
    for (const auto& row : rows) {
        // Each address must first pass as a mailbox, otherwise the refusal below could come from
        // the general rules and would prove nothing about the narrower check. ASSERT ends the test
        // here if one does not.
        ASSERT_TRUE(isMailbox(row.address)) << row.address;
        const QString start =
            QStringLiteral("The recipient \"%1\" cannot be handed to your mail program: %2")
                .arg(row.address, row.fault);
        // A prefix comparison suits the shortened reasons in the table, while the field name, the
        // address and the offending sign are still compared exactly.
        EXPECT_TRUE(mailProgramRefusal(row.address).startsWith(start))
            << row.address << ": " << mailProgramRefusal(row.address).toStdString();
    }
}
