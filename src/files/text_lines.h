#pragma once

#include <QByteArrayView>
#include <algorithm>
#include <cstring>

namespace zugpost {

// Lines and blanks of 8-bit text, as saved mail and the game file reader break them.

inline bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

inline bool isSpace(char c)
{
    return isBlank(c) || c == '\r' || c == '\n';
}

inline bool onlySpace(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), isSpace);
}

// One line: [begin, end) without its line break; `next` is where the following line begins.
struct Line {
    qsizetype begin = 0;
    qsizetype end = 0;
    qsizetype next = 0;
};

// Line breaks as the game file reader knows them: CR LF, LF or a lone CR.
inline Line lineAt(QByteArrayView text, qsizetype pos)
{
    const char* d = text.data();
    const qsizetype size = text.size();
    qsizetype end = pos;
    while (end < size && d[end] != '\n' && d[end] != '\r')
        ++end;
    qsizetype next = end;
    if (next < size)
        next += (d[next] == '\r' && next + 1 < size && d[next + 1] == '\n') ? 2 : 1;
    return {pos, end, next};
}

inline QByteArrayView lineText(QByteArrayView text, const Line& line)
{
    return text.sliced(line.begin, line.end - line.begin);
}

inline QByteArrayView lineBreak(QByteArrayView text, const Line& line)
{
    return text.sliced(line.end, line.next - line.end);
}

// Where `needle` first stands in `text` from `from` on, -1 where nowhere. Mail text holds the
// first letters of what is looked for in it ("z", "F", "-") seldom enough that stepping from one
// to the next with memchr is many times faster than QByteArrayView::indexOf.
inline qsizetype findBytes(QByteArrayView text, QByteArrayView needle, qsizetype from = 0)
{
    Q_ASSERT(!needle.isEmpty());
    if (from < 0 || text.size() - from < needle.size())
        return -1;
    const char* const begin = text.data();
    const char* const last = begin + text.size() - needle.size(); // the last place it fits
    for (const char* p = begin + from; p <= last;) {
        p = static_cast<const char*>(std::memchr(p, needle[0], size_t(last - p + 1)));
        if (!p)
            return -1;
        if (std::memcmp(p + 1, needle.data() + 1, size_t(needle.size() - 1)) == 0)
            return p - begin;
        ++p;
    }
    return -1;
}

} // namespace zugpost
