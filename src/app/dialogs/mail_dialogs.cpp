/*
 * Builds the two modal mail dialogs, one for the mail account and one for sending a game, and
 * hands back what the user confirmed. Each run function puts its dialog on the stack, runs it and,
 * after OK, reads values() from the widgets before the dialog goes away; a cancelled dialog yields
 * no values. The constructors build the widgets first, then fill them, then set the tab stops and
 * the fixed size, and the later steps need the earlier ones. A choice is held only by its button
 * group, where a button's id is the number the settings store. OK first passes the current values
 * to a check, and a problem keeps the dialog open.
 */
#include "app/dialogs/mail_dialogs.h"

#include "app/dialogs/file_dialog.h"
#include "app/widgets/centring.h"
#include "files/game_format.h"
#include "settings/mail_commands.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zugpost {

namespace {

// Fixed border, a close box, no minimise or maximise button; owned windows stay out of the
// task bar.
constexpr Qt::WindowFlags kDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                         Qt::MSWindowsFixedSizeDialogHint;

// Captions and patterns alternate, parted by bars: caption, pattern, caption, pattern. Only the
// captions are translated.
QString browseFilter()
{
    return QCoreApplication::translate("MailOptions", "Executable") +
           QStringLiteral(" (*.exe)|*.exe|") + QCoreApplication::translate("MailOptions", "All") +
           QStringLiteral(" (*.*)|*.*");
}

// Hands back the same pointer with its own type, so that a widget can be created, named and stored
// in one expression.
template <typename W> W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The width is measured in the box's own font, so 36 average characters fit at any font size. It
// is a minimum only: the layout may still stretch the box.
QLineEdit* textBox(QWidget* parent, const char* name)
{
    auto* box = named(new QLineEdit(parent), name);
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 36);
    return box;
}

// The option button of a choice, named after its group and the number the settings store.
QRadioButton* optionButton(QButtonGroup* group, const QString& caption, const char* groupName,
                           int number)
{
    // Created without a parent: the group does not own its buttons, so the button belongs to
    // nobody until a layout with a parent widget takes it in.
    auto* button = new QRadioButton(caption);
    // "optMail" and 2 give the object name "optMail2".
    button->setObjectName(QString::fromLatin1(groupName) + QString::number(number));
    // The number becomes the id, so checkedId() answers with the stored number and button(number)
    // finds the button again. Filling and reading the dialogs rest on this.
    group->addButton(button, number);
    return button;
}

// The protocol names stay untranslated; "None" is looked up in the context that the setup dialog's
// own tr() uses. The empty string after the switch is reached only by a value outside the
// enumeration.
QString securityCaption(SmtpSecurity security)
{
    switch (security) {
    case SmtpSecurity::None:
        return QCoreApplication::translate("MailSetup", "None");
    case SmtpSecurity::StartTls:
        return QStringLiteral("STARTTLS");
    case SmtpSecurity::Tls:
        return QStringLiteral("TLS");
    }
    return QString();
}

// Given to optionRow as a function pointer, from whose parameter type the template learns which
// choice it lists. A new method therefore needs a caption here, or its button comes out blank.
QString incomingCaption(IncomingMethod method)
{
    switch (method) {
    case IncomingMethod::None:
        return QCoreApplication::translate("MailSetup", "None");
    case IncomingMethod::Imap:
        return QCoreApplication::translate("MailSetup", "IMAP account");
    case IncomingMethod::Folder:
        return QCoreApplication::translate("MailSetup", "Mail folder on this computer");
    }
    return QString();
}

// A row of option buttons, one a choice, in the order of their stored numbers.
template <typename Choice>
QWidget* optionRow(QWidget* parent, QButtonGroup* group, const char* groupName,
                   QString (*caption)(Choice))
{
    // The row is a widget of its own rather than a bare layout, so that one call can disable all
    // its buttons and a label can have it as its buddy.
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Counts up from 0 and stops at the first number that stands for no choice. The stored numbers
    // must therefore run without a gap: if 0, 1 and 3 were in use, the button for 3 would be left
    // out.
    for (int n = 0; const std::optional<Choice> choice = choiceOfNumber<Choice>(n); ++n)
        layout->addWidget(optionButton(group, caption(*choice), groupName, n));
    // Takes up the spare width, so that the buttons stay together at the left.
    layout->addStretch();
    return row;
}

