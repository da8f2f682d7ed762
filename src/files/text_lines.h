#pragma once

#include <QByteArrayView>
#include <algorithm>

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

} // namespace zugpost
