/*
 * Turns games into PGN text and back. On the way out, recordedMoves flattens the record,
 * exportRecord replays it under the chess rules into standard notation, and writePgn lays out
 * tags, moves and comments. On the way in, PgnReader splits the text into games without judging a
 * move, importPgnGame resolves the move texts against a running position, and recordOfGame builds
 * the rows of a record, asking the program's own judge as well. Each replay keeps one position
 * that advances only after a move was accepted, so a stop leaves the position before the refused
 * move. The long loops on the way in poll a cancel flag.
 */
#include "notation/pgn.h"

#include "notation/record.h"
#include "rules/judge.h"
#include "rules/san.h"
#include "rules/typed_move.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace zugpost {

namespace {

constexpr int kLineLimit = 79;

// The order here is the order in which writePgn puts these tags at the head of a game.
const char* const kRoster[] = {"Event", "Site", "Date", "Round", "White", "Black", "Result"};

bool isResult(const QString& token)
{
    return token == QLatin1String("1-0") || token == QLatin1String("0-1") ||
           token == QLatin1String("1/2-1/2") || token == QLatin1String("*");
}

bool isRoster(const QString& name)
{
    for (const char* r : kRoster)
        if (name == QLatin1String(r))
            return true;
    return false;
}

QString escaped(QString value)
{
    // Backslashes go first: done after the quotes, this would double the ones just put before
    // them. A value a"b becomes a\"b, which readTag undoes.
    value.replace(u'\\', QStringLiteral("\\\\"));
    value.replace(u'"', QStringLiteral("\\\""));
    // A line break inside a value would end the tag for readTag, which then rejects the game.
    for (QChar& c : value)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    return value;
}

QString moveNumberText(const ChessPosition& pos)
{
    return QString::number(pos.fullmoveNumber) +
           (pos.side == Side::White ? QStringLiteral(".") : QStringLiteral("..."));
}

// The comment as words of at most kLineLimit characters; only an overlong word is cut.
QStringList commentWords(const QString& comment)
{
    QString text = comment;
    // A closing brace in the text would end the comment early and leave the rest to be read as
    // moves.
    text.remove(u'}');
    const QStringList words = text.simplified().split(u' ', Qt::SkipEmptyParts);
    QStringList out;
    for (int i = 0; i < words.size(); ++i) {
        QString w = words[i];
        // The braces are joined to the first and last word before the length is checked, so they
        // count towards the limit and cannot land on a line of their own. A comment of one word
        // gets both.
        if (i == 0)
            w.prepend(u'{');
        if (i == words.size() - 1)
            w.append(u'}');
        while (w.size() > kLineLimit) {
            out << w.left(kLineLimit);
            w = w.mid(kLineLimit);
        }
        out << w;
    }
    return out;
}

} // namespace

// The first tag of that name wins, and a missing one gives an empty string, the same as a tag with
// an empty value.
QString PgnGame::tag(const QString& name) const
{
    for (const PgnTag& t : tags)
        if (t.name == name)
            return t.value;
    return QString();
}

