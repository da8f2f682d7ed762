// Any bytes as what an IMAP server sends: cutting them into responses must never crash, hang or
// leak, nor depend on how the bytes arrive, and whatever body structure they hold gives parts
// with well-formed section numbers.
//
// Input: one byte that sets the size of the pieces the bytes arrive in, then the bytes.
#include "check.h"
#include "delivery/imap_protocol.h"

#include <cstddef>
#include <cstdint>

using namespace zugpost;

namespace {

QByteArray describe(const ImapValue& v)
{
    if (!v.isList())
        return QByteArray::number(int(v.kind)) + ':' + v.text.toHex() + ' ';
    QByteArray text = "(";
    for (const ImapValue& item : v.items)
        text += describe(item);
    return text + ") ";
}

QByteArray describe(const ImapResponse& r)
{
    QByteArray text = QByteArray::number(int(r.kind)) + r.tag + '|' + r.status + '|' + r.code +
                      '|' + r.text + '|' + QByteArray::number(r.number) + r.keyword + '|' +
                      QByteArray::number(r.valuesMalformed);
    for (const ImapValue& v : r.values)
        text += describe(v);
    return text;
}

void checkStructures(const ImapValue& v, int depth)
{
    if (!v.isList() || depth > 50)
        return;
    for (qsizetype i = 0; i + 1 < v.items.size(); ++i) {
        if (v.items[i].upper() != "BODYSTRUCTURE")
            continue;
        if (const std::optional<QList<ImapBodyPart>> parts = parseBodyStructure(v.items[i + 1])) {
            for (const ImapBodyPart& part : *parts) {
                FUZZ_CHECK(!part.section.isEmpty() && !part.section.startsWith('.') &&
                           !part.section.endsWith('.') && !part.section.contains(".."));
                for (char c : part.section)
                    FUZZ_CHECK((c >= '0' && c <= '9') || c == '.');
            }
        }
    }
    for (const ImapValue& item : v.items)
        checkStructures(item, depth + 1);
}

QList<QByteArray> readAll(const QByteArray& bytes, qsizetype piece, QString* error)
{
    ImapResponseReader reader(4096);
    QList<QByteArray> responses;
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        reader.feed(QByteArrayView(bytes).sliced(at, qMin(piece, bytes.size() - at)));
        while (std::optional<ImapResponse> r = reader.next()) {
            for (const ImapValue& v : r->values)
                checkStructures(v, 0);
            responses << describe(*r);
        }
    }
    *error = reader.error();
    return responses;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    QString wholeError;
    QString pieceError;
    const QList<QByteArray> whole = readAll(bytes, qMax<qsizetype>(1, bytes.size()), &wholeError);
    const QList<QByteArray> pieces = readAll(bytes, 1 + data[0] % 64, &pieceError);
    FUZZ_CHECK(whole == pieces);
    FUZZ_CHECK(wholeError.isEmpty() == pieceError.isEmpty());
    return 0;
}
