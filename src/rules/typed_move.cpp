/*
 * Turns typed text into a move in two stages. `parseTypedMove` reads the text alone and sorts it
 * into castling, coordinate or algebraic form. `resolveTypedMove` then matches that with a
 * position: castling and coordinates name both cells and go to `resolveGesture`, while algebraic
 * text goes to `resolveAlgebraic`, which searches for the piece meant. Legality is left to
 * `judgeMove`; the result is a legal move, a list of candidates, or a refusal with a short reason
 * and a full message.
 */
#include "rules/typed_move.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace zugpost {

namespace {

// Cells count from a8 along each rank: "e4" gives (8 - 4) * 8 + 4 = 36. The text must already have
// the form of a square, which the patterns below ensure.
qint16 cellOf(const QString& square)
{
    return qint16((8 - (square[1].unicode() - '0')) * 8 + (square[0].unicode() - 'a'));
}

// "the knights on b1 and f3 ..."
QString piecesName(PieceKind kind)
{
    switch (kind) {
    case PieceKind::King:
        return QCoreApplication::translate("Rules", "kings");
    case PieceKind::Queen:
        return QCoreApplication::translate("Rules", "queens");
    case PieceKind::Rook:
        return QCoreApplication::translate("Rules", "rooks");
    case PieceKind::Bishop:
        return QCoreApplication::translate("Rules", "bishops");
    case PieceKind::Knight:
        return QCoreApplication::translate("Rules", "knights");
    case PieceKind::Pawn:
        // Leaves the switch so that the final return serves pawns and each path returns a text.
        break;
    }
    return QCoreApplication::translate("Rules", "pawns");
}

// "no knight can move to e5": the word for none agrees with the piece in other languages.
QString noPiece(PieceKind kind)
{
    switch (kind) {
    case PieceKind::King:
        return QCoreApplication::translate("Rules", "no king");
    case PieceKind::Queen:
        return QCoreApplication::translate("Rules", "no queen");
    case PieceKind::Rook:
        return QCoreApplication::translate("Rules", "no rook");
    case PieceKind::Bishop:
        return QCoreApplication::translate("Rules", "no bishop");
    case PieceKind::Knight:
        return QCoreApplication::translate("Rules", "no knight");
    case PieceKind::Pawn:
        break;
    }
    return QCoreApplication::translate("Rules", "no pawn");
}

QString capitalised(QString text)
{
    // An empty text has no first character to replace.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// The outcome is left at its default; just the two texts are filled in.
TypedResolution refused(const QString& reason, const QString& message)
{
    TypedResolution r;
    r.reason = reason;
    r.message = message;
    return r;
}

TypedResolution notAllowed(const TypedMove& typed, const QString& reason)
{
    // Both values go into one `arg` call, so a "%2" within the typed text is not taken for a place
    // marker.
    return refused(reason, QCoreApplication::translate("Rules", "%1 is not allowed in chess: %2")
                               .arg(typed.text, reason));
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
    // Row 0 of the cell numbers is rank 8 and row 7 is rank 1. Letters other than the two pawns
    // give false.
    return (p == 'P' && to / 8 == 0) || (p == 'p' && to / 8 == 7);
}

TypedResolution needsPromotion(const TypedMove& typed, int from, int to)
{
    TypedResolution r;
    r.outcome = TypedOutcome::Ambiguous;
    // One candidate for each possible piece, with the queen first.
    for (PieceKind p : {PieceKind::Queen, PieceKind::Rook, PieceKind::Bishop, PieceKind::Knight})
        r.candidates.push_back({qint16(from), qint16(to), p});
    r.reason =
        QCoreApplication::translate("Rules", "it needs the piece the pawn becomes (Q, R, B or N)");
    r.message =
        QCoreApplication::translate("Rules", "%1 needs the piece the pawn becomes (Q, R, B or N)")
            .arg(typed.text);
    return r;
}

// A promotion typed without a piece is judged as a queen, because the choice does not affect
// whether the pawn may go there. If it may, the answer is the four candidates instead of a move.
TypedResolution resolveGesture(const ChessPosition& pos, const TypedMove& typed, ChessMove m)
{
    // The range test comes first because `reachesLastRank` indexes the squares with `from`.
    if (m.from >= 0 && m.from < 64 && reachesLastRank(pos, m.from, m.to) && !m.promotion) {
        m.promotion = PieceKind::Queen;
        const ChessJudgement j = judgeMove(pos, m);
        return j.legal ? needsPromotion(typed, m.from, m.to) : notAllowed(typed, j.reason);
    }
    const ChessJudgement j = judgeMove(pos, m);
    return j.legal ? legal(m) : notAllowed(typed, j.reason);
}

// "no knight on the d-file can move to e5", or without the origin when none was typed.
QString noneMoves(const TypedMove& typed, bool withOrigin)
{
    const QString none = noPiece(typed.piece);
    const QString to = squareName(typed.to);
    // The most exact origin is tried first: when file and rank were both typed, `from` is set as
    // well.
    if (withOrigin && typed.from >= 0)
        return QCoreApplication::translate("Rules", "%1 on %2 can move to %3")
            .arg(none, squareName(typed.from), to);
    if (withOrigin && typed.fromFile >= 0)
        return QCoreApplication::translate("Rules", "%1 on the %2-file can move to %3")
            .arg(none, QString(QLatin1Char(char('a' + typed.fromFile))), to);
    if (withOrigin && typed.fromRank >= 0)
        return QCoreApplication::translate("Rules", "%1 on rank %2 can move to %3")
            .arg(none, QString::number(typed.fromRank), to);
    return QCoreApplication::translate("Rules", "%1 can move to %2").arg(none, to);
}

// Tries each piece of the typed kind and side against the target and keeps the legal ones that
// match the typed origin. One fit is the move, several are ambiguous, and with none the most
// specific reason found is reported. The flags gathered in the loop serve to word that answer.
TypedResolution resolveAlgebraic(const ChessPosition& pos, const TypedMove& typed)
{
    const char mine = char(pieceLetter({pos.side, typed.piece}).toLatin1());
    const bool pawn = typed.piece == PieceKind::Pawn;
    // A pawn's file is always known: the target's for a step, the written one for a capture.
    const int file = pawn && typed.fromFile < 0 ? typed.to % 8 : typed.fromFile;

    const char target = pos.squares[typed.to];
    // Black's letters are lower case and sort from 'a' upwards, so the comparison tells whether
    // the target holds the mover's own piece. Checked ahead of the search to give a clearer
    // reason.
    if (target != 0 && (target >= 'a') == (pos.side == Side::Black))
        return refused(QCoreApplication::translate("Rules", "there is a piece of your own on %1")
                           .arg(squareName(typed.to)),
                       QCoreApplication::translate("Rules", "There is a piece of your own on %1")
                           .arg(squareName(typed.to)));

    QVector<ChessMove> fits;
    QString firstRefusal;
    bool pieceOfKindReaches = false;
    bool promotionMissing = false;
    for (int c = 0; c < 64; ++c) {
        if (pos.squares[c] != mine)
            continue;
        ChessMove m{qint16(c), typed.to, typed.promotion};
        const bool promotes = pawn && reachesLastRank(pos, c, typed.to);
        // The judge gets a queen when no piece was typed; `promotionMissing` remembers that the
        // choice is still open.
        if (promotes && !m.promotion)
            m.promotion = PieceKind::Queen;
        const ChessJudgement j = judgeMove(pos, m);
        // This kind of refusal is recognised by its translated text, so the wording here must stay
        // equal to the reason `judgeMove` gives.
        const bool geometric =
            j.legal ||
            j.reason != QCoreApplication::translate("Rules", "the piece cannot move that way");
        // An origin part that was not typed is negative and matches everything. Cell 52 has file 4
        // and rank 8 - 6 = 2.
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
            // Keeps the reason of the first matching piece in cell order; later ones are ignored.
            firstRefusal = j.reason;
        }
    }

    // Must precede the plain single fit, which would otherwise return the provisional queen.
    if (fits.size() == 1 && promotionMissing)
        return needsPromotion(typed, fits[0].from, fits[0].to);
    if (fits.size() == 1)
        return legal(fits[0]);
    if (fits.size() > 1) {
        QStringList squares;
        for (const ChessMove& m : fits)
            squares << squareName(m.from);
        // The search runs from a8 downwards, so knights on f3 and b1 are found in that order but
        // named as "b1 and f3". The candidates keep the search order.
        std::sort(squares.begin(), squares.end());
        // At least two squares are present, so the joined list is not empty after this.
        const QString last = squares.takeLast();
        TypedResolution r;
        r.outcome = TypedOutcome::Ambiguous;
        r.candidates = fits;
        r.reason =
            (fits.size() == 2
                 ? QCoreApplication::translate("Rules", "the %1 on %2 and %3 can both go there")
                 : QCoreApplication::translate("Rules", "the %1 on %2 and %3 can all go there"))
                .arg(piecesName(typed.piece), squares.join(QStringLiteral(", ")), last);
        r.message =
            QCoreApplication::translate("Rules", "%1 is ambiguous: %2").arg(typed.text, r.reason);
        return r;
    }
    // A matching piece has the right movement but was refused for something else; that reason says
    // more than "no piece can move".
    if (!firstRefusal.isEmpty())
        return notAllowed(typed, firstRefusal);
    // The origin is named when a piece elsewhere could make the move, since "no knight can move to
    // e5" would then be untrue. A pawn step has no typed origin to name.
    const QString reason = noneMoves(typed, pieceOfKindReaches && (!pawn || typed.capture));
    return refused(reason, capitalised(reason));
}

} // namespace

