#include "files/received_text.h"

#include "core/mail_address.h"
#include "core/text_codec.h"
#include "files/game_format.h"
#include "files/mail_reader.h"
#include "files/text_lines.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QHash>
#include <QIODevice>
#include <QList>
#include <algorithm>
#include <optional>

namespace zugpost {

namespace {

const QByteArray& startMarker()
{
    static const QByteArray marker = kGameFileStartMarker.toLatin1();
    return marker;
}

const QByteArray& endMarker()
{
    static const QByteArray marker = kGameFileEndMarker.toLatin1();
    return marker;
}

// ---- Finding game blocks

// The items of one line, split as the game file reader splits them.
class LineItems {
public:
    explicit LineItems(QByteArrayView line) : m_line(line) {}

    bool next(QByteArrayView& item)
    {
        if (m_done)
            return false;
        const qsizetype n = m_line.size();
        qsizetype p = m_pos;
        while (p < n && isBlank(m_line[p]))
            ++p;
        if (p == n && m_first) {
            m_done = true; // a blank line holds no item
            return false;
        }
        m_first = false;
        qsizetype end = p;
        if (p < n && m_line[p] == '"') {
            ++end;
            while (end < n && m_line[end] != '"')
                ++end;
            item = m_line.sliced(p + 1, std::max<qsizetype>(end - p - 1, 0));
            while (end < n && m_line[end] != ',')
                ++end;
        } else {
            while (end < n && m_line[end] != ',')
                ++end;
            qsizetype last = end;
            while (last > p && isBlank(m_line[last - 1]))
                --last;
            item = m_line.sliced(p, last - p);
        }
        m_pos = end + 1;
        m_done = end >= n;
        return true;
    }

private:
    QByteArrayView m_line;
    qsizetype m_pos = 0;
    bool m_first = true;
    bool m_done = false;
};

bool hasItem(QByteArrayView line)
{
    return !std::all_of(line.begin(), line.end(), isBlank);
}

QByteArrayView firstItem(QByteArrayView line)
{
    QByteArrayView item;
    LineItems items(line);
    return items.next(item) ? item : QByteArrayView();
}

// The quote marks a mail client puts before a line: ">" and blanks, at least one ">".
qsizetype quotePrefixLength(QByteArrayView line)
{
    qsizetype p = 0;
    bool mark = false;
    while (p < line.size() && (line[p] == '>' || isBlank(line[p]))) {
        mark = mark || line[p] == '>';
        ++p;
    }
    return mark ? p : 0;
}

struct FoundBlock {
    QByteArray bytes; // as found, quote prefix removed, not yet checked
    bool quoted = false;
    bool plain = false;  // unquoted, the marker first on its line, and an end marker read
    qsizetype begin = 0; // the range of lines the block took in the text
    qsizetype end = 0;
};

const QByteArray kUtf8Bom = "\xEF\xBB\xBF";

// Every game block in a text, in order. A block ends after its end marker line, before a line
// that starts another block, and, when quoted, before a line that does not carry its quote
// prefix. The line after the start marker holds the title, whatever it reads. Blocks never
// overlap, so the text is read once.
QList<FoundBlock> findBlocks(QByteArrayView text)
{
    QList<FoundBlock> blocks;
    const qsizetype size = text.size();
    qsizetype pos = text.startsWith(kUtf8Bom) ? kUtf8Bom.size() : 0;
    while (pos < size) {
        const Line start = lineAt(text, pos);
        pos = start.next;
        const QByteArrayView line = lineText(text, start);
        if (!line.contains(startMarker()))
            continue;
        const qsizetype prefixLength = quotePrefixLength(line);
        const QByteArrayView content = line.sliced(prefixLength);
        LineItems items(content);
        QByteArrayView item;
        int index = 0;
        bool found = false;
        while (items.next(item)) {
            if (item == startMarker()) {
                found = true;
                break;
            }
            ++index;
        }
        if (!found)
            continue;
        const bool titleOnMarkerLine = items.next(item);

        const QByteArrayView prefix = line.first(prefixLength);
        QByteArrayView trimmedPrefix = prefix;
        while (!trimmedPrefix.isEmpty() && isBlank(trimmedPrefix.back()))
            trimmedPrefix.chop(1);
        FoundBlock b;
        b.quoted = prefixLength > 0;
        b.begin = start.begin;
        b.bytes += content;
        b.bytes += lineBreak(text, start);
        bool titlePending = !titleOnMarkerLine;
        bool ended = false;
        while (pos < size && !ended) {
            const Line l = lineAt(text, pos);
            QByteArrayView c = lineText(text, l);
            // A line without the quote marks ends the quote, unless it is empty: line ends doubled
            // in transit put such lines between the quoted ones.
            if (b.quoted) {
                if (c.startsWith(prefix))
                    c = c.sliced(prefix.size());
                else if (c.startsWith(trimmedPrefix))
                    c = c.sliced(trimmedPrefix.size());
                else if (hasItem(c))
                    break;
            }
            if (titlePending) {
                titlePending = !hasItem(c);
            } else if (c.contains("zugpost file ")) {
                const QByteArrayView head = firstItem(c);
                if (head == startMarker())
                    break;
                ended = head == endMarker();
            }
            b.bytes += c;
            b.bytes += lineBreak(text, l);
            pos = l.next;
        }
        b.end = pos;
        b.plain = !b.quoted && index == 0 && ended;
        blocks.append(std::move(b));
    }
    return blocks;
}

// The half-moves readGameFile reads from `block`, -1 when it finds no game there, and the title.
struct BlockRead {
    int halfMoves = -1;
    QString title;
};

BlockRead readBlock(const QByteArray& block)
{
    GameRecord record;
    if (!readGameFile(block, record).valid)
        return {};
    return {record.halfMoveCount(), record.title};
}

// ---- Choosing one

struct Candidate {
    ReceivedGame game;
    QString title;
    MailHeaders message;
    bool plain = false;  // unquoted, whole, and nothing before the marker on its line
    qsizetype begin = 0; // the lines the block took in the text it was found in
    qsizetype end = 0;
};

// Reads messages and texts in the order they stand and keeps the game that wins, overall and for
// each title: an unquoted one over a quoted one, then the one with the most half-moves, then the
// later one.
class Collector {
public:
    std::optional<Candidate> best;
    QList<Candidate> byTitle; // in the order the titles first stand
    MailHeaders message;      // of the message being read