QString writePgn(const PgnGame& game)
{
    // The same checked value goes into the Result tag and to the end of the moves, so the two
    // always agree; a text that is no result becomes "*".
    const QString result = isResult(game.result) ? game.result : QStringLiteral("*");
    QString out;
    for (const char* name : kRoster) {
        const QString key = QLatin1String(name);
        QString value;
        bool present = false;
        // The first of several tags with the same roster name is written and the others are
        // dropped, in line with PgnGame::tag.
        for (const PgnTag& t : game.tags)
            if (t.name == key && !present) {
                value = t.value;
                present = true;
            }
        // The game's result overrides whatever the tag list says under Result.
        if (key == QLatin1String("Result"))
            value = result;
        else if (!present)
            value =
                key == QLatin1String("Date") ? QStringLiteral("????.??.??") : QStringLiteral("?");
        out += QStringLiteral("[%1 \"%2\"]\n").arg(key, escaped(value));
    }
    for (const PgnTag& t : game.tags)
        if (!isRoster(t.name))
            out += QStringLiteral("[%1 \"%2\"]\n").arg(t.name, escaped(t.value));
    out += u'\n';

    ChessPosition numbering = ChessPosition::start();
    if (const auto fen = ChessPosition::fromFen(game.tag(QStringLiteral("FEN"))))
        numbering = *fen;
    // The moves are only text here and are not played; number and side are simply counted on. From
    // a FEN with Black to move at 23 this gives "23... Kd7" and then "24. Ra1".
    int number = numbering.fullmoveNumber;
    Side side = numbering.side;
    QStringList tokens;
    // A move number stays on the line of its move.
    for (int i = 0; i < game.moves.size(); ++i) {
        // After a comment Black's move gets its number again, as readers expect.
        const bool afterComment = i > 0 && !game.moveComments.value(i - 1).isEmpty();
        if (side == Side::White)
            tokens << QString::number(number) + QStringLiteral(". ") + game.moves[i];
        else if (i == 0 || afterComment)
            tokens << QString::number(number) + QStringLiteral("... ") + game.moves[i];
        else
            tokens << game.moves[i];
        tokens << commentWords(game.moveComments.value(i));
        if (side == Side::Black)
            ++number;
        side = opponentOf(side);
    }
    tokens << commentWords(game.finalComment) << result;

    QString line;
    for (const QString& token : tokens) {
        // The 1 is the space between. A line of 70 characters still takes a token of 8, making 79,
        // while one of 9 starts a new line.
        if (!line.isEmpty() && line.size() + 1 + token.size() > kLineLimit) {
            out += line + u'\n';
            line.clear();
        }
        line += line.isEmpty() ? token : QString(u' ') + token;
    }
    // The result is always the last token, so there is a line left to write even for a game
    // without moves.
    out += line + u'\n';
    return out;
}

// Writes times in UTC, so that they carry their zone and readDatesComment accepts them. A time
// that is not known is left out, and with neither known the comment is empty.
QString datesComment(const HalfMove& h)
{
    QStringList parts;
    if (h.madeAt.isValid())
        parts << QStringLiteral("[%made ") + h.madeAt.toUTC().toString(Qt::ISODate) + u']';
    if (h.arrivedAt.isValid())
        parts << QStringLiteral("[%arrived ") + h.arrivedAt.toUTC().toString(Qt::ISODate) + u']';
    return parts.join(u' ');
}

void readDatesComment(const QString& comment, HalfMove& h)
{
    // Needs exactly one space inside the brackets. writePgn may break the line there, but
    // skipComment reduces any run of white space to one space again.
    static const QRegularExpression command(QStringLiteral("\\[%(made|arrived) ([^\\]\\s]+)\\]"));
    // Both times are cleared first, so a comment without them leaves none behind from before.
    h.madeAt = h.arrivedAt = QDateTime();
    for (const QRegularExpressionMatch& m : command.globalMatch(comment)) {
        const QDateTime t = QDateTime::fromString(m.captured(2), Qt::ISODate);
        // A time without a zone is read as local time, and whose local time that was cannot be
        // told, so it is passed over.
        if (!t.isValid() || t.timeSpec() == Qt::LocalTime)
            continue;
        (m.captured(1) == QLatin1String("made") ? h.madeAt : h.arrivedAt) = recordedTime(t);
    }
}

QVector<RecordedMove> recordedMoves(const GameRecord& record)
{
    QVector<RecordedMove> out;
    // Row 0 holds no move; the rows of the game begin at 1.
    for (int r = 1; r <= record.upperBound(); ++r) {
        for (const HalfMove& h : record.moves[r].half) {
            // A half not played has a negative square and is left out. The result is a plain
            // sequence, White's and Black's moves in turn, and RecordExport::stopIndex counts in
            // it.
            if (h.fromSquare < 0)
                continue;
            RecordedMove m;
            m.move.from = h.fromSquare;
            m.move.to = h.toSquare;
            if (h.promotion)
                m.move.promotion = h.promotion->kind;
            m.notation = h.notation;
            out << m;
        }
    }
    return out;
}

