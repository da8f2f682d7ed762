#pragma once

#include "core/context.h"
#include "files/mail_folder.h"

#include <QSet>
#include <memory>

namespace zugpost {

// One check of the incoming mail: what it asks for, and what it brought back.
struct MailCheck {
    bool byHand = true; // File > Check Mail; otherwise the check that runs by itself
    IncomingMethod method = IncomingMethod::None;
    QString account; // the state file's name for the mailbox or the folder
    QString where;   // "host:port", or the folder, as the user is told
    ImapRequest imap;
    QString folder;
    QSet<QString> folderRead; // the folder's messages that earlier checks read
    bool folderFirstLook = false;
    CancelFlag cancel{false};

    // What the look brought back.
    QString unavailable; // why it could not run at all (no delivery module)
    ImapOutcome imapOutcome;
    FolderReading folderReading;
};

// What a check needs from the settings and the user, on the window thread: the account, its
// password (asked once, as for sending), where the last check stopped. None when there is
// nothing to check: no incoming mail set up (a check by hand offers Mail Setup first), or no
// password given.
std::unique_ptr<MailCheck> prepareMailCheck(Context& cx, bool byHand);

// The look into the inbox or the folder, off the window thread: touches neither the game nor
// the shell, and ends soon after `check.cancel` is raised.
void runMailCheck(MailCheck& check, Delivery& delivery);

// Back on the window thread: a failure is shown as Mail Send shows one (a refused login also
// forgets the password); otherwise each game found is filed as File > Open would read it,
// where the check stopped is stored, and news is told: a desktop notification when the user is
// away, the Games window with the news first. A check that ran by itself tells of failures and
// of "no news" in the status bar only.
void finishMailCheck(Context& cx, MailCheck& check);

// File > Check Mail: the three steps, the look behind the progress window with its Cancel.
void checkMail(Context& cx);

} // namespace zugpost
