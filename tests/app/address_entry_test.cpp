// Hostile addresses through every place where an address enters: typed in Mail Setup and
// Mail Options (whose OK says what to fix and keeps the dialog open), named by a game file's
// options, and given by a received mail's From and Reply-To (the recipient is left out and
// Mail Options is shown before the first send).
#include "app/qt_shell.h"
#include "core/board_setup.h"
#include "files/game_file.h"
#include "files/game_format.h"
#include "scratch.h"
#include "settings/mail_commands.h"
#include "settings/mail_settings.h"
#include "widget_helpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace zugpost;
using namespace zugpost::test;

namespace {

class AddressEntry : public QtShellTest {
protected:
    void SetUp() override
    {
        QtShellTest::SetUp();
        game.mailSetup.userAddress = "anna@example.org";
    }

    // Types `address` into the dialog's `field` and presses OK; then cancels the dialog, which
    // must still be open. What the dialog said: in a message box, answered here, or in its own
    // `messageLabel` when one is named.
    QString typeAndConfirm(const std::function<bool(Context&)>& open, const char* field,
                           const QString& address, const char* messageLabel = nullptr)
    {
        QString message;
        bool stillOpen = false;
        whenModalOpens([&](QWidget* dialog) {
            auto* box = dialog->findChild<QLineEdit*>(QString::fromLatin1(field));
            box->selectAll();
            QTest::keyClicks(box, address);
            if (!messageLabel)
                answerMessageBox(QMessageBox::Ok, &message);
            dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            if (messageLabel)
                message = dialog->findChild<QLabel*>(QString::fromLatin1(messageLabel))->text();
            stillOpen = dialog->isVisible();
            dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        });
        EXPECT_FALSE(open(cx));
        EXPECT_TRUE(stillOpen) << field;
        return message;
    }

    // Opens `bytes` as a received file and answers the one message that comes.
    QString openReceived(const QByteArray& bytes)
    {
        const QString path = scratch.path("received.eml");
        writeFile(path, bytes);
        QString message;
        answerMessageBox(QMessageBox::Ok, &message);
        loadGame(cx, path);
        return message;
    }

    // A game file whose options name `recipient`.
    static QByteArray gameNaming(const QString& recipient)
    {
        GameRecord record;
        record.title = "Club game";
        record.mailOptions.mailTo = recipient;
        return gameFileText(record);
    }
};

} // namespace

TEST_F(AddressEntry, HostileAddressesAreRefusedWhereverTheyEnter)
{
    const struct {
        QString address;
        const char* fault;
    } rows[] = {
        {"sender@example.org,other@example.net", "it holds a comma"},
        {"sender@example.org',attachment='/home/user/secret.txt", "it holds a quote"},
        {"anna@example.org;eve@example.com", "it holds a semicolon"},
        {"eve%anna@example.org", "it holds a percent sign"},
        {"eve@example.org anna@example.org", "it holds white space"},
        {"eve@example.org?cc=anna@example.org", "it holds more than one @"},
        {"eve@[example.org]", "the address \"[example.org]\" after the @ is no IPv4 or IPv6 "
                              "address"},
    };
    const QString after = " Mail Send shows the mail options before anything is sent.";
    for (const auto& row : rows) {
        const QString refused =
            QStringLiteral("\"%1\" is not a mail address: %2.").arg(row.address, row.fault);
        const std::string what = row.address.toStdString();

        EXPECT_EQ(typeAndConfirm(editMailSetup, "txtUserAddress", row.address),
                  "The User Address " + refused +
                      " Enter your own address, such as name@example.org.")
            << what;
        EXPECT_EQ(game.mailSetup.userAddress, "anna@example.org") << what;

        EXPECT_EQ(typeAndConfirm([](Context& c) { return editMailOptions(c); }, "txtInternet",
                                 row.address, "lblMessage"),
                  "The recipient " + refused + " Enter one address, such as name@example.org.")
            << what;
        EXPECT_NE(game.record.mailOptions.mailTo, row.address) << what;

        EXPECT_EQ(openReceived(gameNaming(row.address)),
                  "The game's recipient " + refused + " It was left out." + after)
            << what;
        EXPECT_EQ(game.record.mailOptions.mailTo, "") << what;
        EXPECT_EQ(game.recipientNote, "The game's recipient " + refused + " It was left out.")
            << what;

        const QByteArray block = gameNaming("eve@example.org");
        EXPECT_EQ(openReceived("From: Eve <" + row.address.toUtf8() +
                               ">\r\nSubject: Club game\r\n\r\n" + block),
                  "The From address " + refused + " The reply does not go there." + after)
            << what;
        EXPECT_EQ(game.record.mailOptions.mailTo, "eve@example.org") << what;
        EXPECT_TRUE(game.mailOptionsFromFile && !game.recipientNote.isEmpty()) << what;

        EXPECT_EQ(openReceived("From: Eve <eve@example.org>\r\nReply-To: <" + row.address.toUtf8() +
                               ">\r\nSubject: Club game\r\n\r\n" + block),
                  "The Reply-To address " + refused + " The reply does not go there." + after)
            << what;
    }
}