// Replays the moves from `start` until one is not legal in chess, which the program's own rules
// may still have let through. What comes before the stop is kept as standard notation, and the
// refused move is described in the comment.
RecordExport exportRecord(const ChessPosition& start, const QVector<RecordedMove>& moves)
{
    RecordExport ex;
    ChessPosition pos = start;
    for (int i = 0; i < moves.size(); ++i) {
        const ChessMove& m = moves[i].move;
        const ChessJudgement verdict = judgeMove(pos, m);
        if (!verdict.legal) {
            ex.stopIndex = i;
            ex.stopText = moves[i].notation.trimmed();
            // A move recorded without notation is named by its squares instead.
            if (ex.stopText.isEmpty())
                ex.stopText = squareName(m.from) + u'-' + squareName(m.to);
            ex.stopReason = verdict.reason;
            // Written into the PGN for every reader of the file: English, as the tags are.
            ex.comment = QStringLiteral("%1 %2: not allowed in chess (%3); the game goes on from "
                                        "here outside the rules")
                             .arg(moveNumberText(pos), ex.stopText,
                                  QString::fromLatin1(verdict.englishReason));
            break;
        }
        // The notation has to be made before the move is played, since it is read from the
        // position the move starts in.
        ex.san << san(pos, m);
        pos = makeMove(pos, m);
    }
    // After a stop this is the position the refused move was to be played in.
    ex.final = pos;
    ex.finalStatus = chessStatus(pos);
    // The side to move is the one that is mated, so White to move means 0-1. A stopped replay gets
    // no result from its position, because the game went on from there.
    if (ex.stopIndex < 0 && ex.finalStatus == ChessStatus::Checkmate)
        ex.result = pos.side == Side::White ? QStringLiteral("0-1") : QStringLiteral("1-0");
    else if (ex.stopIndex < 0 && ex.finalStatus == ChessStatus::Stalemate)
        ex.result = QStringLiteral("1/2-1/2");
    return ex;
}

namespace {

// Walks through the text once. step handles one character or one whole item and moves pos_ on,
// line_ follows the line breaks passed, and a game is collected in game_ until finishGame files it
// or fail leaves it out. A fault costs only the game it stands in, as reading goes on at the next
// one.
class PgnReader {
public:
    PgnReader(const QString& text, const CancelFlag* cancel) : text_(text), cancel_(cancel)
    {
        // A byte order mark would be taken for an unexpected character and cost the first game.
        if (text_.startsWith(QChar(0xFEFF)))
            text_.remove(0, 1);
    }

    PgnReadResult read()
    {
        // Counts steps rather than characters, so the flag is looked at every 65536 steps and once
        // before the first, which catches a cancel given before reading began.
        for (int steps = 0; pos_ < text_.size(); ++steps) {
            // Asked now and then only: an atomic read a character would cost a fair share.
            if ((steps & 0xFFFF) == 0 && cancel_ && *cancel_) {
                result_.cancelled = true;
                return result_;
            }
            step();
        }
        // Reported at the line where the outermost variation opened, not at the end of the text.
        // Resuming at the end leaves nothing more to read.
        if (depth_ > 0)
            fail(variationLine_,
                 QCoreApplication::translate("Notation", "a variation is not closed"),
                 text_.size());
        // Files a last game that has no result at its end; after a fault or a finished game this
        // does nothing.
        finishGame(QString());
        return result_;
    }

private:
    QChar peek(int ahead = 0) const
    {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : QChar();
    }

    bool startsTagLine(int at) const
    {
        // The letter or digit is required so that a line of a wrapped comment opening with
        // "[%made" is not taken for a tag.
        return at < text_.size() && text_[at] == u'[' && at + 1 < text_.size() &&
               text_[at + 1].isLetterOrNumber();
    }

    // The start of the next game after `from`, before `limit`: a line that opens with a tag,
    // after a line that does not (after an empty line when `afterEmptyLine`); `limit` if none.
    int nextGameStart(int from, int limit, bool afterEmptyLine) const
    {
        int at = text_.indexOf(u'\n', from);
        // The line right after `from` is never returned itself, it is only weighed as the one
        // before. A fault in the middle of a tag section therefore passes over the remaining tags
        // of the same game.
        bool previousQualifies = false;
        while (at >= 0 && at < limit) {
            const int begin = at + 1;
            if (previousQualifies && startsTagLine(begin))
                return begin;
            int end = text_.indexOf(u'\n', begin);
            if (end < 0)
                end = int(text_.size());
            const QStringView line = QStringView(text_).mid(begin, end - begin);
            previousQualifies = afterEmptyLine ? line.trimmed().isEmpty() : !startsTagLine(begin);
            at = end < text_.size() ? end : -1;
        }
        return limit;
    }