    void text(QByteArrayView bytes, bool quoted)
    {
        for (const FoundBlock& b : findBlocks(bytes)) {
            Candidate c;
            c.game.block = decodeEightBitText(b.bytes).toUtf8();
            const BlockRead read = readBlock(c.game.block);
            if (read.halfMoves < 0)
                continue;
            c.game.halfMoves = read.halfMoves;
            c.game.quoted = quoted || b.quoted;
            c.title = read.title;
            c.message = message;
            c.plain = b.plain;
            c.begin = b.begin;
            c.end = b.end;
            const auto known = m_titleIndex.constFind(c.title);
            if (known == m_titleIndex.constEnd()) {
                m_titleIndex.insert(c.title, byTitle.size());
                byTitle.append(c);
            } else if (wins(c, byTitle[*known])) {
                byTitle[*known] = c;
            }
            if (!best || wins(c, *best))
                best = std::move(c);
        }
    }

    // The games of a message stand in its plain texts and in attached game files; those of a
    // forwarded message count as quoted.
    void read(const MailMessage& m)
    {
        message = m.headers;
        for (const MailPart& part : m.parts) {
            const bool gameFile =
                part.fileName.trimmed().endsWith(QLatin1String(".zgp"), Qt::CaseInsensitive) ||
                part.type == "application/x-zugpost";
            const bool plainText = part.type.startsWith("text/") && part.type != "text/html";
            if (gameFile || plainText) // a game file is read as written, never as flowed text
                text((gameFile ? part.decoded() : part.text()).toUtf8(), part.forwarded);
        }
    }

private:
    QHash<QString, qsizetype> m_titleIndex; // where each title stands in byTitle

