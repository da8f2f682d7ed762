#include "core/piece.h"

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

QString kindName(PieceKind kind)
{
    switch (kind) {
    case PieceKind::King:
        return QStringLiteral("king");
    case PieceKind::Queen:
        return QStringLiteral("queen");
    case PieceKind::Rook:
        return QStringLiteral("rook");
    case PieceKind::Bishop:
        return QStringLiteral("bishop");
    case PieceKind::Knight:
        return QStringLiteral("knight");
    case PieceKind::Pawn:
        return QStringLiteral("pawn");
    }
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
    return Piece{letter.isUpper() ? Side::White : Side::Black, *kind};
}

QString occupantText(const Occupant& occupant)
{
    return occupant ? QString(pieceLetter(*occupant)) : QString();
}

Occupant occupantOfText(QStringView text)
{
    return text.size() == 1 ? pieceOfLetter(text.front()) : std::nullopt;
}

} // namespace zugpost