    // The game being read cannot be read: it is left out with the reason, and reading goes on
    // at `resume`, or at the next game.
    void fail(int line, const QString& what, int resume = -1)
    {
        // Makes sure there is a game to attach the fault to, even when the very first character is
        // wrong. The fault then carries the tags read so far and the line where the game began.
        beginGame();
        result_.faults << PgnFault{game_, line, what};
        if (resume < 0)
            resume = nextGameStart(pos_, int(text_.size()), false);
        moveTo(resume);
        // game_ is dropped without being added to the games, and the next beginGame starts from an
        // empty one.
        inGame_ = false;
        inMovetext_ = false;
        depth_ = 0;
    }

    void moveTo(int at)
    {
        // The only place that skips over text holding line breaks, so they are counted here. `at`
        // must not lie before pos_, or the count would be wrong.
        line_ += int(QStringView(text_).mid(pos_, at - pos_).count(u'\n'));
        pos_ = at;
        // Worked out from the character before, because the target may be the start of a line,
        // where "%" and tags have their special meaning.
        lineStart_ = pos_ == 0 || text_[pos_ - 1] == u'\n';
    }

    void beginGame()
    {
        if (!inGame_) {
            inGame_ = true;
            game_ = PgnGame();
            game_.line = line_;
        }
    }

    // A game ends at its result; one that simply stops takes its Result tag's value.
    void finishGame(const QString& result)
    {
        // Lets callers end a game without knowing whether one is open: stray results and the end
        // of the text are harmless.
        if (!inGame_)
            return;
        game_.result = isResult(result) ? result : resultText(game_.tag(QStringLiteral("Result")));
        if (!isResult(game_.result))
            game_.result = QStringLiteral("*");
        result_.games << game_;
        inGame_ = false;
        inMovetext_ = false;
    }

    // Results as typists write them too, with an en dash.
    static QString resultText(QString text) { return text.replace(QChar(0x2013), u'-'); }

    void skipLine()
    {
        // Stops on the line break and leaves it to step, which counts the line.
        while (pos_ < text_.size() && text_[pos_] != u'\n')
            ++pos_;
    }

    // A comment ends at its "}". One that never does, or runs into the tags of another game
    // after an empty line, is not closed: its game cannot be read, and the next one can.
    void skipComment()
    {
        const int opened = line_;
        const int close = text_.indexOf(u'}', pos_);
        // Without a closing brace the search for the next game runs to the end of the text,
        // otherwise only up to the brace. A brace found beyond the tags of another game belongs to
        // that game and does not close this comment.
        const int limit = close < 0 ? int(text_.size()) : close;
        const int next = nextGameStart(pos_, limit, true);
        if (close < 0 || next < limit) {
            fail(opened, QCoreApplication::translate("Notation", "a comment is not closed"), next);
            return;
        }
        // A comment after a move of the main line is that move's (it may carry its dates).
        if (inGame_ && depth_ == 0 && !game_.moveComments.isEmpty()) {
            QString& comment = game_.moveComments.last();
            // Several comments after one move are joined with a space. Comments before the first
            // move have no entry to go to and are not kept, nor are those inside variations.
            comment += (comment.isEmpty() ? QString() : QStringLiteral(" ")) +
                       text_.mid(pos_ + 1, close - pos_ - 1).simplified();
        }
        moveTo(close + 1);
    }

