#include "notation/pgn.h"

#include "rules/san.h"
#include "rules/typed_move.h"

#include <QCoreApplication>

namespace zugpost {

namespace {

constexpr int kLineLimit = 79;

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
    value.replace(u'\\', QStringLiteral("\\\\"));
    value.replace(u'"', QStringLiteral("\\\""));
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
    text.remove(u'}');
    const QStringList words = text.simplified().split(u' ', Qt::SkipEmptyParts);
    QStringList out;
    for (int i = 0; i < words.size(); ++i) {
        QString w = words[i];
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

QString PgnGame::tag(const QString& name) const
{
    for (const PgnTag& t : tags)
        if (t.name == name)
            return t.value;
    return QString();
}

QString writePgn(const PgnGame& game)
{
    const QString result = isResult(game.result) ? game.result : QStringLiteral("*");
    QString out;
    for (const char* name : kRoster) {
        const QString key = QLatin1String(name);
        QString value;
        bool present = false;
        for (const PgnTag& t : game.tags)
            if (t.name == key && !present) {
                value = t.value;
                present = true;
            }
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
    int number = numbering.fullmoveNumber;
    Side side = numbering.side;
    QStringList tokens;
    // A move number stays on the line of its move.
    for (int i = 0; i < game.moves.size(); ++i) {
        if (side == Side::White)
            tokens << QString::number(number) + QStringLiteral(". ") + game.moves[i];
        else if (i == 0)
            tokens << QString::number(number) + QStringLiteral("... ") + game.moves[i];
        else
            tokens << game.moves[i];
        if (side == Side::Black)
            ++number;
        side = opponentOf(side);
    }
    tokens << commentWords(game.finalComment) << result;

    QString line;
    for (const QString& token : tokens) {
        if (!line.isEmpty() && line.size() + 1 + token.size() > kLineLimit) {
            out += line + u'\n';
            line.clear();
        }
        line += line.isEmpty() ? token : QString(u' ') + token;
    }
    out += line + u'\n';
    return out;
}

QVector<RecordedMove> recordedMoves(const GameRecord& record)
{
    QVector<RecordedMove> out;
    for (int r = 1; r <= record.upperBound(); ++r) {
        for (const HalfMove& h : record.moves[r].half) {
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
            if (ex.stopText.isEmpty())
                ex.stopText = squareName(m.from) + u'-' + squareName(m.to);
            ex.stopReason = verdict.reason;
            // Written into the PGN for every reader of the file: English, as the tags are.
            ex.comment = QStringLiteral("%1 %2: not allowed in chess (%3); the game goes on from "
                                        "here outside the rules")
                             .arg(moveNumberText(pos), ex.stopText, verdict.reason);
            break;
        }
        ex.san << san(pos, m);
        pos = makeMove(pos, m);
    }
    ex.final = pos;
    ex.finalStatus = chessStatus(pos);
    if (ex.stopIndex < 0 && ex.finalStatus == ChessStatus::Checkmate)
        ex.result = pos.side == Side::White ? QStringLiteral("0-1") : QStringLiteral("1-0");
    else if (ex.stopIndex < 0 && ex.finalStatus == ChessStatus::Stalemate)
        ex.result = QStringLiteral("1/2-1/2");
    return ex;
}

namespace {

class PgnReader {
public:
    explicit PgnReader(const QString& text) : text_(text)
    {
        if (text_.startsWith(QChar(0xFEFF)))
            text_.remove(0, 1);
    }

    PgnReadResult read()
    {
        while (result_.ok && pos_ < text_.size())
            step();
        if (!result_.ok)
            return result_;
        if (depth_ > 0)
            return fail(variationLine_,
                        QCoreApplication::translate("Notation", "a variation is not closed"));
        finishGame(QString());
        return result_;
    }

private:
    QChar peek(int ahead = 0) const
    {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : QChar();
    }

    PgnReadResult fail(int line, const QString& what)
    {
        result_.ok = false;
        result_.errorLine = line;
        result_.error = what;
        return result_;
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
        if (!inGame_)
            return;
        game_.result = isResult(result) ? result : game_.tag(QStringLiteral("Result"));
        if (!isResult(game_.result))
            game_.result = QStringLiteral("*");
        result_.games << game_;
        inGame_ = false;
        inMovetext_ = false;
    }

    void skipLine()
    {
        while (pos_ < text_.size() && text_[pos_] != u'\n')
            ++pos_;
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
        if (c == u'[') {
            readTag();
            return;
        }
        if (c == u'{') {
            const int opened = line_;
            const int close = text_.indexOf(u'}', pos_);
            if (close < 0) {
                fail(opened, QCoreApplication::translate("Notation", "a comment is not closed"));
                return;
            }
            line_ += int(QStringView(text_).mid(pos_, close - pos_).count(u'\n'));
            pos_ = close + 1;
            return;
        }
        if (c == u';') {
            skipLine();
            return;
        }
        if (c == u'(') {
            beginGame();
            if (depth_++ == 0)
                variationLine_ = line_;
            ++pos_;
            return;
        }
        if (c == u')') {
            if (depth_ == 0) {
                fail(line_, QCoreApplication::translate(
                                "Notation", "a variation is closed that was never opened"));
                return;
            }
            --depth_;
            ++pos_;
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
            const int begin = pos_;
            while (pos_ < text_.size() && (text_[pos_].isLetterOrNumber() ||
                                           QStringLiteral("_+#=:/-").contains(text_[pos_])))
                ++pos_;
            token(text_.mid(begin, pos_ - begin));
            return;
        }
        fail(line_, QCoreApplication::translate("Notation", "unexpected character '%1'").arg(c));
    }

    void token(const QString& t)
    {
        beginGame();
        inMovetext_ = true;
        if (depth_ > 0)
            return;
        if (isResult(t)) {
            finishGame(t);
            return;
        }
        bool number = false;
        t.toInt(&number);
        if (!number)
            game_.moves << t;
    }

    void readTag()
    {
        if (depth_ > 0) {
            fail(line_, QCoreApplication::translate("Notation", "a tag stands inside a variation"));
            return;
        }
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
            if (c.isNull() || c == u'\n') {
                fail(line_,
                     QCoreApplication::translate("Notation", "the tag %1 is not closed").arg(name));
                return;
            }
            ++pos_;
            if (c == u'"')
                break;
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
    int pos_ = 0;
    int line_ = 1;
    bool lineStart_ = true;
    int depth_ = 0;
    int variationLine_ = 0;
    bool inGame_ = false;
    bool inMovetext_ = false;
    PgnGame game_;
    PgnReadResult result_;
};

} // namespace

PgnReadResult readPgn(const QString& text)
{
    return PgnReader(text).read();
}

PgnImport importPgnGame(const PgnGame& game)
{
    PgnImport im;
    im.start = ChessPosition::start();
    const QString fen = game.tag(QStringLiteral("FEN"));
    if (!fen.isEmpty()) {
        QString why;
        const auto pos = ChessPosition::fromFen(fen, &why);
        if (!pos) {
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
        const TypedMove typed = parseTypedMove(game.moves[i]);
        const TypedResolution r = resolveTypedMove(pos, typed);
        if (r.outcome == TypedOutcome::Legal) {
            im.moves << r.move;
            pos = makeMove(pos, r.move);
            continue;
        }
        im.ok = false;
        im.failedIndex = i;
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

} // namespace zugpost
