/*
 * Checks that the piece letters and their pieces convert both ways, upper case for White and lower
 * case for Black, and that other text yields no piece.
 */
#include "core/piece.h"
#include "scratch.h"

using namespace zugpost;

// The letters are where pieces meet the game file, the notation and the pictures.
TEST(PieceLetters, EveryLetterStandsForOnePieceAndBack)
{
    const QString letters = QStringLiteral("KQRBNPkqrbnp");
    for (const QChar letter : letters) {
        const std::optional<Piece> piece = pieceOfLetter(letter);
        ASSERT_TRUE(piece) << letter.toLatin1();
        EXPECT_EQ(pieceLetter(*piece), letter);
        EXPECT_EQ(piece->side, letter.isUpper() ? Side::White : Side::Black);
        EXPECT_EQ(kindLetter(piece->kind), letter.toUpper());
    }
    // The loop would still pass if two kinds were swapped in both directions, so these fixed
    // pieces pin the mapping itself.
    EXPECT_EQ(pieceOfLetter(u'k'), (Piece{Side::Black, PieceKind::King}));
    EXPECT_EQ(pieceOfLetter(u'N'), (Piece{Side::White, PieceKind::Knight}));
}

TEST(PieceLetters, AnyOtherTextNamesNoPiece)
{
    // The text must be exactly one letter: "pp" and " P" are refused, not cut or trimmed.
    for (const char* text : {"", "x", "pp", "False", "1", " P"})
        EXPECT_EQ(occupantOfText(QString::fromLatin1(text)), std::nullopt) << text;
    EXPECT_EQ(occupantText(std::nullopt), "");
    EXPECT_EQ(occupantText(Piece{Side::Black, PieceKind::Queen}), "q");
}
