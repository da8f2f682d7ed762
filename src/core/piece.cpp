/*
 * Converts pieces to and from single letters, and to translated names. The kind decides which
 * letter and the side decides its case, so pieceLetter and pieceOfLetter build on kindLetter and
 * kindOfLetter. The occupant functions add the empty cell on top, as empty text.
 */
#include "core/piece.h"

#include <QCoreApplication>

namespace zugpost {

QChar kindLetter(PieceKind kind)
{
    switch (kind) {
    case PieceKind::King:
        return u'K';
    case PieceKind::Queen:
        return u'Q';
    case PieceKind::Rook:
        return u'R';
    case PieceKind::Bishop:
        return u'B';
    case PieceKind::Knight:
        return u'N';
    case PieceKind::Pawn:
        return u'P';
    }
    return QChar();
}

std::optional<PieceKind> kindOfLetter(QChar letter)
{
    // Folding the case here loses the side, so pieceOfLetter reads it from the letter it was
    // given.
    switch (letter.toUpper().unicode()) {
    case u'K':
        return PieceKind::King;
    case u'Q':
        return PieceKind::Queen;
    case u'R':
        return PieceKind::Rook;
    case u'B':
        return PieceKind::Bishop;
    case u'N':
        return PieceKind::Knight;
    case u'P':
        return PieceKind::Pawn;
    default:
        return std::nullopt;
    }
}

QString pieceName(Piece piece)
{
    // Whole names: the colour's ending follows the piece in other languages.
    static const char* const names[2][6] = {
        {QT_TRANSLATE_NOOP("Core", "white king"), QT_TRANSLATE_NOOP("Core", "white queen"),
         QT_TRANSLATE_NOOP("Core", "white rook"), QT_TRANSLATE_NOOP("Core", "white bishop"),
         QT_TRANSLATE_NOOP("Core", "white knight"), QT_TRANSLATE_NOOP("Core", "white pawn")},
        {QT_TRANSLATE_NOOP("Core", "black king"), QT_TRANSLATE_NOOP("Core", "black queen"),
         QT_TRANSLATE_NOOP("Core", "black rook"), QT_TRANSLATE_NOOP("Core", "black bishop"),
         QT_TRANSLATE_NOOP("Core", "black knight"), QT_TRANSLATE_NOOP("Core", "black pawn")}};
    // Must list the kinds in the same order as the columns of `names`, because the index found
    // here picks the name. A black knight has side 1 and is found at i = 4, giving "black knight".
    static const PieceKind order[6] = {PieceKind::King,   PieceKind::Queen,  PieceKind::Rook,
                                       PieceKind::Bishop, PieceKind::Knight, PieceKind::Pawn};
    const int side = piece.side == Side::White ? 0 : 1;
    for (int i = 0; i < 6; ++i)
        if (order[i] == piece.kind)
            return QCoreApplication::translate("Core", names[side][i]);
    // No entry matched, so the kind is none of the six enumerators.
    return QString();
}

QChar pieceLetter(Piece piece)
{
    const QChar letter = kindLetter(piece.kind);
    return piece.side == Side::White ? letter : letter.toLower();
}

std::optional<Piece> pieceOfLetter(QChar letter)
{
    const std::optional<PieceKind> kind = kindOfLetter(letter);
    if (!kind || !letter.isLetter())
        return std::nullopt;
    // 'n' gives a black knight, 'N' a white one.
    return Piece{letter.isUpper() ? Side::White : Side::Black, *kind};
}

QString occupantText(const Occupant& occupant)
{
    return occupant ? QString(pieceLetter(*occupant)) : QString();
}

Occupant occupantOfText(QStringView text)
{
    // The size is tested first because front() needs a non-empty view. Longer text such as "Kq"
    // names nothing, even though it starts with a piece letter.
    return text.size() == 1 ? pieceOfLetter(text.front()) : std::nullopt;
}

} // namespace zugpost
