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

} // namespace zugpost
