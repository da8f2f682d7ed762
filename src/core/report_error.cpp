#include "core/report_error.h"

#include "core/shell.h"
#include "core/text_rules.h"

#include <QDate>
#include <QFile>

namespace zugpost {

const QString supportContactText =
    QStringLiteral("For help, write to support@zugpost.example with a short description of "
                   "what you were doing.");

static const QString kErrorLog = QStringLiteral("zgperror.log");

QString errorLogLine(const QDate& date, const QString& description, const QString& procedure)
{
    // One failure must stay one line, whatever text the platform handed us.
    return date.toString(QStringLiteral("MM-dd-yyyy")) + u'/' + oneLine(description) + u'/' +
           procedure;
}

void ReportError(Shell& shell, const QString& description, const QString& procedure)
{
    QFile log(kErrorLog);
    if (log.open(QIODevice::WriteOnly | QIODevice::Append)) {
        log.write((errorLogLine(shell.today(), description, procedure) + QStringLiteral("\r\n"))
                      .toUtf8());
        log.close();
    }
    shell.messageBox(description + QStringLiteral(". ") + supportContactText +
                         QStringLiteral("  Please send the text contained in the file "
                                        "'ZGPERROR.LOG'."),
                     MsgIcon::Exclamation, MsgButtons::Ok);
}

} // namespace zugpost