// Cleans what the user types or pastes, as it happens. Text set by the program does not pass
// through here, which is why fill() and browseForApplication() call fileSafeText themselves.
void keepQuotesOut(QLineEdit* box)
{
    // textEdited is emitted for the user's edits but not for setText, so the setText below does
    // not call this handler again.
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        const QString clean = fileSafeText(text);
        if (clean == text)
            return;
        // setText moves the cursor to the end, so its place is worked out beforehand: cleaning
        // only the part left of the cursor tells how many characters vanish before it. If one of
        // the 3 characters before the cursor is dropped, 2 remain, removedBefore is 1 and the
        // cursor goes to 2, still between the same neighbours.
        const int cursor = box->cursorPosition();
        const int removedBefore = cursor - fileSafeText(text.left(cursor)).size();
        box->setText(clean);
        box->setCursorPosition(cursor - removedBefore);
    });
}

// Tab stops on the chosen button of an option group only, as a group is one control: Tab
// never lands on an unchosen one, where Space would change the choice. The arrow keys move
// the choice within the group.
void tabToChosenOnly(QButtonGroup* group)
{
    // ClickFocus keeps an unchosen button open to the mouse while Tab passes it by.
    const auto update = [](QAbstractButton* button, bool checked) {
        button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    };
    for (QAbstractButton* button : group->buttons())
        update(button, button->isChecked());
    // A change of choice emits this twice, for the button that goes off and for the one that comes
    // on, so both get their new policy from the same function that set the first state.
    QObject::connect(group, &QButtonGroup::buttonToggled, group, update);
}

// Tab follows the screen: top to bottom, left to right.
void tabInScreenOrder(std::initializer_list<QWidget*> widgets)
{
    // Links neighbours pair by pair: a, b, c becomes a to b, then b to c. Qt links only widgets of
    // the same window, so the constructors call this after the option buttons have gone into their
    // layouts.
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

// The stretch in front pushes the buttons to the right edge, in the order given. The row has no
// parent yet; the addLayout call that receives it takes ownership.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : buttons)
        row->addWidget(b);
    return row;
}

// OK takes the values only when nothing must be put right first; otherwise the dialog says
// what, stays open and puts the cursor into the field to fix.
bool readyToAccept(QDialog* dialog, const QString& problem, QLineEdit* field)
{
    if (problem.isEmpty())
        return true;
    QMessageBox box(dialog);
    box.setWindowTitle(QStringLiteral("Zugpost"));
    // The text quotes what was typed or came with a game: never read as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::Warning);
    box.setText(problem);
    box.exec();
    // Done after exec() has returned, when the message box is gone and the dialog can have the
    // focus again. With all the text selected, the next key typed replaces it.
    field->setFocus();
    field->selectAll();
    return false;
}

// SetFixedSize ties the dialog to its layout's size hint: the user cannot resize it, yet it grows
// or shrinks by itself when a widget is shown or hidden. The options dialog needs this when a
// problem appears in its message label after opening.
void finishLayout(QDialog* dialog, QLayout* layout)
{
    layout->setSizeConstraint(QLayout::SetFixedSize);
    dialog->setLayout(layout);
    dialog->adjustSize();
}

// A grid of captions and their fields, each caption the field's label.
class FieldGrid {
public:
    // The owner becomes the parent of the labels. The grid is only borrowed: the caller must put
    // it into the dialog's layout.
    FieldGrid(QWidget* owner, QGridLayout* grid) : m_owner(owner), m_grid(grid) {}

    // Appends one row. The grid has three columns: caption, field and an optional widget beside
    // the field, such as a Browse button. With nothing beside it the field covers columns 1 and 2,
    // so that the right edges line up.
    void add(const QString& caption, const char* labelName, QWidget* field,
             QWidget* beside = nullptr)
    {
        // The next row is asked of the grid and not counted here, so anything put straight into
        // the grid between two calls, like the separating line, keeps its row.
        const int row = m_grid->rowCount();
        auto* label = named(new QLabel(caption, m_owner), labelName);
        label->setBuddy(field);
        m_grid->addWidget(label, row, 0);
        m_grid->addWidget(field, row, 1, 1, beside ? 1 : 2);
        if (beside)
            m_grid->addWidget(beside, row, 2);
    }

private:
    QWidget* m_owner;
    QGridLayout* m_grid;
};

