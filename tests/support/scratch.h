#pragma once

#include "core/context.h"
#include "fake_shell.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// Texts read as texts in test failures, not as their bytes.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace zugpost {

// Pieces read as their letters.
inline void PrintTo(const Piece& piece, std::ostream* os)
{
    *os << pieceLetter(piece).toLatin1();
}

} // namespace zugpost

namespace zugpost::test {

// A scratch HOME, XDG_CONFIG_HOME, XDG_CACHE_HOME and working directory for one test; the
// user's own settings and files are never touched.
class ScratchEnvironment {
public:
    ScratchEnvironment();
    ~ScratchEnvironment();
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString settingsFile() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome, m_oldConfig, m_oldCache;
    QString m_oldCwd;
};

// A fresh game, screen and scripted shell in a scratch environment.
class LogicTest : public ::testing::Test {
protected:
    ScratchEnvironment scratch;
    Game game;
    Interaction interaction;
    Screen screen;
    FakeShell shell;
    Context cx{game, interaction, screen, shell};
};

// The piece of a letter, "K".."p"; none for "".
inline Occupant piece(const char* letter)
{
    return occupantOfText(QString::fromLatin1(letter));
}

// A half-move of the record as the game file writes it: the promotion "False" is none.
inline HalfMove halfMove(int from, int to, const char* moved, const char* captured,
                         const char* promotion, const QString& notation)
{
    return {from, to, piece(moved), piece(captured), piece(promotion), notation, {}, {}};
}

// The same half-move, made at `time`.
inline HalfMove madeAt(HalfMove h, const QDateTime& time)
{
    h.madeAt = time.toUTC();
    return h;
}

// Reads a whole file, or an empty array when it does not exist.
QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

} // namespace zugpost::test
