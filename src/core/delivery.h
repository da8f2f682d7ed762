#pragma once

#include "core/imap_values.h"
#include "core/smtp_values.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace zugpost {

// Whether the keyring can be read and written without a window of its own.
enum class KeyringReadiness {
    Ready,       // its default keyring is there and unlocked, or it tells of no window
    NeedsNew,    // it has no default keyring yet: storing would ask for a new one's password
    NeedsUnlock, // its default keyring is locked: using it would ask for that keyring's password
};

// The desktop keyring as the password store uses it. Each call reports its end through `done`
// on the window thread, or never: a keyring can hang, for instance behind a prompt of its own.
class Keyring {
public:
    virtual ~Keyring() = default;
    virtual void read(const QString& key, std::function<void(std::optional<QString>)> done) = 0;
    virtual void write(const QString& key, const QString& password, std::function<void()> done) = 0;
    virtual void remove(const QString& key) = 0;

    // Asked before the keyring is used, so that no window of its own comes unannounced.
    virtual void readiness(std::function<void(KeyringReadiness)> done) = 0;
    // Shows the keyring's own window that makes it ready (creating the default keyring or
    // unlocking it); `done` says whether it became ready. The window stays up until the player
    // answers it or dismissPrompt() takes it away.
    virtual void prepare(std::function<void(bool)> done) = 0;
    virtual void dismissPrompt() = 0;
};

// Mail delivery and the inbox check: the only code that needs the network and the keyring
// library. The program reaches it through a module it loads at the first use, so that starting
// maps neither; tests link it directly. Which of the two runs is decided by whoever builds the
// shell.
class Delivery {
public:
    virtual ~Delivery() = default;

    // Validates the request, looks the server up and walks the SMTP dialogue; blocks until it
    // ends, which is within the request's time-outs for every stage and for the whole send, or
    // soon after the request's cancel flag is raised. Safe to call off the window thread.
    // Throws std::runtime_error, saying why, when delivery cannot run at all (no module).
    virtual SmtpOutcome sendSmtp(const SmtpRequest& request) = 0;

    // Checks the inbox for messages that may hold a game: opens INBOX read-only (EXAMINE),
    // looks only at the messages after `request.since`, asks the server's search for the
    // marker, reads the new messages' structure, and fetches with BODY.PEEK the headers and the
    // text parts and attached game files of the messages the search found, and of those whose
    // parts it may not have seen into (attachments; encoded text too, unless the whole inbox is
    // new, when the search is trusted with it). Never stores a flag, moves
    // or deletes a message. Blocks until it ends, within the request's time-outs, or soon after
    // its cancel flag is raised. Safe to call off the window thread. Throws as sendSmtp does.
    virtual ImapOutcome fetchImap(const ImapRequest& request) = 0;

    // The desktop's keyring, or one that holds nothing where there is none.
    virtual std::unique_ptr<Keyring> keyring() = 0;
};

} // namespace zugpost
