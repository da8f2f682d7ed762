#include "rules/typed_move.h"

#include <QRegularExpression>
#include <algorithm>

namespace zugpost {

namespace {

qint16 cellOf(const QString& square)
{
    return qint16((8 - (square[1].unicode() - '0')) * 8 + (square[0].unicode() - 'a'));
}

QString pieceName(PieceKind kind, bool plural)
{
    const QString name = kindName(kind);
    return plural ? name + u's' : name;
}

QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

TypedResolution refused(const QString& reason, const QString& message)
{
    TypedResolution r;
    r.reason = reason;
    r.message = message;
    return r;
}

TypedResolution notAllowed(const TypedMove& typed, const QString& reason)
{
    return refused(reason, typed.text + QStringLiteral(" is not allowed in chess: ") + reason);
}

TypedResolution legal(const ChessMove& m)
{
    TypedResolution r;
    r.outcome = TypedOutcome::Legal;
    r.move = m;
    return r;
}

bool reachesLastRank(const ChessPosition& pos, int from, int to)
{
    const char p = pos.squares[from];
    return (p == 'P' && to / 8 == 0) || (p == 'p' && to / 8 == 7);
}

TypedResolution needsPromotion(const TypedMove& typed, int from, int to)
{
    TypedResolution r;
    r.outcome = TypedOutcome::Ambiguous;
    for (PieceKind p : {PieceKind::Queen, PieceKind::Rook, PieceKind::Bishop, PieceKind::Knight})
        r.candidates.push_back({qint16(from), qint16(to), p});
    r.reason = QStringLiteral("it needs the piece the pawn becomes (Q, R, B or N)");
    r.message = typed.text + u' ' + r.reason.mid(3);
    return r;
}

TypedResolution resolveGesture(const ChessPosition& pos, const TypedMove& typed, ChessMove m)
{
    if (m.from >= 0 && m.from < 64 && reachesLastRank(pos, m.from, m.to) && !m.promotion) {
        m.promotion = PieceKind::Queen;
        const ChessJudgement j = judgeMove(pos, m);
        return j.legal ? needsPromotion(typed, m.from, m.to) : notAllowed(typed, j.reason);
    }
    const ChessJudgement j = judgeMove(pos, m);
    return j.legal ? legal(m) : notAllowed(typed, j.reason);
}

QString originWords(const TypedMove& typed)
{
    if (typed.from >= 0)
        return QStringLiteral(" on ") + squareName(typed.from);
    if (typed.fromFile >= 0)
        return QStringLiteral(" on the %1-file").arg(QLatin1Char(char('a' + typed.fromFile)));
    if (typed.fromRank >= 0)
        return QStringLiteral(" on rank %1").arg(typed.fromRank);
    return QString();
}

TypedResolution resolveAlgebraic(const ChessPosition& pos, const TypedMove& typed)
{
    const char mine = char(pieceLetter({pos.side, typed.piece}).toLatin1());
    const bool pawn = typed.piece == PieceKind::Pawn;
    // A pawn's file is always known: the target's for a step, the written one for a capture.
    const int file = pawn && typed.fromFile < 0 ? typed.to % 8 : typed.fromFile;

    const char target = pos.squares[typed.to];
    if (target != 0 && (target >= 'a') == (pos.side == Side::Black))
        return refused(QStringLiteral("there is a piece of your own on ") + squareName(typed.to),
                       QStringLiteral("There is a piece of your own on ") + squareName(typed.to));

    QVector<ChessMove> fits;
    QString firstRefusal;
    bool pieceOfKindReaches = false;
    bool promotionMissing = false;
    for (int c = 0; c < 64; ++c) {
        if (pos.squares[c] != mine)
            continue;
        ChessMove m{qint16(c), typed.to, typed.promotion};
        const bool promotes = pawn && reachesLastRank(pos, c, typed.to);
        if (promotes && !m.promotion)
            m.promotion = PieceKind::Queen;
        const ChessJudgement j = judgeMove(pos, m);
        const bool geometric =
            j.legal || j.reason != QLatin1String("the piece cannot move that way");
        const bool matchesOrigin =
            (file < 0 || c % 8 == file) && (typed.fromRank < 0 || 8 - c / 8 == typed.fromRank);
        if (geometric && !matchesOrigin)
            pieceOfKindReaches = true;
        if (!geometric || !matchesOrigin)
            continue;
        if (j.legal) {
            fits.push_back(m);
            promotionMissing = promotionMissing || (promotes && !typed.promotion);
        } else if (firstRefusal.isEmpty()) {
            firstRefusal = j.reason;
        }
    }

    if (fits.size() == 1 && promotionMissing)
        return needsPromotion(typed, fits[0].from, fits[0].to);
    if (fits.size() == 1)
        return legal(fits[0]);
    if (fits.size() > 1) {
        QStringList squares;
        for (const ChessMove& m : fits)
            squares << squareName(m.from);
        std::sort(squares.begin(), squares.end());
        const QString last = squares.takeLast();
        TypedResolution r;
        r.outcome = TypedOutcome::Ambiguous;
        r.candidates = fits;
        r.reason = QStringLiteral("the %1 on %2 and %3 can %4 go there")
                       .arg(pieceName(typed.piece, true), squares.join(QStringLiteral(", ")), last,
                            fits.size() == 2 ? QStringLiteral("both") : QStringLiteral("all"));
        r.message = typed.text + QStringLiteral(" is ambiguous: ") + r.reason;
        return r;
    }
    if (!firstRefusal.isEmpty())
        return notAllowed(typed, firstRefusal);
    const QString origin = (pawn && !typed.capture) ? QString() : originWords(typed);
    const QString reason = QStringLiteral("no %1%2 can move to %3")
                               .arg(pieceName(typed.piece, false),
                                    pieceOfKindReaches ? origin : QString(), squareName(typed.to));
    return refused(reason, capitalised(reason));
}

} // namespace

std::optional<ChessMove> TypedMove::gesture() const
{
    if (form != TypedForm::Coordinate)
        return std::nullopt;
    return ChessMove{from, to, promotion};
}

TypedMove parseTypedMove(const QString& input)
{
    TypedMove t;
    t.text = input.trimmed();
    QString s = t.text;
    while (!s.isEmpty() && QStringLiteral("+#!?").contains(s.back()))
        s.chop(1);
    if (s.endsWith(QLatin1String("e.p.")))
        s = s.chopped(4).trimmed();

    if (s == QLatin1String("O-O") || s == QLatin1String("0-0") || s == QLatin1String("O-O-O") ||
        s == QLatin1String("0-0-0")) {
        t.form = TypedForm::Castling;
        t.castleLong = s.size() == 5;
        return t;
    }

    static const QRegularExpression coordinate(
        QStringLiteral("^([a-h][1-8])[-x]?([a-h][1-8])=?([QRBNqrbn])?$"));
    static const QRegularExpression piece(
        QStringLiteral("^([KQRBN])([a-h])?([1-8])?([-x])?([a-h][1-8])$"));
    static const QRegularExpression pawn(
        QStringLiteral("^([a-h])(?:(x)([a-h][1-8])|([1-8]))(?:=?([QRBN]))?$"));

    QRegularExpressionMatch m = coordinate.match(s);
    if (m.hasMatch()) {
        t.form = TypedForm::Coordinate;
        t.from = cellOf(m.captured(1));
        t.to = cellOf(m.captured(2));
        t.fromFile = t.from % 8;
        t.fromRank = 8 - t.from / 8;
        t.capture = s.contains(u'x');
        if (m.hasCaptured(3))
            t.promotion = kindOfLetter(m.captured(3).at(0));
        return t;
    }
    m = piece.match(s);
    if (m.hasMatch()) {
        t.form = TypedForm::Algebraic;
        t.piece = *kindOfLetter(m.captured(1).at(0));
        if (m.hasCaptured(2))
            t.fromFile = m.captured(2).at(0).unicode() - 'a';
        if (m.hasCaptured(3))
            t.fromRank = m.captured(3).at(0).unicode() - '0';
        if (t.fromFile >= 0 && t.fromRank >= 0)
            t.from = qint16((8 - t.fromRank) * 8 + t.fromFile);
        t.capture = m.captured(4) == QLatin1String("x");
        t.to = cellOf(m.captured(5));
        return t;
    }
    m = pawn.match(s);
    if (m.hasMatch()) {
        t.form = TypedForm::Algebraic;
        t.piece = PieceKind::Pawn;
        if (m.hasCaptured(2)) {
            t.capture = true;
            t.fromFile = m.captured(1).at(0).unicode() - 'a';
            t.to = cellOf(m.captured(3));
        } else {
            t.to = cellOf(m.captured(1) + m.captured(4));
        }
        if (m.hasCaptured(5))
            t.promotion = kindOfLetter(m.captured(5).at(0));
        return t;
    }
    return t;
}

TypedResolution resolveTypedMove(const ChessPosition& pos, const TypedMove& typed)
{
    switch (typed.form) {
    case TypedForm::Unreadable:
        if (typed.text.isEmpty())
            return refused(QStringLiteral("no move was typed"),
                           QStringLiteral("No move was typed"));
        return refused(QStringLiteral("it cannot be read as a move"),
                       QStringLiteral("\"%1\" cannot be read as a move").arg(typed.text));
    case TypedForm::Castling: {
        const qint16 king = pos.side == Side::White ? 60 : 4;
        return resolveGesture(pos, typed,
                              {king, qint16(typed.castleLong ? king - 2 : king + 2), std::nullopt});
    }
    case TypedForm::Coordinate:
        if (pos.squares[typed.from] == 0)
            return refused(QStringLiteral("there is no piece on ") + squareName(typed.from),
                           QStringLiteral("There is no piece on ") + squareName(typed.from));
        return resolveGesture(pos, typed, *typed.gesture());
    case TypedForm::Algebraic:
        return resolveAlgebraic(pos, typed);
    }
    return {};
}

} // namespace zugpost