// The account for sending and the source of received games, in one grid. Q_DECLARE_TR_FUNCTIONS
// supplies tr() in the context "MailSetup" without Q_OBJECT; the class declares no signals or
// slots of its own and connects to lambdas instead.
class MailSetupDialog : public CentredDialog {
    Q_DECLARE_TR_FUNCTIONS(MailSetup)

public:
    MailSetupDialog(QWidget* parent, const MailSetupValues& initial)
        : CentredDialog(parent, kDialogFlags)
    {
        setWindowTitle(tr("Mail Setup"));
        setObjectName(QStringLiteral("frmMailSetup"));

        // Has no parent until it is added to the outer layout further down. The fields name the
        // dialog as their parent themselves.
        auto* grid = new QGridLayout;
        FieldGrid rows(this, grid);
        m_userName = textBox(this, "txtUserName");
        m_userAddress = textBox(this, "txtUserAddress");
        m_server = textBox(this, "txtServer");
        m_server->setPlaceholderText(tr("host or host:port"));
        m_server->setToolTip(
            tr("The SMTP server's host name; add :port when it listens on another port than the "
               "usual one (25 plain, 587 STARTTLS, 465 TLS)."));
        m_domain = textBox(this, "txtDomain");
        m_login = textBox(this, "txtLogin");
        m_login->setToolTip(tr("The login name at the server; empty when the server needs none. "
                               "Zugpost asks for the password when it sends."));
        m_security = new QButtonGroup(this);
        QWidget* security = optionRow(this, m_security, "optSecurity", securityCaption);

        rows.add(tr("User Name:"), "lblUserName", m_userName);
        rows.add(tr("User Address:"), "lblUserAddress", m_userAddress);
        rows.add(tr("SMTP Server:"), "lblServer", m_server);
        rows.add(tr("Domain:"), "lblDomain", m_domain);
        rows.add(tr("Security:"), "lblSecurity", security);
        rows.add(tr("Login:"), "lblLogin", m_login);
        // One grid for both parts, so that every field starts at the same place.
        auto* line = named(new QFrame(this), "linIncoming");
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        // Spans all three columns of FieldGrid. The incoming rows added next start below it, as
        // they ask for the new row count.
        grid->addWidget(line, grid->rowCount(), 0, 1, 3);
        // Creates the widgets behind the members that start as null, so it must come before
        // anything below that fills, enables or orders them.
        addIncomingRows(rows);

        auto* cancel = named(new QPushButton(tr("&Cancel"), this), "cmdCancel");
        auto* ok = named(new QPushButton(tr("&OK"), this), "cmdOK");
        // Return in a text box then presses OK; without this it would press Cancel, the first
        // button created.
        ok->setDefault(true);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        // The values are read anew at each click, so every attempt checks what the fields hold at
        // that moment. accept() ends exec() with the fields still in place for runMailSetupDialog
        // to read.
        connect(ok, &QPushButton::clicked, this, [this] {
            if (readyToAccept(this, mailSetupProblem(values()), m_userAddress))
                accept();
        });

        auto* layout = new QVBoxLayout;
        layout->addLayout(grid);
        layout->addLayout(buttonRow({cancel, ok}));

        m_userName->setText(initial.userName);
        m_userAddress->setText(initial.userAddress);
        m_server->setText(initial.smtpServer);
        m_domain->setText(initial.mailDomain);
        // Until here no button of the group is checked. values() counts on a checked one, so each
        // of the three groups must get its choice here.
        m_security->button(storedNumber(initial.mailSecurity))->setChecked(true);
        m_login->setText(initial.mailLogin);
        // The fields of the methods not chosen are filled as well. They are merely disabled, and
        // values() reads them too, so switching from IMAP to a folder and back loses nothing.
        const IncomingMailValues& in = initial.incoming;
        m_incoming->button(storedNumber(in.method))->setChecked(true);
        m_imapServer->setText(in.server);
        m_imapSecurity->button(storedNumber(in.security))->setChecked(true);
        m_imapLogin->setText(in.login);
        m_folder->setText(in.folder);
        m_checkMinutes->setValue(in.checkMinutes);
        // Sets the starting state with every value in place; from then on the toggle signal of the
        // method group keeps it up.
        enableIncomingFields();

        for (QButtonGroup* group : {m_security, m_incoming, m_imapSecurity})
            tabToChosenOnly(group);
        // Unchosen buttons are listed too, since any of them may become the tab stop later. The
        // ids are written out by hand: a fourth choice would get its button from optionRow, but
        // must also be added here.
        tabInScreenOrder({m_userName,
                          m_userAddress,
                          m_server,
                          m_domain,
                          m_security->button(0),
                          m_security->button(1),
                          m_security->button(2),
                          m_login,
                          m_incoming->button(0),
                          m_incoming->button(1),
                          m_incoming->button(2),
                          m_imapServer,
                          m_imapSecurity->button(0),
                          m_imapSecurity->button(1),
                          m_imapSecurity->button(2),
                          m_imapLogin,
                          m_folder,
                          m_browse,
                          m_checkMinutes,
                          cancel,
                          ok});
        finishLayout(this, layout);
    }

