#include "files/game_format.h"

#include "core/text_codec.h"

#include <QCoreApplication>
#include <algorithm>

namespace zugpost {

// The markers are data that every copy reads, whatever language it speaks.
const QString kGameFileStartMarker = QStringLiteral("zugpost file starts here:");
const QString kGameFileEndMarker = QStringLiteral("zugpost file ends here:");

namespace {

constexpr int kMaxHalfMoves = 2 * kMaxGameRows;
constexpr int kItemsPerRow = 12;
constexpr int kItemsPerDatesLine = 4;
// Items after the start marker that can ever be read: title, orientation, row count, the
// rows, the mail options, the lines after them (result, draw offer, time control, the dates of
// every half-move) and the end marker.
constexpr qsizetype kMaxItems = 3 + qsizetype(kItemsPerRow) * kMaxGameRows + 9 + 5 + 4 + 7 +
                                qsizetype(kItemsPerDatesLine) * kMaxHalfMoves + 1;

// The lines after the mail options begin with a word that names them; the reading rules of
// the format never look past the nine options, so older copies pass them by. These words, as
// the values below, are data: the same in every language.
const QString kResultWord = QStringLiteral("Result");
const QString kDrawOfferWord = QStringLiteral("DrawOffer");
const QString kTimeControlWord = QStringLiteral("TimeControl");
const QString kDatesWord = QStringLiteral("Dates");

// The words the file writes for a value, in the order of its enumerators.
const QStringList kSideWords{QStringLiteral("White"), QStringLiteral("Black")};
const QStringList kEndingWords{QStringLiteral("checkmate"),
                               QStringLiteral("stalemate"),
                               QStringLiteral("insufficient material"),
                               QStringLiteral("resignation"),
                               QStringLiteral("agreed draw"),
                               QStringLiteral("threefold repetition"),
                               QStringLiteral("fifty-move rule"),
                               QStringLiteral("time forfeit")};
const QStringList kTimeControlWords{QStringLiteral("none"), QStringLiteral("days per move"),
                                    QStringLiteral("moves in days")};
const QStringList kOfferWords{QStringLiteral("offered"), QStringLiteral("declined")};
// What the time control dialog offers.
constexpr int kMaxControlNumber = 999;

QString sideWord(Side side)
{
    return kSideWords[side == Side::White ? 0 : 1];
}

QString timeText(const QDateTime& time)
{
    return time.isValid() ? time.toUTC().toString(Qt::ISODate) : QString();
}

QString quoted(const QString& text)
{
    return u'"' + fileSafeText(text) + u'"';
}

// The promotion field of a half-move that is no promotion.
const QString kNoPromotion = QStringLiteral("False");

QString halfMoveLine(const HalfMove& h)
{
    return QStringList{QString::number(h.fromSquare),
                       QString::number(h.toSquare),
                       quoted(occupantText(h.piece)),
                       quoted(occupantText(h.captured)),
                       quoted(h.promotion ? occupantText(h.promotion) : kNoPromotion),
                       quoted(h.notation)}
        .join(u',');
}

QString mailOptionsLine(const MailOptionsValues& o)
{
    const auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    return QStringList{QString::number(storedNumber(o.mailMethod)),
                       quoted(o.mailTo),
                       quoted(o.mailFile),
                       flag(o.launchAfterSend),
                       quoted(o.launchApp),
                       flag(o.includeMoveList),
                       flag(o.includeBoard),
                       flag(o.includeData),
                       QString::number(storedNumber(o.notationStyle))}
        .join(u',');
}

// The lines after the mail options, for what the record holds beyond the moves.
QStringList extraLines(const GameRecord& record)
{
    QStringList lines;
    if (const std::optional<GameResult>& r = record.result)
        lines << QStringList{quoted(kResultWord), quoted(scoreText(scoreOf(*r))),
                             quoted(kEndingWords[int(r->ending)]), quoted(sideWord(r->by)),
                             QString::number(r->halfMoves)}
                     .join(u',');
    if (const std::optional<DrawOffer>& o = record.drawOffer)
        lines << QStringList{quoted(kDrawOfferWord), quoted(sideWord(o->by)),
                             QString::number(o->halfMoves),
                             quoted(kOfferWords[o->declined ? 1 : 0])}
                     .join(u',');
    const TimeControl& t = record.timeControl;
    if (t != TimeControl())
        lines << QStringList{quoted(kTimeControlWord),     quoted(kTimeControlWords[int(t.kind)]),
                             QString::number(t.moves),     QString::number(t.days),
                             QString::number(t.leaveDays), QString::number(t.setAtHalfMove),
                             quoted(sideWord(t.setBy))}
                     .join(u',');
    for (int n = 1; n <= record.halfMoveCount(); ++n) {
        const HalfMove& h = record.halfMove(n);
        if (h.madeAt.isValid() || h.arrivedAt.isValid())
            lines << QStringList{quoted(kDatesWord), QString::number(n), quoted(timeText(h.madeAt)),
                                 quoted(timeText(h.arrivedAt))}
                         .join(u',');
    }
    return lines;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

struct Item {
    QStringView text; // within the text read
    int line = 0;
};

// Splits a text into the items of the game file format. An item ends at a comma or a line end;
// blanks before it are skipped; a quoted item is the text up to the next double quote, and
// whatever follows it up to the comma or line end is skipped. A quote left open ends at the
// line end, so that a stray quote in a letter cannot swallow the game pasted below it. Lines
// holding nothing but blanks give no item, which tolerates line ends doubled in transit.
class ItemReader {
public:
    explicit ItemReader(const QString& text) : m_text(text) {}

    bool next(Item& item)
    {
        const qsizetype size = m_text.size();
        for (;;) {
            while (m_pos < size && isBlank(m_text[m_pos]))
                ++m_pos;
            if (m_pos >= size)
                return false;
            if (!m_lineStart || !isLineEnd(m_text[m_pos]))
                break;
            skipLineEnd();
        }
        item.line = m_line;
        qsizetype end = m_pos;
        if (m_text[m_pos] == u'"') {
            ++end;
            while (end < size && m_text[end] != u'"' && !isLineEnd(m_text[end]))
                ++end;
            item.text = QStringView(m_text).mid(m_pos + 1, end - m_pos - 1);
            while (end < size && m_text[end] != u',' && !isLineEnd(m_text[end]))
                ++end;
        } else {
            while (end < size && m_text[end] != u',' && !isLineEnd(m_text[end]))
                ++end;
            qsizetype last = end;
            while (last > m_pos && isBlank(m_text[last - 1]))
                --last;
            item.text = QStringView(m_text).mid(m_pos, last - m_pos);
        }
        m_pos = end;
        m_lineStart = false;
        if (m_pos < size) {
            if (m_text[m_pos] == u',')
                ++m_pos;
            else
                skipLineEnd();
        }
        return true;
    }

private:
    void skipLineEnd()
    {
        if (m_text[m_pos] == u'\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'\n')
            ++m_pos;
        ++m_pos;
        ++m_line;
        m_lineStart = true;
    }

    const QString& m_text;
    qsizetype m_pos = 0;
    int m_line = 1;
    bool m_lineStart = true;
};

// An item as a message may quote it: short, and without control characters from junk.
QString shown(QStringView text)
{
    QString s = text.left(24).toString();
    for (QChar& c : s)
        if (c.category() == QChar::Other_Control || c.isNonCharacter())
            c = u'?';
    return text.size() > s.size() ? s + QStringLiteral("...") : s;
}

// What an item is, as a problem names it: "the title", "the piece of Black's move 12". Put
// into words only for a problem, which keeps reading a long game quick.
struct Field {
    const char* name;
    int row = 0; // of a half-move; 0 for the other items
    int half = 0;

    QString text() const
    {
        const QString field = QCoreApplication::translate("Files", name);
        if (row == 0)
            return field;
        return (half == 0 ? QCoreApplication::translate("Files", "%1 of White's move %2")
                          : QCoreApplication::translate("Files", "%1 of Black's move %2"))
            .arg(field, QString::number(row));
    }
};

// Takes the items after the start marker one by one into game fields. A field is written only
// when its item is there and readable; every other case is noted as a problem.
class FieldReader {
public:
    // `line`: the items are one line of the file, which names the fields it lacks.
    FieldReader(QVector<Item> items, QStringList& problems, const char* line = nullptr)
        : m_items(std::move(items)), m_problems(problems), m_lineName(line)
    {}

    qsizetype remaining() const { return m_items.size() - m_next; }
    int line() const { return m_next < m_items.size() ? m_items[m_next].line : lastLine(); }

    // A text of at most `maxLength` characters, when one is given.
    bool text(QString& target, const Field& what, int maxLength = -1)
    {
        const Item* item = takeShort(what, maxLength);
        if (!item)
            return false;
        // Read as Save would write it, so that a stranger's control characters go no further
        // and a game saved again opens as the same game.
        target = fileSafeText(item->text.toString());
        return true;
    }

    // A piece by its letter, in a text of at most `maxLength` characters. Any other text, such
    // as "False" for no promotion, names no piece.
    bool piece(Occupant& target, const Field& what, int maxLength)
    {
        const Item* item = takeShort(what, maxLength);
        if (!item)
            return false;
        // As the text Save would write reads: only a double quote taken out can leave a letter.
        target = item->text.contains(u'"') ? occupantOfText(fileSafeText(item->text.toString()))
                                           : occupantOfText(item->text);
        return true;
    }

    // A number in low..high; `spare` also allows the spare square.
    bool number(int& target, const Field& what, int low, int high, bool spare = false)
    {
        const Item* item = take(what);
        if (!item)
            return false;
        bool ok = false;
        const int value = integerOf(item->text, &ok);
        if (ok && ((value >= low && value <= high) || (spare && value == kSpare))) {
            target = value;
            return true;
        }
        // One arg() call: text from the file must not be scanned for further placeholders.
        const QString line = QString::number(item->line);
        const QString from = QString::number(low);
        const QString to = QString::number(high);
        m_problems << (spare ? QCoreApplication::translate(
                                   "Files", "Line %1: %2 reads \"%3\", not a number from "
                                            "%4 to %5 or %6")
                                   .arg(line, what.text(), shown(item->text), from, to,
                                        QString::number(kSpare))
                             : QCoreApplication::translate(
                                   "Files", "Line %1: %2 reads \"%3\", not a number from "
                                            "%4 to %5")
                                   .arg(line, what.text(), shown(item->text), from, to));
        return false;
    }

    // A choice by its stored number.
    template <typename Choice> bool choice(Choice& target, const Field& what)
    {
        int number = 0;
        if (!this->number(number, what, 0, highestStoredNumber<Choice>()))
            return false;
        target = *choiceOfNumber<Choice>(number);
        return true;
    }

    // A box that is ticked (1) or not (0).
    bool flag(bool& target, const Field& what)
    {
        int number = 0;
        if (!this->number(number, what, 0, 1))
            return false;
        target = number == 1;
        return true;
    }

    // One of `words`, by its index.
    bool word(int& target, const Field& what, const QStringList& words)
    {
        const Item* item = take(what);
        if (!item)
            return false;
        const qsizetype index = words.indexOf(item->text.toString());
        if (index >= 0) {
            target = int(index);
            return true;
        }
        m_problems << QCoreApplication::translate("Files", "Line %1: %2 reads \"%3\", not %4")
                          .arg(QString::number(item->line), what.text(), shown(item->text),
                               words.join(QStringLiteral(" or ")));
        return false;
    }

    template <typename Choice>
    bool word(Choice& target, const Field& what, const QStringList& words)
    {
        int index = 0;
        if (!word(index, what, words))
            return false;
        target = Choice(index);
        return true;
    }

    // A time in UTC (ISO 8601 with its zone), or empty text for none.
    bool time(QDateTime& target, const Field& what)
    {
        const Item* item = take(what);
        if (!item)
            return false;
        if (item->text.isEmpty()) {
            target = QDateTime();
            return true;
        }
        const QDateTime read = QDateTime::fromString(item->text.toString(), Qt::ISODate);
        // Without its zone a time would mean another moment on every computer.
        if (read.isValid() && read.timeSpec() != Qt::LocalTime &&
            read.toUTC().date().year() >= 1970 && read.toUTC().date().year() <= 9999) {
            target = recordedTime(read);
            return true;
        }
        m_problems << QCoreApplication::translate(
                          "Files", "Line %1: %2 reads \"%3\", not a date and time in UTC")
                          .arg(QString::number(item->line), what.text(), shown(item->text));
        return false;
    }

    // The items of the next line, after those left on the line of the last item taken.
    bool takeLine(QVector<Item>& line)
    {
        if (m_next > 0)
            while (m_next < m_items.size() && m_items[m_next].line == m_items[m_next - 1].line)
                ++m_next;
        line.clear();
        while (m_next < m_items.size() && (line.isEmpty() || m_items[m_next].line == line[0].line))
            line << m_items[m_next++];
        return !line.isEmpty();
    }

private:
    int lastLine() const { return m_items.isEmpty() ? 1 : m_items.constLast().line; }

    // The next item, when it is no longer than `maxLength` (when one is given).
    const Item* takeShort(const Field& what, int maxLength)
    {
        const Item* item = take(what);
        if (!item || maxLength < 0 || item->text.size() <= maxLength)
            return item;
        m_problems << QCoreApplication::translate("Files",
                                                  "Line %1: %2 is %3 characters long, longer "
                                                  "than any move's notation")
                          .arg(QString::number(item->line), what.text(),
                               QString::number(item->text.size()));
        return nullptr;
    }

    // The number a text writes, as QStringView::toInt reads it; the digits that a game file
    // writes are read here without its conversions.
    static int integerOf(QStringView text, bool* ok)
    {
        const bool negative = text.startsWith(u'-');
        const QStringView digits = negative ? text.mid(1) : text;
        if (digits.isEmpty() || digits.size() > 9 ||
            !std::all_of(digits.begin(), digits.end(),
                         [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return text.toInt(ok);
        int value = 0;
        for (const QChar c : digits)
            value = 10 * value + (c.unicode() - u'0');
        *ok = true;
        return negative ? -value : value;
    }

    const Item* take(const Field& what)
    {
        if (m_next < m_items.size())
            return &m_items[m_next++];
        if (!m_endNoted && m_lineName)
            m_problems << QCoreApplication::translate("Files",
                                                      "Line %1: the %2 line ends before %3")
                              .arg(QString::number(lastLine()), QLatin1String(m_lineName),
                                   what.text());
        else if (!m_endNoted)
            m_problems << QCoreApplication::translate("Files",
                                                      "The file ends after line %1, before %2")
                              .arg(QString::number(lastLine()), what.text());
        m_endNoted = true;
        return nullptr;
    }

    QVector<Item> m_items;
    qsizetype m_next = 0;
    bool m_endNoted = false;
    QStringList& m_problems;
    const char* m_lineName;
};

// Reads one half-move; true when all six items were there and readable. Its texts are never
// longer than a notation: a received file could otherwise hand the move list, the replay and
// every later message megabytes, or a shell command.
bool readHalfMove(FieldReader& r, HalfMove& h, int row, int half)
{
    bool ok = r.number(h.fromSquare, {QT_TRANSLATE_NOOP("Files", "the source square"), row, half},
                       -1, 63);
    ok = r.number(h.toSquare, {QT_TRANSLATE_NOOP("Files", "the target square"), row, half}, 0, 63,
                  true) &&
         ok;
    ok = r.piece(h.piece, {QT_TRANSLATE_NOOP("Files", "the piece"), row, half},
                 kMaxNotationLength) &&
         ok;
    ok = r.piece(h.captured, {QT_TRANSLATE_NOOP("Files", "the captured piece"), row, half},
                 kMaxNotationLength) &&
         ok;
    ok = r.piece(h.promotion, {QT_TRANSLATE_NOOP("Files", "the promotion"), row, half},
                 kMaxNotationLength) &&
         ok;
    ok = r.text(h.notation, {QT_TRANSLATE_NOOP("Files", "the notation"), row, half},
                kMaxNotationLength) &&
         ok;
    return ok;
}

// Reads rows 1..n into `moves` and cuts the record before the first half-move that cannot be
// replayed, so that the position and the record always agree.
void readMoves(FieldReader& r, QVector<MoveRow>& moves, int n, QStringList& problems)
{
    moves = QVector<MoveRow>(n + 1);
    int kept = n;
    for (int i = 1; i <= n; ++i) {
        for (int half = 0; half < 2; ++half) {
            const int line = r.line();
            HalfMove& h = moves[i].half[half];
            const bool whole = readHalfMove(r, h, i, half);
            if (i > kept)
                continue;
            if (half == 0 && whole && h.fromSquare == -1) {
                problems << QCoreApplication::translate("Files",
                                                        "Line %1: White's move %2 is missing")
                                .arg(line)
                                .arg(i);
                kept = i - 1;
            } else if (half == 0 && !whole) {
                kept = i - 1;
            } else if (half == 1 && !whole) {
                h.fromSquare = -1;
                h.notation.clear();
                kept = i;
            } else if (half == 1 && h.fromSquare == -1 && i < n) {
                problems << QCoreApplication::translate(
                                "Files", "Line %1: Black's move %2 is missing, yet the "
                                         "game goes on")
                                .arg(line)
                                .arg(i);
                kept = i;
            }
        }
    }
    moves.resize(kept + 1);
}

// One line after the mail options, its word already read, into `record`. A field is set only
// from a line read whole.
void readResult(FieldReader& r, GameRecord& record, int halfMoves, int line, QStringList& problems)
{
    GameResult result;
    QString score;
    bool ok = r.text(score, {"the score"});
    ok = r.word(result.ending, {"how the game ended"}, kEndingWords) && ok;
    ok = r.word(result.by, {"the side that ended it"}, kSideWords) && ok;
    ok = r.number(result.halfMoves, {"the half-moves of the result"}, 0, halfMoves) && ok;
    if (ok && score != scoreText(scoreOf(result))) {
        problems << QCoreApplication::translate(
                        "Files", "Line %1: the result reads \"%2\", yet that ending gives %3")
                        .arg(QString::number(line), shown(score), scoreText(scoreOf(result)));
        ok = false;
    }
    if (ok)
        record.result = result;
}

void readDrawOffer(FieldReader& r, GameRecord& record, int halfMoves)
{
    DrawOffer offer;
    int state = 0;
    bool ok = r.word(offer.by, {"the side that offered a draw"}, kSideWords);
    ok = r.number(offer.halfMoves, {"the half-moves of the draw offer"}, 0, halfMoves) && ok;
    ok = r.word(state, {"the state of the draw offer"}, kOfferWords) && ok;
    offer.declined = state == 1;
    if (ok)
        record.drawOffer = offer;
}

void readTimeControl(FieldReader& r, GameRecord& record, int halfMoves)
{
    TimeControl t;
    bool ok = r.word(t.kind, {"the kind of time control"}, kTimeControlWords);
    ok = r.number(t.moves, {"the moves of the time control"}, 1, kMaxControlNumber) && ok;
    ok = r.number(t.days, {"the days of the time control"}, 1, kMaxControlNumber) && ok;
    ok = r.number(t.leaveDays, {"the leave days"}, 0, kMaxControlNumber) && ok;
    ok = r.number(t.setAtHalfMove, {"the half-moves of the time control"}, 0, halfMoves) && ok;
    ok = r.word(t.setBy, {"the side that set the time control"}, kSideWords) && ok;
    if (ok)
        record.timeControl = t;
}

void readDates(FieldReader& r, GameRecord& record, int halfMoves)
{
    int n = 0;
    QDateTime made, arrived;
    bool ok = r.number(n, {"the half-move of the dates"}, 1, halfMoves);
    ok = r.time(made, {"the time a move was made"}) && ok;
    ok = r.time(arrived, {"the time a move arrived"}) && ok;
    if (ok) {
        record.halfMove(n).madeAt = made;
        record.halfMove(n).arrivedAt = arrived;
    }
}

// Reads the lines after the mail options, up to the end marker: what the record holds beyond
// the moves. A line without one of them means the game has none. A line that a later copy may
// write and this one does not know is passed by; one of these that cannot be read is a problem.
void readExtraLines(FieldReader& r, GameRecord& record, QStringList& problems)
{
    record.result.reset();
    record.drawOffer.reset();
    record.timeControl = TimeControl();
    const int halfMoves = record.halfMoveCount();
    QVector<Item> line;
    while (r.takeLine(line)) {
        const QString word = line[0].text.toString();
        if (word == kGameFileEndMarker)
            break;
        const char* name = word == kResultWord        ? "result"
                           : word == kDrawOfferWord   ? "draw offer"
                           : word == kTimeControlWord ? "time control"
                           : word == kDatesWord       ? "dates"
                                                      : nullptr;
        if (!name)
            continue;
        FieldReader items(line, problems, name);
        QString leading;
        items.text(leading, {"the line's word"});
        if (word == kResultWord)
            readResult(items, record, halfMoves, line[0].line, problems);
        else if (word == kDrawOfferWord)
            readDrawOffer(items, record, halfMoves);
        else if (word == kTimeControlWord)
            readTimeControl(items, record, halfMoves);
        else
            readDates(items, record, halfMoves);
    }
}

} // namespace

bool startsAsGameFile(QByteArrayView bytes)
{
    return bytes.startsWith((u'"' + kGameFileStartMarker + u'"').toUtf8());
}

QString fileSafeText(const QString& text)
{
    // Nearly every text is safe already: then it is passed on without a copy.
    const auto unsafe = [](QChar c) {
        const char16_t u = c.unicode();
        return u == u'"' || u < 0x20 || (u >= 0x7f && u <= 0x9f);
    };
    if (std::none_of(text.begin(), text.end(), unsafe))
        return text;
    QString safe = text;
    safe.remove(u'"');
    for (QChar& c : safe)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    return safe;
}

QByteArray gameFileText(const GameRecord& record)
{
    const int rows = record.upperBound();
    // The orientation: 1 when the board is shown from Black's side.
    const QString orientation =
        record.sidePlayed == Side::Black ? QStringLiteral("1") : QStringLiteral("0");
    QStringList lines;
    lines << quoted(kGameFileStartMarker) << quoted(record.title) << orientation
          << QString::number(rows);
    for (int i = 1; i <= rows; ++i)
        lines << halfMoveLine(record.moves[i].half[0]) << halfMoveLine(record.moves[i].half[1]);
    lines << mailOptionsLine(record.mailOptions) << extraLines(record)
          << quoted(kGameFileEndMarker);
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

GameFileReading readGameFile(const QByteArray& bytes, GameRecord& record)
{
    GameFileReading reading;
    const QString text = decodeEightBitText(bytes);
    ItemReader items(text);
    Item item;
    bool marker = false;
    while (!marker && items.next(item))
        marker = item.text == kGameFileStartMarker;
    QVector<Item> block;
    while (marker && block.size() < kMaxItems && items.next(item))
        block.append(item);
    if (block.isEmpty())
        return reading;
    reading.valid = true;

    QStringList& problems = reading.problems;
    FieldReader r(std::move(block), problems);
    r.text(record.title, {QT_TRANSLATE_NOOP("Files", "the title")});
    int orientation = 0;
    if (r.number(orientation, {QT_TRANSLATE_NOOP("Files", "the board orientation")}, 0, 1))
        record.sidePlayed = orientation == 1 ? Side::Black : Side::White;

    int n = 0;
    const int countLine = r.line();
    if (!r.number(n, {QT_TRANSLATE_NOOP("Files", "the number of moves")}, 0, kMaxGameRows)) {
        // Without a row count the items after it have no known place.
        const GameRecord empty;
        record.moves = empty.moves;
        record.mailOptions = empty.mailOptions;
        record.result = empty.result;
        record.drawOffer = empty.drawOffer;
        record.timeControl = empty.timeControl;
        return reading;
    }
    // Every row takes twelve items: a count the file cannot hold is not believed.
    const int held = int((r.remaining() + kItemsPerRow - 1) / kItemsPerRow);
    if (n > held) {
        problems << QCoreApplication::translate("Files",
                                                "Line %1: the file announces %2 moves but holds at "
                                                "most %3")
                        .arg(countLine)
                        .arg(n)
                        .arg(held);
        n = held;
    }
    readMoves(r, record.moves, n, problems);

    // All nine options or none: a half-read line would mix this file's program or mail file
    // with another game's choice to use it.
    MailOptionsValues o;
    // A method a copy does not know (such as the desktop's mail program, 3, for one that knows
    // only 0 to 2) sends nothing by it.
    bool all = r.choice(o.mailMethod, {QT_TRANSLATE_NOOP("Files", "the mail method")});
    all = r.text(o.mailTo, {QT_TRANSLATE_NOOP("Files", "the recipient")}) && all;
    all = r.text(o.mailFile, {QT_TRANSLATE_NOOP("Files", "the mail file")}) && all;
    all = r.flag(o.launchAfterSend, {QT_TRANSLATE_NOOP("Files", "the launch choice")}) && all;
    all = r.text(o.launchApp, {QT_TRANSLATE_NOOP("Files", "the program to launch")}) && all;
    all = r.flag(o.includeMoveList, {QT_TRANSLATE_NOOP("Files", "the move list choice")}) && all;
    all = r.flag(o.includeBoard, {QT_TRANSLATE_NOOP("Files", "the board choice")}) && all;
    all = r.flag(o.includeData, {QT_TRANSLATE_NOOP("Files", "the game data choice")}) && all;
    all = r.choice(o.notationStyle, {QT_TRANSLATE_NOOP("Files", "the notation style")}) && all;
    record.mailOptions = all ? o : MailOptionsValues();
    reading.mailOptionsRead = all;
    readExtraLines(r, record, problems);
    return reading;
}

} // namespace zugpost
