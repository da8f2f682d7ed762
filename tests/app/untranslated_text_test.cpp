#include "app/dialogs/password_store.h"
#include "app/main_window.h"
#include "core/report_error.h"
#include "core/version.h"
#include "files/game_file.h"
#include "program/commands.h"
#include "widget_helpers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <thread>

using namespace zugpost;
using namespace zugpost::test;

namespace {

// Marks every text that goes through translation, Qt's own included: a text the windows show
// unmarked never reached a translator.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override
    {
        if (!source || !*source)
            return QString();
        return u'⟦' + QString::fromUtf8(source) + u'⟧';
    }
    bool isEmpty() const override { return false; }
};

// Installed before the windows are made, as the program installs its translation.
struct InstalledMarking {
    InstalledMarking() { QCoreApplication::installTranslator(&translator); }
    ~InstalledMarking() { QCoreApplication::removeTranslator(&translator); }
    MarkingTranslator translator;
};

void addText(QStringList& texts, const QString& text)
{
    if (!text.trimmed().isEmpty())
        texts << text;
}

void addMenu(QStringList& texts, const QList<QAction*>& actions)
{
    for (QAction* action : actions) {
        addText(texts, action->text());
        addText(texts,
                action->toolTip() == action->text().remove(u'&') ? QString() : action->toolTip());
        if (action->menu())
            addMenu(texts, action->menu()->actions());
    }
}

// Everything a window says: captions, labels, buttons, fields' hints, tool tips, headers, the
// names a screen reader speaks, and its menus.
QStringList shownTexts(QWidget* window)
{
    QStringList texts;
    addText(texts, window->windowTitle());
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        addText(texts, w->toolTip());
        addText(texts, w->accessibleName());
        addText(texts, w->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(w))
            addText(texts, QTextDocumentFragment::fromHtml(label->text()).toPlainText());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            addText(texts, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w))
            addText(texts, group->title());
        if (auto* field = qobject_cast<QLineEdit*>(w))
            addText(texts, field->placeholderText());
        if (auto* spin = qobject_cast<QSpinBox*>(w)) {
            addText(texts, spin->suffix());
            addText(texts, spin->specialValueText());
        }
        if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            for (int c = 0; c < tree->columnCount(); ++c)
                addText(texts, tree->headerItem()->text(c));
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                addText(texts, tree->topLevelItem(i)->text(3)); // the state, in words
        }
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            addText(texts, box->text());
            addText(texts, box->informativeText());
            addText(texts, box->detailedText());
        }
        if (auto* bar = qobject_cast<QMenuBar*>(w))
            addMenu(texts, bar->actions());
        addMenu(texts, w->actions());
    }
    return texts;
}

// What is left of a text once the marked parts and what is data are taken out: the data of
// the fixtures, names, notation, numbers, paths and patterns. Words left over are unmarked.
QStringList unmarkedWords(QString text, const QStringList& data)
{
    static const QRegularExpression innermost(QStringLiteral("⟦[^⟦⟧]*⟧"));
    while (text.contains(innermost))
        text.remove(innermost);
    for (const QString& d : data)
        text.remove(d);
    static const QRegularExpression dataPatterns(QStringLiteral(
        "\\S+@\\S+|/\\S*|\\*\\.\\w+|\\b(O-O(-O)?|[KQRBN]?[a-h]?[1-8]?x?[a-h][1-8](=?[QRBN])?[+#]?)"
        "(?![\\w])|\\b(Zugpost|STARTTLS|TLS)\\b"));
    text.remove(dataPatterns);
    QStringList words;
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    for (auto m = word.globalMatch(text); m.hasNext();)
        words << m.next().captured();
    return words;
}

class UntranslatedText : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.start();
        window.game().mailSetup.smtpServer = QStringLiteral("127.0.0.1:1");
        window.game().mailSetup.userAddress = QStringLiteral("me@example.org");
    }

    // Runs `step` while every modal window that opens is read and then answered: the note by
    // OK, so that a send goes on, the promotion by a queen, the progress window by waiting, any
    // other by its Cancel.
    void whileReadingModals(const std::function<void()>& step)
    {
        QPointer<QWidget> last;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == last || !modal->isVisible())
                return;
            last = modal;
            found << shownTexts(modal);
            if (modal->objectName() == u"frmProgress")
                return;
            if (modal->objectName() == u"frmPromotion")
                QTest::mouseClick(modal->findChild<QWidget*>(QStringLiteral("imgPromotion0")),
                                  Qt::LeftButton);
            else if (modal->objectName() == u"frmNote")
                modal->findChild<QAbstractButton*>(QStringLiteral("cmdOK"))->click();
            else if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        poll.start(20);
        step();
        poll.stop();
    }

    void expectAllMarked() const
    {
        // The fixtures' data, and the system's own words behind a failure's details.
        const QStringList data{
            QStringLiteral(ZUGPOST_VERSION), QStringLiteral("Club game"),
            QStringLiteral("Peter"),         QStringLiteral("damaged.zgp"),
            QStringLiteral("127.0.0.1:1"),   QStringLiteral("Connection refused")};
        for (const QString& text : found) {
            const QStringList words = unmarkedWords(text, data);
            EXPECT_TRUE(words.isEmpty()) << "not translated: " << words.join(u' ').toStdString()
                                         << "\n  in: " << text.toStdString();
        }
    }

    ScratchEnvironment scratch;
    InstalledMarking marking;
    MainWindow window{linkedDelivery()};
    QStringList found;
};

} // namespace

