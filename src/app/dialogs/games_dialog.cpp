#include "app/dialogs/games_dialog.h"

#include "app/widgets/centring.h"
#include "files/games_folder.h"
#include "notation/time_control.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zugpost {

namespace {

enum Column {
    Title,
    Opponent,
    HalfMoves,
    Status,
    Deadline, // before the times, so that a narrow window shows it
    YourTime,
    TheirTime,
    LastMove,
    LastChange,
    ColumnCount
};

// A move due within this many days is marked.
constexpr int kUrgentDays = 3;

class GamesDialog : public CentredDialog {
    Q_DECLARE_TR_FUNCTIONS(Games)

public:
    GamesDialog(QWidget* parent, const QList<GameSummary>& games)
        : CentredDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    {
        setWindowTitle(tr("Games"));
        setObjectName(QStringLiteral("frmGames"));

        m_list = new QTreeWidget(this);
        m_list->setObjectName(QStringLiteral("lstGames"));
        m_list->setRootIsDecorated(false);
        m_list->setUniformRowHeights(true);
        m_list->setAllColumnsShowFocus(true);
        m_list->setHeaderLabels({tr("Title"), tr("Opponent"), tr("Half-moves"), tr("Status"),
                                 tr("Deadline"), tr("Your time"), tr("Their time"), tr("Last move"),
                                 tr("Last change")});
        const QDateTime now = QDateTime::currentDateTime();
        const auto used = [](const std::optional<int>& days) {
            return days ? daysText(*days) : QString();
        };
        for (const GameSummary& g : games) {
            auto* item = new QTreeWidgetItem(m_list);
            item->setText(Title, g.title);
            item->setText(Opponent, g.opponent);
            item->setText(HalfMoves, QString::number(g.halfMoves));
            item->setTextAlignment(HalfMoves, Qt::AlignRight | Qt::AlignVCenter);
            item->setText(Status, inboxText(g, now));
            item->setText(YourTime, used(g.yourDays));
            item->setText(TheirTime, used(g.theirDays));
            if (g.lastMoveMade.isValid())
                item->setText(LastMove,
                              shortDate(localTime(g.lastMoveMade, now).date(), now.date()));
            if (g.daysLeft)
                item->setText(Deadline, QStringLiteral("%1 (%2)").arg(
                                            *g.daysLeft < 0 ? tr("over") : daysText(*g.daysLeft),
                                            shortDate(g.deadline, now.date())));
            if (g.daysLeft && *g.daysLeft < kUrgentDays)
                for (int c : {int(Title), int(Deadline)})
                    item->setForeground(c, QColor(192, 0, 0));
            item->setText(LastChange,
                          QLocale().toString(g.lastChange.toLocalTime(), QLocale::ShortFormat));
            item->setData(Title, Qt::UserRole, g.path);
            item->setToolTip(Title, g.path);
            item->setToolTip(Status, item->text(Status));
            // News stands out whole; otherwise only a game that waits for the user.
            const bool news = g.arrival == GameSummary::Arrival::NewMove ||
                              g.arrival == GameSummary::Arrival::NewGame;
            for (int c = 0; c < ColumnCount; ++c) {
                if (news || (c == Status && g.yourMove && g.result.isEmpty() &&
                             g.arrival == GameSummary::Arrival::None)) {
                    QFont bold = item->font(c);
                    bold.setBold(true);
                    item->setFont(c, bold);
                }
            }
        }
        for (int c = 0; c < ColumnCount; ++c) {
            m_list->resizeColumnToContents(c);
            m_list->setColumnWidth(c, m_list->columnWidth(c) + m_list->fontMetrics().height());
        }
        m_list->header()->setStretchLastSection(true);
        const int width = m_list->header()->length() + 2 * m_list->frameWidth() + 24;
        // Never wider than the screen leaves room for: the columns scroll then.
        const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
        const int widest = qMin(1100, screen->availableGeometry().width() * 9 / 10 - 40);
        m_list->setMinimumSize(qBound(qMin(480, widest), width, widest),
                               m_list->fontMetrics().height() * 16);
        if (m_list->topLevelItemCount() > 0)
            m_list->setCurrentItem(m_list->topLevelItem(0));

        auto* empty =
            new QLabel(tr("No games yet: a game you save goes into your games folder."), this);
        empty->setObjectName(QStringLiteral("lblNoGames"));
        empty->setVisible(games.isEmpty());

        auto* buttons =
            new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
        m_open = buttons->button(QDialogButtonBox::Open);
        m_open->setObjectName(QStringLiteral("cmdOpen"));
        m_open->setEnabled(!games.isEmpty());
        m_open->setDefault(true);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        connect(m_list, &QTreeWidget::itemActivated, this, &QDialog::accept);

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_list);
        layout->addWidget(empty);
        layout->addWidget(buttons);
        m_list->setFocus();
    }

    QString chosen() const
    {
        const QTreeWidgetItem* item = m_list->currentItem();
        return item ? item->data(Title, Qt::UserRole).toString() : QString();
    }

private:
    QTreeWidget* m_list;
    QPushButton* m_open;
};

} // namespace

std::optional<QString> runGamesDialog(QWidget* parent, const QList<GameSummary>& games)
{
    GamesDialog dialog(parent, games);
    if (dialog.exec() != QDialog::Accepted || dialog.chosen().isEmpty())
        return std::nullopt;
    return dialog.chosen();
}

std::optional<QString> runTitleDialog(QWidget* parent, const QString& proposed)
{
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("frmTitle"));
    dialog.setWindowTitle(QStringLiteral("Zugpost"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(QCoreApplication::translate(
        "Games", "This game needs a title: it is the subject of its mail and its name in your "
                 "games folder."));
    dialog.setTextValue(proposed);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<int> runChoiceDialog(QWidget* parent, const QString& question,
                                   const QStringList& items)
{
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("frmChoice"));
    dialog.setWindowTitle(QStringLiteral("Zugpost"));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    dialog.setLabelText(question);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const int index = items.indexOf(dialog.textValue());
    return index < 0 ? std::nullopt : std::optional<int>(index);
}

} // namespace zugpost
