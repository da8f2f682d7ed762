#pragma once

#include "core/shell.h"
#include "delivery/direct_delivery.h"

#include <QTemporaryDir>

namespace zugpost::fuzz {

// A shell without a desktop: every dialog is answered as a user who wants to get on would
// (OK, No, cancel), so that the code under test runs to its end on any input.
class QuietShell : public Shell {
public:
    int messageCount = 0;

    MsgAnswer messageBox(const QString& text, MsgIcon icon, MsgButtons buttons,
                         const QString& detail = QString(),
                         const QString& extraButton = QString()) override;
    std::optional<QString> openFileDialog(const FileDialogRequest&) override { return {}; }
    std::optional<QString> saveFileDialog(const FileDialogRequest&) override { return {}; }
    std::optional<QString> chooseGame(const QList<GameSummary>&) override { return {}; }
    std::optional<int> chooseItem(const QString&, const QStringList&) override { return {}; }
    std::optional<QString> askTitle(const QString&) override { return {}; }
    PieceKind askPromotion(Side, int) override { return PieceKind::Queen; }
    NoteAnswer askNote(const QString&) override { return NoteAnswer::send(QString()); }
    std::optional<MailSetupValues> mailSetupDialog(const MailSetupValues&) override { return {}; }
    std::optional<MailOptionsValues> mailOptionsDialog(const MailOptionsRequest&) override
    {
        return {};
    }
    Delivery& delivery() override { return m_delivery; }
    std::optional<QString> password(ServerKind, const QString&, const QString&) override
    {
        return {};
    }
    void runInBackground(const std::function<void()>& work, const QString&, CancelFlag&) override
    {
        work();
    }
    void startDragTimer() override {}
    void stopDragTimer() override {}
    bool setClipboardText(const QString&) override { return true; }
    QString clipboardText() override { return QString(); }
    ProgramRun runProgram(const QString&, const QStringList&, int) override { return {}; }
    bool startProgram(const QString&, QString* error) override;
    void showHelpContents(const QString&) override {}
    void showAbout() override {}
    void notify(const QString&, const QString&) override {}
    std::optional<TimeControl> timeControlDialog(const TimeControl&) override { return {}; }
    QDateTime now() override { return QDateTime(QDate(2026, 12, 23), QTime(12, 0), Qt::UTC); }

private:
    DirectDelivery m_delivery;
};

// A private HOME, XDG_CONFIG_HOME (with the settings folder made) and working directory for
// the whole run, so that the settings file and the error log land in a scratch directory.
class ScratchHome {
public:
    ScratchHome();
    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// For a fuzz target's LLVMFuzzerInitialize, before it changes into a scratch directory: turns
// the corpus folders and file paths among the arguments into absolute paths, so that they
// still name the same places afterwards.
void makePathArgumentsAbsolute(int* argc, char*** argv);

} // namespace zugpost::fuzz