    void step()
    {
        const QChar c = text_[pos_];
        if (c == u'\n') {
            ++line_;
            ++pos_;
            lineStart_ = true;
            return;
        }
        // Remembered before the flag is cleared, so that only a character at the very start of a
        // line counts as the first column; a leading blank already ends it.
        const bool firstColumn = lineStart_;
        lineStart_ = false;
        if (c.isSpace()) {
            ++pos_;
            return;
        }
        if (firstColumn && c == u'%') {
            skipLine();
            return;
        }
        // Must come before the tests below, which would otherwise add the moves of a variation to
        // the main line.
        if (depth_ > 0) {
            stepInVariation(c, firstColumn);
            return;
        }
        if (c == u'[') {
            readTag();
            return;
        }
        if (c == u'{') {
            skipComment();
            return;
        }
        if (c == u';') {
            skipLine();
            return;
        }
        if (c == u'(') {
            beginGame();
            depth_ = 1;
            // Kept for the message in case the variation is never closed. Only the outermost
            // parenthesis passes here, inner ones are counted in stepInVariation.
            variationLine_ = line_;
            ++pos_;
            return;
        }
        if (c == u')') {
            fail(line_, QCoreApplication::translate("Notation",
                                                    "a variation is closed that was never opened"));
            return;
        }
        if (c == u'$') {
            ++pos_;
            if (!peek().isDigit()) {
                fail(line_, QCoreApplication::translate("Notation", "a NAG has no number"));
                return;
            }
            while (peek().isDigit())
                ++pos_;
            return;
        }
        // A null move cannot be played in a game, so it costs the game here; inside a variation it
        // is passed over like everything else.
        if (c == u'-' && peek(1) == u'-') {
            fail(line_, QCoreApplication::translate("Notation",
                                                    "a null move (--) stands in the main line"));
            return;
        }
        // "exd6 e.p.": the en passant mark after a move.
        if (c == u'e' && inMovetext_ && QStringView(text_).mid(pos_, 4) == u"e.p.") {
            // Read as ordinary text the mark would give two moves, "e" and "p", as the dots are
            // skipped on their own.
            pos_ += 4;
            return;
        }
        if (c == u'!' || c == u'?' || c == u'.') {
            ++pos_;
            return;
        }
        if (c == u'*') {
            ++pos_;
            token(QStringLiteral("*"));
            return;
        }
        if (c.isLetterOrNumber()) {
            // The dot is not among the characters taken, so "1.e4" falls into "1", a skipped dot
            // and "e4". The hyphen, slash and en dash are, which keeps "1-0", "1/2-1/2" and "O-O"
            // in one piece.
            const int begin = pos_;
            while (pos_ < text_.size() && (text_[pos_].isLetterOrNumber() ||
                                           QStringView(u"_+#=:/-\u2013").contains(text_[pos_])))
                ++pos_;
            QString t = text_.mid(begin, pos_ - begin);
            // "exd6e.p.": the mark written on to the move.
            if (t.size() > 1 && t.endsWith(u'e') && QStringView(text_).mid(pos_, 3) == u".p.") {
                // The scan stopped at the dot with "exd6e"; without the last letter the move is
                // "exd6" again, and the rest of the mark is skipped.
                t.chop(1);
                pos_ += 3;
            }
            token(t);
            return;
        }
        fail(line_, QCoreApplication::translate("Notation", "unexpected character '%1'").arg(c));
    }

    // Whatever a variation holds is passed by, up to the parenthesis that closes it; only its
    // comments are read as comments, so that a parenthesis in them counts for nothing. A tag
    // at the start of a line inside one is the next game: the variation was never closed.
    void stepInVariation(QChar c, bool firstColumn)
    {
        if (firstColumn && startsTagLine(pos_)) {
            // Resumes at this very character. fail sets the depth back to 0, so the next step
            // reads it as the first tag of a new game instead of coming here again.
            fail(variationLine_,
                 QCoreApplication::translate("Notation", "a variation is not closed"), pos_);
            return;
        }
        if (c == u'{') {
            skipComment();
            return;
        }
        if (c == u';') {
            skipLine();
            return;
        }
        if (c == u'(')
            ++depth_;
        else if (c == u')')
            --depth_;
        ++pos_;
    }

    // Sorts a word of the main line into result, move number or move. The result is tested first
    // and ends the game; a plain integer is dropped, since the numbering follows from the
    // position; anything else is taken as a move and left for importPgnGame to judge.
    void token(const QString& t)
    {
        beginGame();
        inMovetext_ = true;
        const QString result = resultText(t);
        if (isResult(result)) {
            finishGame(result);
            return;
        }
        bool number = false;
        t.toInt(&number);
        if (!number) {
            game_.moves << t;
            // One entry for each move, empty at first, so that the comments keep the same index as
            // the moves.
            game_.moveComments << QString();
        }
    }