    // Used for the check at OK and for the final result, so both see the same reading. The text is
    // passed on just as typed, without trimming.
    MailSetupValues values() const
    {
        MailSetupValues v;
        v.userName = m_userName->text();
        v.userAddress = m_userAddress->text();
        v.smtpServer = m_server->text();
        v.mailDomain = m_domain->text();
        // The optional is dereferenced without a test: the constructor checks one button in each
        // group, and an exclusive group always keeps one checked, so the id is a stored number.
        v.mailSecurity = *choiceOfNumber<SmtpSecurity>(m_security->checkedId());
        v.mailLogin = m_login->text();
        IncomingMailValues& in = v.incoming;
        in.method = *choiceOfNumber<IncomingMethod>(m_incoming->checkedId());
        in.server = m_imapServer->text();
        in.security = *choiceOfNumber<SmtpSecurity>(m_imapSecurity->checkedId());
        in.login = m_imapLogin->text();
        in.folder = m_folder->text();
        in.checkMinutes = m_checkMinutes->value();
        return v;
    }

private:
    // Where received games come from: an IMAP account or a mail folder on this computer.
    void addIncomingRows(FieldGrid& rows)
    {
        m_incoming = new QButtonGroup(this);
        QWidget* methods = optionRow(this, m_incoming, "optIncoming", incomingCaption);
        m_imapServer = textBox(this, "txtImapServer");
        m_imapServer->setPlaceholderText(tr("host or host:port"));
        m_imapServer->setToolTip(
            tr("The IMAP server's host name; add :port when it listens on another port than the "
               "usual one (143 plain and STARTTLS, 993 TLS)."));
        m_imapSecurity = new QButtonGroup(this);
        m_imapSecurityRow = optionRow(this, m_imapSecurity, "optImapSecurity", securityCaption);
        m_imapLogin = textBox(this, "txtImapLogin");
        m_imapLogin->setToolTip(
            tr("The login name at the IMAP server. Zugpost asks for the password at the first "
               "check and keeps it as it keeps the SMTP password."));
        m_folder = textBox(this, "txtFolder");
        m_folder->setToolTip(
            tr("A Maildir (the folder that holds cur and new) or an mbox file that your mail is "
               "fetched into."));
        // With a menu set, a press opens the menu instead of acting as a plain click. There are
        // two entries because a file dialog is set to pick either a directory, as a Maildir is, or
        // an existing file, as an mbox is.
        m_browse = named(new QPushButton(tr("&Browse"), this), "cmdBrowseFolder");
        auto* browseMenu = new QMenu(m_browse);
        browseMenu->addAction(tr("Maildir folder..."), this, [this] { browseForFolder(true); });
        browseMenu->addAction(tr("mbox file..."), this, [this] { browseForFolder(false); });
        m_browse->setMenu(browseMenu);
        m_checkMinutes = named(new QSpinBox(this), "spnCheckMinutes");
        // From 0 to 1440 minutes, one day. A larger initial value is cut to 1440 by the spin box.
        m_checkMinutes->setRange(0, 24 * 60);
        m_checkMinutes->setSuffix(tr(" minutes"));
        // Shown in place of number and suffix when the value is the minimum. It fits its meaning
        // only while the range starts at 0.
        m_checkMinutes->setSpecialValueText(tr("Only by hand (File > Check Mail)"));
        m_checkMinutes->setToolTip(
            tr("How often Zugpost looks for new moves by itself while it runs, and once when it "
               "starts; 0: only when you choose File > Check Mail."));
        // Its text field is what takes the keys, and what a screen reader names.
        for (QLineEdit* field : m_checkMinutes->findChildren<QLineEdit*>())
            field->setAccessibleName(tr("Check Every"));
        // Comes once for the button going off and once for the one coming on. The handler looks at
        // the group's checked id and not at the signal's arguments, so running twice does no harm.
        connect(m_incoming, &QButtonGroup::idToggled, this, [this] { enableIncomingFields(); });

        rows.add(tr("Incoming Mail:"), "lblIncoming", methods);
        rows.add(tr("IMAP Server:"), "lblImapServer", m_imapServer);
        rows.add(tr("IMAP Security:"), "lblImapSecurity", m_imapSecurityRow);
        rows.add(tr("IMAP Login:"), "lblImapLogin", m_imapLogin);
        rows.add(tr("Mail Folder:"), "lblFolder", m_folder, m_browse);
        rows.add(tr("Check Every:"), "lblCheckMinutes", m_checkMinutes);
    }

