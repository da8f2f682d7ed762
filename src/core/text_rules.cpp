/*
 * Copies the text and overwrites unwanted characters with blanks, one for one, so its length stays
 * the same: a CR LF pair becomes two blanks, and empty text stays empty.
 */
#include "core/text_rules.h"

namespace zugpost {

QString oneLine(const QString& text)
{
    QString flat = text;
    for (QChar& c : flat)
        if (c == u'\r' || c == u'\n')
            c = u' ';
    return flat;
}

bool isControlCharacter(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

QString withoutControls(const QString& text)
{
    QString flat = text;
    for (QChar& c : flat)
        if (isControlCharacter(c))
            c = u' ';
    return flat;
}

} // namespace zugpost