    void readTag()
    {
        // Tags after movetext without a result start the next game.
        if (inMovetext_)
            finishGame(QString());
        beginGame();
        ++pos_;
        const auto skipBlanks = [&] {
            while (peek() == u' ' || peek() == u'\t' || peek() == u'\r')
                ++pos_;
        };
        skipBlanks();
        const int nameBegin = pos_;
        while (peek().isLetterOrNumber() || peek() == u'_')
            ++pos_;
        const QString name = text_.mid(nameBegin, pos_ - nameBegin);
        if (name.isEmpty()) {
            fail(line_, QCoreApplication::translate("Notation", "a tag has no name"));
            return;
        }
        skipBlanks();
        if (peek() != u'"') {
            fail(line_, QCoreApplication::translate("Notation", "the tag %1 has no value in quotes")
                            .arg(name));
            return;
        }
        ++pos_;
        QString value;
        for (;;) {
            const QChar c = peek();
            // peek gives a null character past the end, so a value left open ends here at the end
            // of the text as well as at a line break.
            if (c.isNull() || c == u'\n') {
                fail(line_,
                     QCoreApplication::translate("Notation", "the tag %1 is not closed").arg(name));
                return;
            }
            ++pos_;
            if (c == u'"')
                break;
            // Only an escaped quote or backslash loses its backslash; before any other character
            // it stays part of the value.
            if (c == u'\\' && (peek() == u'\\' || peek() == u'"')) {
                value += peek();
                ++pos_;
                continue;
            }
            value += c;
        }
        skipBlanks();
        if (peek() != u']') {
            fail(line_,
                 QCoreApplication::translate("Notation", "the tag %1 is not closed").arg(name));
            return;
        }
        ++pos_;
        game_.tags << PgnTag{name, value};
    }

    QString text_;
    const CancelFlag* cancel_;
    int pos_ = 0;
    int line_ = 1;
    bool lineStart_ = true;
    int depth_ = 0;
    int variationLine_ = 0;
    bool inGame_ = false;
    // Set by the first word of the moves, and not by a comment or a variation, so a tag after
    // those alone still belongs to the same game.
    bool inMovetext_ = false;
    PgnGame game_;
    PgnReadResult result_;
};

} // namespace

PgnReadResult readPgn(const QString& text, const CancelFlag* cancel)
{
    return PgnReader(text, cancel).read();
}

// Plays the move texts through from the FEN position or the usual start and stops at the first
// that cannot be resolved. The moves before it stay in the result, with `final` the position they
// lead to.
PgnImport importPgnGame(const PgnGame& game, const CancelFlag* cancel)
{
    PgnImport im;
    im.start = ChessPosition::start();
    const QString fen = game.tag(QStringLiteral("FEN"));
    if (!fen.isEmpty()) {
        QString why;
        const auto pos = ChessPosition::fromFen(fen, &why);
        if (!pos) {
            // Without a position there is nothing to resolve the moves against, so none is tried;
            // failedIndex is left unset because no move is at fault.
            im.ok = false;
            im.error = QCoreApplication::translate("Notation", "The FEN tag is not a position: %1")
                           .arg(why);
            im.final = im.start;
            return im;
        }
        im.start = *pos;
    }
    ChessPosition pos = im.start;
    for (int i = 0; i < game.moves.size(); ++i) {
        // Looked at before every 256th move. A cancelled import is not ok either, but carries no
        // error text, so `cancelled` has to be asked first.
        if ((i & 255) == 0 && cancel && *cancel) {
            im.ok = false;
            im.cancelled = true;
            break;
        }
        // A move in a file is read like one typed by the user, so the same spellings are
        // understood in both places.
        const TypedMove typed = parseTypedMove(game.moves[i]);
        const TypedResolution r = resolveTypedMove(pos, typed);
        if (r.outcome == TypedOutcome::Legal) {
            im.moves << r.move;
            pos = makeMove(pos, r.move);
            continue;
        }
        im.ok = false;
        im.failedIndex = i;
        // pos still stands before the failed move, so this gives its own number, as "12." for
        // White or "12..." for Black.
        const QString number = moveNumberText(pos);
        const QString& move = game.moves[i];
        if (typed.form == TypedForm::Unreadable)
            im.error =
                QCoreApplication::translate("Notation", "Move %1 %2 cannot be read as a move")
                    .arg(number, move);
        else if (r.outcome == TypedOutcome::Ambiguous)
            im.error = QCoreApplication::translate("Notation", "Move %1 %2 is ambiguous: %3")
                           .arg(number, move, r.reason);
        else
            im.error = QCoreApplication::translate("Notation", "Move %1 %2 is not a legal move: %3")
                           .arg(number, move, r.reason);
        break;
    }
    im.final = pos;
    return im;
}