    // Only the fields of the chosen method take input.
    void enableIncomingFields()
    {
        // An optional without a value equals none of the methods, so an id that stands for no
        // choice would leave all these fields disabled.
        const auto method = choiceOfNumber<IncomingMethod>(m_incoming->checkedId());
        const bool imap = method == IncomingMethod::Imap;
        const bool folder = method == IncomingMethod::Folder;
        // The casts give the list one element type; a braced list of mixed pointer types would not
        // compile here. Disabling the security row disables the buttons within it.
        for (QWidget* w : {static_cast<QWidget*>(m_imapServer), m_imapSecurityRow,
                           static_cast<QWidget*>(m_imapLogin)})
            w->setEnabled(imap);
        m_folder->setEnabled(folder);
        m_browse->setEnabled(folder);
        m_checkMinutes->setEnabled(imap || folder);
    }

    // Runs a fresh dialog each time, starting from the path now in the field. Cancelling leaves
    // the field as it was. The test for an empty selection protects constFirst(), which needs at
    // least one entry.
    void browseForFolder(bool maildir)
    {
        QFileDialog dialog(this);
        dialog.setObjectName(QStringLiteral("dlgBrowseFolder"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(maildir ? QFileDialog::Directory : QFileDialog::ExistingFile);
        if (maildir)
            dialog.setOption(QFileDialog::ShowDirsOnly);
        if (!m_folder->text().isEmpty())
            dialog.selectFile(m_folder->text());
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            m_folder->setText(dialog.selectedFiles().constFirst());
    }

    // All these are children of the dialog, directly or through a row, and Qt deletes them with
    // it; the class itself deletes nothing.
    QLineEdit* m_userName;
    QLineEdit* m_userAddress;
    QLineEdit* m_server;
    QLineEdit* m_domain;
    QButtonGroup* m_security;
    QLineEdit* m_login;
    QButtonGroup* m_incoming = nullptr;
    QLineEdit* m_imapServer = nullptr;
    QButtonGroup* m_imapSecurity = nullptr;
    // Kept beside its group because a QButtonGroup is no widget and cannot be disabled as a whole.
    QWidget* m_imapSecurityRow = nullptr;
    QLineEdit* m_imapLogin = nullptr;
    QLineEdit* m_folder = nullptr;
    QPushButton* m_browse = nullptr;
    QSpinBox* m_checkMinutes = nullptr;
};

// The choices for sending one game. The caller's two functions are copied out of the request, so
// the dialog can call them at any time while it is open: one receives the values to keep as
// default, the other names a problem that bars OK.
class MailOptionsDialog : public CentredDialog {
    Q_DECLARE_TR_FUNCTIONS(MailOptions)

public:
    MailOptionsDialog(QWidget* parent, const MailOptionsRequest& request)
        : CentredDialog(parent, kDialogFlags), m_makeDefault(request.makeDefault),
          m_problem(request.problem)
    {
        setWindowTitle(tr("Mail Options For The Current Game"));
        setObjectName(QStringLiteral("frmOptions"));

        // Why the dialog opened, or what OK could not take.
        m_message = named(new QLabel(request.heading, this), "lblMessage");
        m_message->setTextFormat(Qt::PlainText); // it may quote a recipient from a file
        m_message->setWordWrap(true);
        m_message->setContentsMargins(0, 0, 0, m_message->fontMetrics().height() / 2);
        // A hidden label takes no room in the layout. It is created even without a heading,
        // because confirm() later shows problems in it.
        m_message->setVisible(!request.heading.isEmpty());

        auto* send = named(new QGroupBox(tr("How Would You Like To Send Your Mail"), this),
                           "frmSendOptions");
        m_method = new QButtonGroup(this);
        m_mailTo = textBox(send, "txtInternet");
        m_file = textBox(send, "txtFile");
        m_launch =
            named(new QCheckBox(tr("Launch another application after mail is sent")), "chkLaunch");
        m_app = textBox(send, "txtApp");
        // Covers typing only. The same cleaning is applied in fill() and values(), so text that
        // arrives by another way is treated alike.
        for (QLineEdit* box : {m_mailTo, m_file, m_app})
            keepQuotesOut(box);
        // They stand beside option buttons, which cannot name them: a screen reader would
        // call both after the frame.
        m_mailTo->setAccessibleName(tr("Recipient for Internet Mail"));
        m_mailTo->setPlaceholderText(QStringLiteral("opponent@example.org"));
        auto* recipientLabel = named(new QLabel(tr("&Recipient:"), send), "lblRecipient");
        recipientLabel->setBuddy(m_mailTo);
        // Belongs to no layout yet. The SMTP case below places it, either straight in the grid or
        // in a column above the note.
        auto* recipient = new QHBoxLayout;
        recipient->addWidget(recipientLabel);
        recipient->addWidget(m_mailTo, 1);
        m_file->setAccessibleName(tr("File to write the mail to"));
        auto* browse = named(new QPushButton(tr("&Browse"), send), "cmdBrowse");
        connect(browse, &QPushButton::clicked, this, [this] { browseForApplication(); });

        // A row for each method, in the order of the numbers the files store.
        auto* sendGrid = new QGridLayout(send);
        int row = 0;
        // The row is both the stored number and the grid row. With four methods numbered 0 to 3
        // the loop leaves it at 4, so the launch box goes into row 4 and the application field
        // into row 5.
        for (; const std::optional<MailMethod> method = choiceOfNumber<MailMethod>(row); ++row) {
            QRadioButton* button = nullptr;
            switch (*method) {
            case MailMethod::Smtp:
                button = optionButton(m_method, tr("Internet Mail (SMTP)"), "optMail", row);
                if (request.recipientNote.isEmpty()) {
                    sendGrid->addLayout(recipient, row, 1, 1, 2);
                } else {
                    // What came with a received game about its recipient, under the field, so
                    // that the user sees both addresses before anything goes out.
                    auto* note = named(new QLabel(request.recipientNote, send), "lblRecipientNote");
                    note->setTextFormat(Qt::PlainText);
                    note->setWordWrap(true);
                    auto* column = new QVBoxLayout;
                    column->addLayout(recipient);
                    column->addWidget(note);
                    sendGrid->addLayout(column, row, 1, 1, 2);
                }
                break;
            case MailMethod::Clipboard:
                button = optionButton(m_method, tr("Copy Mail To The Clipboard"), "optMail", row);
                break;
            case MailMethod::File:
                button = optionButton(m_method, tr("Write Mail To a File"), "optMail", row);
                sendGrid->addWidget(m_file, row, 1, 1, 2);
                break;
            case MailMethod::MailProgram:
                // The desktop's mail program sends it, with the account it already knows.
                button = optionButton(m_method, tr("My mail program"), "optMail", row);
                button->setToolTip(
                    tr("Opens a new message in your desktop's mail program, with the game "
                       "attached; you send it from there."));
                break;
            }
            // Asks the grid whether the case above put something in column 1. If so the button
            // keeps to column 0; otherwise it spans all three, so that a long caption does not
            // widen the first column. The button must therefore be placed after the switch.
            const bool besideAField = sendGrid->itemAtPosition(row, 1) != nullptr;
            sendGrid->addWidget(button, row, 0, 1, besideAField ? 1 : 3);
        }
        sendGrid->addWidget(m_launch, row, 0, 1, 3);
        auto* appLabel = named(new QLabel(tr("Application:"), send), "lblApp");
        appLabel->setBuddy(m_app);
        sendGrid->addWidget(appLabel, row + 1, 0, Qt::AlignRight);
        sendGrid->addWidget(m_app, row + 1, 1);
        sendGrid->addWidget(browse, row + 1, 2);

        auto* include =
            named(new QGroupBox(tr("What Would You Like To Include In Your Message"), this),
                  "frmSendChoices");
        m_moveList = named(new QCheckBox(tr("Move List")), "chkMoveList");
        m_charBoard =
            named(new QCheckBox(tr("Character representation of the game board")), "chkCharBoard");
        // The game itself, which the opponent's copy opens from the received mail.
        m_data =
            named(new QCheckBox(tr("Text data which another copy of Zugpost can read")), "chkData");
        auto* includeColumn = new QVBoxLayout(include);
        includeColumn->addWidget(m_moveList);
        includeColumn->addWidget(m_charBoard);
        includeColumn->addWidget(m_data);

        auto* notation = named(new QGroupBox(tr("Notation"), this), "frmNotation");
        m_notation = new QButtonGroup(this);
        auto* notationRow = new QHBoxLayout(notation);
        // The ids come from the enumeration, but the order on screen is written out here. The tab
        // order below goes by ids 0, 1 and 2, so it follows this row only while the notations are
        // stored in the same order.
        notationRow->addWidget(optionButton(m_notation, tr("Algebraic"), "optNotation",
                                            storedNumber(Notation::Algebraic)));
        notationRow->addWidget(optionButton(m_notation, tr("Coordinate"), "optNotation",
                                            storedNumber(Notation::Coordinate)));
        notationRow->addWidget(optionButton(m_notation, tr("Standard"), "optNotation",
                                            storedNumber(Notation::Standard)));
        notationRow->addStretch();

        auto* makeDefaultButton = named(new QPushButton(tr("&Make Default"), this), "cmdDefault");
        auto* cancel = named(new QPushButton(tr("&Cancel"), this), "cmdCancel");
        auto* ok = named(new QPushButton(tr("&OK"), this), "cmdOK");
        ok->setDefault(true);
        // Hands over the current values without closing the dialog and without the check that OK
        // makes. Cancelling afterwards does not call the function again. An empty std::function
        // would throw when called, hence the test.
        connect(makeDefaultButton, &QPushButton::clicked, this, [this] {
            if (m_makeDefault)
                m_makeDefault(values());
        });
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        connect(ok, &QPushButton::clicked, this, [this] { confirm(); });

        auto* layout = new QVBoxLayout;
        layout->addWidget(m_message);
        layout->addWidget(send);
        layout->addWidget(include);
        layout->addWidget(notation);
        layout->addLayout(buttonRow({makeDefaultButton, cancel, ok}));

        // Needs every widget and button group above. Both groups get their checked button here,
        // which values() relies on.
        fill(request.initial);
        tabToChosenOnly(m_method);
        tabToChosenOnly(m_notation);
        // Ids are listed by hand, with the recipient after button 0 and the file name after button
        // 2, where the loop places those fields. A change in the numbering of the methods has to
        // be repeated here.
        tabInScreenOrder({m_method->button(0), m_mailTo, m_method->button(1), m_method->button(2),
                          m_file, m_method->button(3), m_launch, m_app, browse, m_moveList,
                          m_charBoard, m_data, m_notation->button(0), m_notation->button(1),
                          m_notation->button(2), makeDefaultButton, cancel, ok});
        finishLayout(this, layout);
    }

    // Read by OK, by Make Default and by the run function after closing. Only the recipient is
    // trimmed as well: a pasted address with spaces around it loses them, while file and
    // application names keep theirs.
    MailOptionsValues values() const
    {
        MailOptionsValues v;
        v.mailMethod = *choiceOfNumber<MailMethod>(m_method->checkedId());
        v.mailTo = fileSafeText(m_mailTo->text()).trimmed();
        v.mailFile = fileSafeText(m_file->text());
        v.launchAfterSend = m_launch->isChecked();
        v.launchApp = fileSafeText(m_app->text());
        v.includeMoveList = m_moveList->isChecked();
        v.includeBoard = m_charBoard->isChecked();
        v.includeData = m_data->isChecked();
        v.notationStyle = *choiceOfNumber<Notation>(m_notation->checkedId());
        return v;
    }

private:
    // OK: the values are taken only when nothing stands in their way; otherwise the dialog says
    // what to fix and goes to the recipient, the one field a problem is about.
    void confirm()
    {
        // Without a check function from the caller nothing can bar the way, and OK accepts at
        // once.
        const QString problem = m_problem ? m_problem(values()) : QString();
        if (problem.isEmpty()) {
            accept();
            return;
        }
        m_message->setText(problem);
        QFont bold = m_message->font();
        bold.setBold(true); // not to be taken for the reason the dialog opened
        m_message->setFont(bold);
        // The label may have been hidden for want of a heading. Showing it makes the dialog grow,
        // as its size follows the layout.
        m_message->show();
        m_mailTo->setFocus(Qt::OtherFocusReason);
        m_mailTo->selectAll();
    }

    // The texts are cleaned here because setText does not emit textEdited, so the handlers of
    // keepQuotesOut do not see them.
    void fill(const MailOptionsValues& v)
    {
        m_method->button(storedNumber(v.mailMethod))->setChecked(true);
        m_mailTo->setText(fileSafeText(v.mailTo));
        m_file->setText(fileSafeText(v.mailFile));
        m_launch->setChecked(v.launchAfterSend);
        m_app->setText(fileSafeText(v.launchApp));
        m_moveList->setChecked(v.includeMoveList);
        m_charBoard->setChecked(v.includeBoard);
        m_data->setChecked(v.includeData);
        m_notation->button(storedNumber(v.notationStyle))->setChecked(true);
    }

    // The field takes the name the file dialog holds, also when it is cancelled: empty
    // until a file has been chosen since this dialog opened.
    void browseForApplication()
    {
        // Created at the first use and then kept as a child of this dialog, so a second visit
        // finds it as the first one left it.
        if (!m_browser) {
            m_browser = named(new QFileDialog(this), "dlgBrowse");
            m_browser->setAcceptMode(QFileDialog::AcceptOpen);
            m_browser->setFileMode(QFileDialog::ExistingFile);
            // Programs here have no ".exe": "All" comes first.
            setUpFileDialog(*m_browser, browseFilter(), 1);
        }
        if (m_browser->exec() == QDialog::Accepted && !m_browser->selectedFiles().isEmpty())
            m_browseName = m_browser->selectedFiles().constFirst();
        // Runs after a cancel too. If /usr/bin/tool was chosen, the field then edited by hand and
        // the next browse cancelled, the field goes back to /usr/bin/tool.
        m_app->setText(fileSafeText(m_browseName));
    }

    // Either function may be empty, so both are tested before a call.
    std::function<void(const MailOptionsValues&)> m_makeDefault;
    std::function<QString(const MailOptionsValues&)> m_problem;
    QLabel* m_message;
    QButtonGroup* m_method;
    QLineEdit* m_mailTo;
    QLineEdit* m_file;
    QCheckBox* m_launch;
    QLineEdit* m_app;
    QCheckBox* m_moveList;
    QCheckBox* m_charBoard;
    QCheckBox* m_data;
    QButtonGroup* m_notation;
    // Null until the first browse.
    QFileDialog* m_browser = nullptr;
    // The last file accepted in the file dialog, not what the field holds: typing in the field
    // does not change it.
    QString m_browseName;
};

} // namespace

// Cancel, Escape and the close box all end in a rejected dialog and give no value, so the caller
// can leave its settings alone.
std::optional<MailSetupValues> runMailSetupDialog(QWidget* parent, const MailSetupValues& initial)
{
    MailSetupDialog dialog(parent, initial);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.values();
}

// No value means only that the dialog was not confirmed: the request's makeDefault may have been
// called before that, even several times.
std::optional<MailOptionsValues> runMailOptionsDialog(QWidget* parent,
                                                      const MailOptionsRequest& request)
{
    MailOptionsDialog dialog(parent, request);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.values();
}

} // namespace zugpost
