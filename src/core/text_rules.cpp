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

QString withoutControls(const QString& text)
{
    QString flat = text;
    for (QChar& c : flat) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            c = u' ';
    }
    return flat;
}

} // namespace zugpost