// The mark itself is what the test relies on: an English text that skipped translation is
// found, one that went through it passes, and data within a marked text does not count.
TEST(UnmarkedWords, FindOnlyWordsOutsideTheMarks)
{
    EXPECT_EQ(unmarkedWords(QStringLiteral("Save \"Club game\" first?"), {"Club game"}),
              QStringList({"Save", "first"}));
    EXPECT_EQ(unmarkedWords(QStringLiteral("⟦⟦Waiting for Peter⟧⟧ Nf3 e8=Q O-O-O 12... Qxd4+ "
                                           "/tmp/x.zgp me@example.org (*.zgp)"),
                            {}),
              QStringList());
    EXPECT_EQ(unmarkedWords(QStringLiteral("⟦Line %1⟧: the piece"), {}),
              QStringList({"the", "piece"}));
}

TEST_F(UntranslatedText, MainWindowMenusToolBarAndStatusBar)
{
    QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("txtMove")), QStringLiteral("e4"));
    QTest::keyClick(window.findChild<QLineEdit*>(QStringLiteral("txtMove")), Qt::Key_Return);
    found << shownTexts(&window);
    // A typed move the rules refuse says why in the status bar.
    for (const char* refused : {"Ke2", "Nc3", "xyz", "Qh5"}) {
        auto* move = window.findChild<QLineEdit*>(QStringLiteral("txtMove"));
        move->selectAll();
        QTest::keyClicks(move, QString::fromLatin1(refused));
        QTest::keyClick(move, Qt::Key_Return);
        found << shownTexts(window.statusBar());
    }
    expectAllMarked();
}

// Every command that opens a window, with the question before it where the game has changes.
TEST_F(UntranslatedText, EveryCommandsWindowsAndQuestions)
{
    for (Command command :
         {Command::Open, Command::SaveAs, Command::Games, Command::ImportPgn, Command::ExportPgn,
          Command::MailSetup, Command::MailOptions, Command::MailSend, Command::CheckMail,
          Command::About, Command::New, Command::PasteGame, Command::MoveDates,
          Command::TimeControl, Command::Resign, Command::OfferDraw, Command::ClaimDraw}) {
        window.game().gameModified = true;
        whileReadingModals([&] { window.action(command)->trigger(); });
    }
    window.action(Command::HelpContents)->trigger();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == u"frmHelp")
            found << shownTexts(top);
    expectAllMarked();
}

// What goes wrong: a damaged file, a send that finds no server, a check of a folder that is
// none, and the windows that only a send or a check opens.
TEST_F(UntranslatedText, FailuresAndTheWindowsOfASendOrACheck)
{
    QFile damaged(scratch.path(QStringLiteral("damaged.zgp")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\"zugpost file starts here:\"\r\n\"Club game\"\r\n0\r\n7\r\n52,36,\"P\"\r\n");
    damaged.close();
    whileReadingModals([&] { loadGame(window.context(), damaged.fileName()); });

    window.game().record.title = QStringLiteral("Club game");
    window.game().record.mailOptions.mailMethod = MailMethod::Smtp;
    window.game().record.mailOptions.mailTo = QStringLiteral("peter@example.org");
    window.game().mailOptionsSet = true;
    whileReadingModals([&] { window.action(Command::MailSend)->trigger(); });

    window.game().mailSetup.incoming.method = IncomingMethod::Folder;
    window.game().mailSetup.incoming.folder = scratch.path(QStringLiteral("nothing"));
    whileReadingModals([&] { window.action(Command::CheckMail)->trigger(); });

    QtShell& shell = window.shell();
    whileReadingModals([&] {
        GameSummary arrived;
        arrived.title = QStringLiteral("Club game");
        arrived.halfMoves = 3;
        arrived.lastChange = QDateTime::currentDateTime();
        arrived.arrival = GameSummary::Arrival::NewMove;
        arrived.from = QStringLiteral("Peter");
        arrived.lastMove = QStringLiteral("2. Nf3");
        shell.chooseGame({arrived});
        shell.askTitle(QStringLiteral("Club game"));
        shell.askPromotion(Side::White, 4);
        askPassword(&window, QStringLiteral("me"), QStringLiteral("127.0.0.1:1"));
        CancelFlag cancel;
        shell.runInBackground([] { std::this_thread::sleep_for(std::chrono::seconds(1)); },
                              QStringLiteral("127.0.0.1:1"), cancel);
    });
    expectAllMarked();
}