    static bool wins(const Candidate& c, const Candidate& over)
    {
        if (c.game.quoted != over.game.quoted)
            return !c.game.quoted;
        return c.game.halfMoves >= over.game.halfMoves;
    }
};

} // namespace

namespace {

// Reads the messages of an mbox that may hold a game, which in a mail folder are a few; the
// headers are the last message's when none holds one.
MboxSplitter::Visit mboxReader(Collector& collector, const CancelFlag* cancel, bool& cancelled)
{
    const QByteArray word = startMarker().first(startMarker().indexOf(' '));
    return [&collector, cancel, &cancelled, word](QByteArrayView stored, bool last) {
        if (cancel && *cancel) {
            cancelled = true;
            return false;
        }
        if (mayContainWord(stored, word))
            collector.read(readMailMessage(mboxMessageText(stored)));
        if (last && !collector.best)
            collector.message = readMailMessage(mboxMessageText(stored)).headers;
        return true;
    };
}

void listTitles(const Collector& collector, ReceivedText& result)
{
    if (collector.byTitle.size() > 1)
        for (const Candidate& c : collector.byTitle)
            result.titles.append({c.title, c.game, c.message});
}

ReceivedText mailFolderRead(const Collector& collector, bool cancelled)
{
    ReceivedText result;
    result.isMail = true;
    result.holdsMore = true;
    result.cancelled = cancelled;
    const MailHeaders& info = collector.best ? collector.best->message : collector.message;
    result.from = info.from;
    result.fromName = info.fromName;
    result.recipients = info.recipients;
    result.subject = info.subject;
    if (collector.best)
        result.game = collector.best->game;
    listTitles(collector, result);
    return result;
}

} // namespace

ReceivedText readReceivedText(const QByteArray& bytes, const CancelFlag* cancel)
{
    Collector collector;
    if (looksLikeMbox(bytes)) {
        bool cancelled = false;
        forEachMboxMessage(bytes, mboxReader(collector, cancel, cancelled));
        return mailFolderRead(collector, cancelled);
    }
    ReceivedText result;
    if (looksLikeMessage(bytes)) {
        result.isMail = true;
        collector.read(readMailMessage(bytes));
    } else {
        collector.text(bytes, false);
    }

    const std::optional<Candidate>& best = collector.best;
    const bool alone = best && !result.isMail && best->plain &&
                       onlySpace(QByteArrayView(bytes).first(best->begin)) &&
                       onlySpace(QByteArrayView(bytes).sliced(best->end));
    const MailHeaders& info = best ? best->message : collector.message;
    result.from = info.from;
    result.fromName = info.fromName;
    result.recipients = info.recipients;
    result.replyTo = info.replyTo;
    result.subject = info.subject;
    result.date = info.date;
    if (best) {
        result.game = best->game;
        // A game file as Save wrote it goes on as it is, so that it reads exactly as opened.
        // Around its block it holds only blanks and line ends, so its half-moves are the block's.
        if (alone)
            result.game->block = bytes;
    }
    listTitles(collector, result);
    result.holdsMore = result.isMail || (best ? !alone : !onlySpace(bytes));
    return result;
}

ReceivedText readReceivedMailFolder(QIODevice& device, const CancelFlag* cancel)
{
    // Pieces large enough that the splitting and the reads cost little beside the looking.
    constexpr qint64 kPiece = 4 * 1024 * 1024;
    Collector collector;
    bool cancelled = false;
    const MboxSplitter::Visit read = mboxReader(collector, cancel, cancelled);
    MboxSplitter splitter;
    bool last = false;
    while (!last) {
        const QByteArray piece = device.read(kPiece);
        last = piece.size() < kPiece;
        if (!splitter.add(piece, last, read))
            break;
    }
    return mailFolderRead(collector, cancelled);
}

ReceivedText withTitle(const ReceivedText& received, qsizetype index)
{
    ReceivedText chosen = received;
    const ReceivedTitle& t = received.titles.at(index);
    chosen.game = t.game;
    chosen.from = t.message.from;
    chosen.fromName = t.message.fromName;
    chosen.recipients = t.message.recipients;
    chosen.replyTo = t.message.replyTo;
    chosen.subject = t.message.subject;
    chosen.date = t.message.date;
    return chosen;
}

ReceivedGameReading readReceivedGame(ReceivedText received, const GameRecord& base)
{
    ReceivedGameReading r;
    r.received = std::move(received);
    r.record = base;
    if (r.received.game)
        r.reading = readGameFile(r.received.game->block, r.record);
    return r;
}

ReceivedGameReading readReceivedGame(const QByteArray& bytes, const GameRecord& base)
{
    return readReceivedGame(readReceivedText(bytes), base);
}

void dateTheArrival(GameRecord& record, const ReceivedText& received, const GameRecord* saved,
                    const QDateTime& now)
{
    if (saved) {
        // A copy that dates nothing, not even the move it brings, is an older one: it knows no
        // time control either, so the one of the saved copy stays.
        bool older = record.halfMoveCount() > saved->halfMoveCount();
        for (int n = 1; older && n <= record.halfMoveCount(); ++n)
            older = !record.halfMove(n).madeAt.isValid() && !record.halfMove(n).arrivedAt.isValid();
        if (older)
            record.timeControl = saved->timeControl;
        const int common = qMin(record.halfMoveCount(), saved->halfMoveCount());
        for (int n = 1; n <= common; ++n) {
            HalfMove& h = record.halfMove(n);
            const HalfMove& s = saved->halfMove(n);
            if (h.fromSquare != s.fromSquare || h.toSquare != s.toSquare)
                break;
            if (!h.madeAt.isValid())
                h.madeAt = s.madeAt;
            if (!h.arrivedAt.isValid())
                h.arrivedAt = s.arrivedAt;
        }
    }
    const int n = record.halfMoveCount();
    const Side mover = n % 2 == 1 ? Side::White : Side::Black;
    if (n == 0 || mover == record.sidePlayed || record.halfMove(n).arrivedAt.isValid())
        return;
    HalfMove& last = record.halfMove(n);
    // A date yet to come, or one before the move was made, is a wrong clock.
    QDateTime arrived = received.date.isValid() && received.date <= now ? received.date : now;
    if (last.madeAt.isValid() && arrived < last.madeAt)
        arrived = last.madeAt;
    last.arrivedAt = recordedTime(arrived);
}

bool sameGame(const GameRecord& a, const GameRecord& b)
{
    return a.moves == b.moves && a.result == b.result && a.drawOffer == b.drawOffer &&
           a.timeControl == b.timeControl;
}

SettledRecipient settleRecipient(const QString& named, const QString& ownAddress,
                                 const ReceivedText& received)
{
    SettledRecipient settled;
    QStringList refused; // what Mail Options says under the recipient
    const QString afterRefusal = QCoreApplication::translate(
        "Files", " Mail Send shows the mail options before anything is sent.");
    QString game = named.trimmed();
    if (!game.isEmpty() && !isMailbox(game)) {
        refused << addressRefusal(QCoreApplication::translate("Files", "The game's recipient"),
                                  game) +
                       QCoreApplication::translate("Files", " It was left out.");
        settled.refusals << refused.last() + afterRefusal;
        game.clear();
    }
    QString sender;
    if (received.isMail) {
        const bool byReplyTo = !received.replyTo.isEmpty();
        const QString field = byReplyTo
                                  ? QCoreApplication::translate("Files", "The Reply-To address")
                                  : QCoreApplication::translate("Files", "The From address");
        const QString given =
            byReplyTo ? received.replyTo.join(QStringLiteral(", ")) : received.from;
        const QString refusal = given.isEmpty() ? QString()
                                : received.replyTo.size() > 1
                                    ? QStringLiteral("%1 \"%2\" names more than one address.")
                                          .arg(field, shownAddress(given))
                                    : addressRefusal(field, given);
        if (refusal.isEmpty()) {
            sender = given;
        } else {
            refused << refusal +
                           QCoreApplication::translate("Files", " The reply does not go there.");
            settled.refusals << refused.last() + afterRefusal;
        }
    }

    const QString own = ownAddress.trimmed();
    const auto same = [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    };
    settled.note = refused.join(u'\n');
    if (!game.isEmpty() && !same(game, own)) {
        settled.recipient = game;
        if (!sender.isEmpty() && !same(sender, game) && !same(sender, own)) {
            settled.recipient = sender;
            settled.note =
                QCoreApplication::translate("Files", "The game names %1; the mail came from %2")
                    .arg(game, sender);
        }
    } else if (!sender.isEmpty() && !same(sender, own)) {
        settled.recipient = sender;
    } else {
        // The game names the user, or nobody, and no sender can be answered: the user gives
        // the recipient, which Mail Send asks for first. A game file that names nobody keeps
        // its options.
        settled.askOptions = received.isMail || !game.isEmpty();
    }
    return settled;
}

} // namespace zugpost