std::optional<ChessMove> TypedMove::gesture() const
{
    // The other forms do not come with both cells filled in from the text.
    if (form != TypedForm::Coordinate)
        return std::nullopt;
    return ChessMove{from, to, promotion};
}

// Strips trailing marks, then tries castling and the three patterns in turn; the first match fills
// the fields and returns. Case matters: "Bc4" is a bishop move, "bxc4" a pawn capture. Unmatched
// text returns with `form` at its default. No position is consulted, so a readable move may still
// be impossible.
TypedMove parseTypedMove(const QString& input)
{
    TypedMove t;
    t.text = input.trimmed();
    QString s = t.text;
    // "Nf3+!?" becomes "Nf3". The full trimmed input stays in `text` for the messages.
    while (!s.isEmpty() && QStringLiteral("+#!?").contains(s.back()))
        s.chop(1);
    // Comes after the marks are gone, so "exd6 e.p.+" is also reduced to "exd6".
    if (s.endsWith(QLatin1String("e.p.")))
        s = s.chopped(4).trimmed();

    if (s == QLatin1String("O-O") || s == QLatin1String("0-0") || s == QLatin1String("O-O-O") ||
        s == QLatin1String("0-0-0")) {
        t.form = TypedForm::Castling;
        // The long form has five characters, the short one three.
        t.castleLong = s.size() == 5;
        return t;
    }

    static const QRegularExpression coordinate(
        QStringLiteral("^([a-h][1-8])[-x]?([a-h][1-8])=?([QRBNqrbn])?$"));
    // For "Nd7" the optional file and rank first take "d7" but give it back, as the target needs
    // it. In "N1d2" the rank keeps its 1.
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
        // The pattern admits an "x" just between the two squares, so searching the whole text is
        // enough.
        t.capture = s.contains(u'x');
        if (m.hasCaptured(3))
            t.promotion = kindOfLetter(m.captured(3).at(0));
        return t;
    }
    m = piece.match(s);
    if (m.hasMatch()) {
        t.form = TypedForm::Algebraic;
        // The pattern admits only piece letters here, so a kind is expected and the optional is
        // dereferenced unchecked.
        t.piece = *kindOfLetter(m.captured(1).at(0));
        if (m.hasCaptured(2))
            t.fromFile = m.captured(2).at(0).unicode() - 'a';
        if (m.hasCaptured(3))
            t.fromRank = m.captured(3).at(0).unicode() - '0';
        // File and rank together fix the source: "Nb1d2" gives (8 - 1) * 8 + 1 = 57.
        if (t.fromFile >= 0 && t.fromRank >= 0)
            t.from = qint16((8 - t.fromRank) * 8 + t.fromFile);
        // A dash is accepted as a separator but is no capture.
        t.capture = m.captured(4) == QLatin1String("x");
        t.to = cellOf(m.captured(5));
        return t;
    }
    m = pawn.match(s);
    if (m.hasMatch()) {
        t.form = TypedForm::Algebraic;
        t.piece = PieceKind::Pawn;
        // In "exd6" the first letter is the source file and the target is the third group. In "e4"
        // the same letter belongs to the target and is joined with the digit from the fourth
        // group.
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
            return refused(QCoreApplication::translate("Rules", "no move was typed"),
                           QCoreApplication::translate("Rules", "No move was typed"));
        return refused(QCoreApplication::translate("Rules", "it cannot be read as a move"),
                       QCoreApplication::translate("Rules", "\"%1\" cannot be read as a move")
                           .arg(typed.text));
    case TypedForm::Castling: {
        // The king's home cell, e1 or e8. Two cells to the right is short castling, 60 to 62, and
        // two to the left is long, 60 to 58; `judgeMove` decides whether it is possible.
        const qint16 king = pos.side == Side::White ? 60 : 4;
        return resolveGesture(pos, typed,
                              {king, qint16(typed.castleLong ? king - 2 : king + 2), std::nullopt});
    }
    case TypedForm::Coordinate:
        // Tested before the judge is asked so that an empty source gets its own message.
        if (pos.squares[typed.from] == 0)
            return refused(QCoreApplication::translate("Rules", "there is no piece on %1")
                               .arg(squareName(typed.from)),
                           QCoreApplication::translate("Rules", "There is no piece on %1")
                               .arg(squareName(typed.from)));
        // `gesture` has a value for the coordinate form, so the dereference holds in this case.
        return resolveGesture(pos, typed, *typed.gesture());
    case TypedForm::Algebraic:
        return resolveAlgebraic(pos, typed);
    }
    return {};
}

} // namespace zugpost