// Replays legal moves from the usual start and builds the record's rows. The program's own judge
// is asked about each move too, because its verdict is needed for the notation; where it refuses,
// refusedIndex names the move and the rows before it are kept. `san` holds the moves as the file
// wrote them and may be shorter than `moves`.
ImportedRecord recordOfGame(const QVector<ChessMove>& moves, const QStringList& san, Notation style,
                            const CancelFlag* cancel)
{
    ImportedRecord out;
    out.moves.reserve((moves.size() + 1) / 2 + 1);
    ChessPosition pos = ChessPosition::start();
    // The program's board as the movement rules see it, the mover lifted into the hand.
    Game board;
    for (int i = 0; i < moves.size(); ++i) {
        if ((i & 255) == 0 && cancel && *cancel) {
            out.cancelled = true;
            break;
        }
        const ChessMove& m = moves[i];
        // The board is filled anew from the position for each move, so nothing done to it below
        // has to be undone.
        for (int k = 0; k < 64; ++k)
            board.board[k] = {pieceOfLetter(QLatin1Char(pos.squares[k])), gridCodeOf(k)};
        // The hand has to be filled before the square is emptied, or the piece would be lost.
        board.board[kHand] = board.board[m.from];
        board.board[m.from].piece.reset();
        // The square of the pawn that made a double step just before, which only the very
        // next move may take en passant.
        board.enPassantSquare =
            pos.enPassant < 0 ? 0 : pos.enPassant + (pos.side == Side::White ? 8 : -8);
        // With White to move, an en passant target of 20 gives the pawn's square 28; with Black to
        // move, 44 gives 36. 0 can stand for none, as a double step never ends in a corner.
        const Verdict verdict =
            judge(board.board, board.enPassantSquare, board.board[kHand], {m.from, m.to});
        if (!verdict.allowed) {
            out.refusedIndex = i;
            break;
        }
        HalfMove h;
        h.fromSquare = m.from;
        h.toSquare = m.to;
        h.piece = board.board[kHand].piece;
        // Read before the move is played, while the target square still shows what stood there.
        h.captured = board.board[m.to].piece;
        if (m.promotion)
            h.promotion = Piece{pos.side, *m.promotion};
        if (style == Notation::Standard) {
            // Qualified because the parameter `san` hides the function of the same name.
            h.notation = zugpost::san(pos, m); // chess's own, its check and mate included
        } else {
            // The program's own styles mark a check by hand: as the file shows it.
            h.notation = moveNotation(board, m.from, m.to, verdict, style);
            // Past the end of the list this is an empty string, and the move gets no mark. A "#"
            // in the file becomes a "+" too.
            const QString& written = san.value(i);
            if (written.endsWith(u'+') || written.endsWith(u'#'))
                h.notation += u'+';
        }
        if (pos.side == Side::White) {
            MoveRow row;
            // Marks Black's half as not played, the value recordedMoves skips. It stays that way
            // when the game ends on White's move.
            row.half[1].fromSquare = -1;
            row.half[0] = h;
            out.moves << row;
        } else {
            // The start position has White to move and the sides alternate, so a row opened by
            // White is always there.
            out.moves.last().half[1] = h;
        }
        pos = makeMove(pos, m);
    }
    return out;
}

} // namespace zugpost
