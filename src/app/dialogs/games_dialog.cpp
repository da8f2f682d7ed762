/*
 * Shows saved games as a table in a modal window, and asks two short questions besides: for a
 * title and for a choice from a list. The model holds the summaries and makes cell texts on
 * demand. The dialog sizes the columns from a sample of rows and then its list from the columns,
 * so the model has to be set before either. A row's path travels under Qt::UserRole, which is how
 * the chosen game gets back to runGamesDialog().
 */
#include "app/dialogs/games_dialog.h"

#include "app/widgets/centring.h"
#include "files/games_folder.h"
#include "notation/time_control.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>
#include <QVBoxLayout>

namespace zugpost {

namespace {

// The order here is the order on the screen. The switches below go by name, so a column can be
// moved, but ColumnCount has to stay last because it is the number of columns.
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
// Rows the columns are sized by: a folder of thousands of games opens as fast as a small one.
constexpr int kSizedRows = 200;

// The games as rows, their texts made when a row is shown, never for all of them at once.
class GamesModel : public QAbstractTableModel {
    // Gives the class a tr() with the context "Games" without Q_OBJECT, so it needs no moc run.
    // The dialog and the title question use the same context, and their translations are looked up
    // together under it.
    Q_DECLARE_TR_FUNCTIONS(Games)

public:
    // The time is taken once, so that the rows of one list are all worded against the same moment,
    // even if midnight passes while it is open.
    GamesModel(const QList<GameSummary>& games, QObject* parent)
        : QAbstractTableModel(parent), m_games(games), m_now(QDateTime::currentDateTime())
    {
        m_bold.setBold(true);
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // The tree view also asks for the children of a row; 0 for a valid parent keeps the table
        // flat.
        return parent.isValid() ? 0 : int(m_games.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : ColumnCount;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QVariant();
        switch (section) {
        case Title:
            return tr("Title");
        case Opponent:
            return tr("Opponent");
        case HalfMoves:
            return tr("Half-moves");
        case Status:
            return tr("Status");
        case Deadline:
            return tr("Deadline");
        case YourTime:
            return tr("Your time");
        case TheirTime:
            return tr("Their time");
        case LastMove:
            return tr("Last move");
        case LastChange:
            return tr("Last change");
        default:
            return QVariant();
        }
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_games.size())
            return QVariant();
        const GameSummary& g = m_games[index.row()];
        const int c = index.column();
        switch (role) {
        case Qt::DisplayRole:
            return text(g, c);
        case Qt::TextAlignmentRole:
            return c == HalfMoves ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        case Qt::ForegroundRole:
            // With the limit at 3, a game with 2 days left or already at -1 is red and one with 3
            // is not; a game without a deadline count keeps the normal colour.
            if ((c == Title || c == Deadline) && g.daysLeft && *g.daysLeft < kUrgentDays)
                return QBrush(QColor(192, 0, 0));
            return QVariant();
        case Qt::FontRole: {
            // News stands out whole; otherwise only a game that waits for the user.
            const bool news = g.arrival == GameSummary::Arrival::NewMove ||
                              g.arrival == GameSummary::Arrival::NewGame;
            // News makes the whole row bold, but waiting only its Status cell, and only while the
            // game has no result and nothing has arrived for it.
            const bool waiting = c == Status && g.yourMove && g.result.isEmpty() &&
                                 g.arrival == GameSummary::Arrival::None;
            return news || waiting ? QVariant(m_bold) : QVariant();
        }
        case Qt::ToolTipRole:
            if (c == Title)
                return g.path;
            return c == Status ? text(g, c) : QVariant();
        case Qt::UserRole:
            return g.path;
        default:
            return QVariant();
        }
    }

private:
    QString text(const GameSummary& g, int column) const
    {
        // No value leaves the cell blank, whereas 0 days is a value and gets its text.
        const auto used = [](const std::optional<int>& days) {
            return days ? daysText(*days) : QString();
        };
        switch (column) {
        case Title:
            return g.title;
        case Opponent:
            return g.opponent;
        case HalfMoves:
            return QString::number(g.halfMoves);
        case Status:
            return inboxText(g, m_now);
        case YourTime:
            return used(g.yourDays);
        case TheirTime:
            return used(g.theirDays);
        case LastMove:
            return g.lastMoveMade.isValid()
                       ? shortDate(localTime(g.lastMoveMade, m_now).date(), m_now.date())
                       : QString();
        case Deadline:
            if (!g.daysLeft)
                return QString();
            // Two days past the deadline, -2, reads "over" with the date in brackets. Both texts
            // go in with one arg() call, so a percent sign in the first is not taken for a place
            // to fill.
            return QStringLiteral("%1 (%2)").arg(*g.daysLeft < 0 ? tr("over")
                                                                 : daysText(*g.daysLeft),
                                                 shortDate(g.deadline, m_now.date()));
        case LastChange:
            return QLocale().toString(g.lastChange.toLocalTime(), QLocale::ShortFormat);
        default:
            return QString();
        }
    }

    QList<GameSummary> m_games;
    QDateTime m_now;
    QFont m_bold; // only the weight: the rest is the list's
};

class GamesDialog : public CentredDialog {
    Q_DECLARE_TR_FUNCTIONS(Games)

public:
    GamesDialog(QWidget* parent, const QList<GameSummary>& games)
        : CentredDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    {
        setWindowTitle(tr("Games"));
        setObjectName(QStringLiteral("frmGames"));

        m_list = new QTreeView(this);
        m_list->setObjectName(QStringLiteral("lstGames"));
        m_list->setRootIsDecorated(false);
        // Lets the view measure one row and use its height for the rest, which matters with
        // thousands of games.
        m_list->setUniformRowHeights(true);
        m_list->setAllColumnsShowFocus(true);
        m_list->setModel(new GamesModel(games, m_list));
        sizeColumns();
        m_list->header()->setStretchLastSection(true);
        const int width = m_list->header()->length() + 2 * m_list->frameWidth() + 24;
        // Never wider than the screen leaves room for: the columns scroll then.
        const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
        // A screen with 1920 pixels available would allow 1688, so 1100 holds; one with 1024
        // allows 921 - 40 = 881.
        const int widest = qMin(1100, screen->availableGeometry().width() * 9 / 10 - 40);
        // The inner qMin keeps the lower limit from passing the upper one, as qBound requires:
        // with 500 pixels available, widest is 410 and both limits are 410.
        m_list->setMinimumSize(qBound(qMin(480, widest), width, widest),
                               m_list->fontMetrics().height() * 16);
        // A current row from the start means that Enter opens the first game at once and chosen()
        // has a row to read.
        if (!games.isEmpty())
            m_list->setCurrentIndex(m_list->model()->index(0, 0));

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
        // Activating a row, by a double click for instance, ends the dialog just as the Open
        // button does.
        connect(m_list, &QTreeView::activated, this, &QDialog::accept);

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_list);
        layout->addWidget(empty);
        layout->addWidget(buttons);
        m_list->setFocus();
    }

    QString chosen() const
    {
        const QModelIndex current = m_list->currentIndex();
        return current.isValid() ? current.siblingAtColumn(Title).data(Qt::UserRole).toString()
                                 : QString();
    }

private:
    // Each column as wide as its heading and the widest of the first rows and of rows spread
    // over the rest, with a letter's room beside it.
    void sizeColumns()
    {
        const QAbstractItemModel* model = m_list->model();
        const int rows = model->rowCount();
        QList<int> sample;
        for (int r = 0; r < qMin(rows, kSizedRows); ++r)
            sample << r;
        // With 1000 rows this adds 200 + 799 * i / 200: row 203 for i = 1 and the last row, 999,
        // for i = 200. At most 400 rows are measured. With 201 rows it is row 200 each time, which
        // does no harm. The product is made in 64 bits because it could overflow an int.
        if (rows > kSizedRows)
            for (int i = 1; i <= kSizedRows; ++i)
                sample << kSizedRows + int(qint64(rows - kSizedRows - 1) * i / kSizedRows);
        for (int c = 0; c < ColumnCount; ++c) {
            int width = m_list->header()->sectionSizeHint(c);
            for (int r : sample)
                width = qMax(
                    width,
                    m_list->itemDelegate()->sizeHint(viewOptions(), model->index(r, c)).width());
            m_list->setColumnWidth(c, width + m_list->fontMetrics().height());
        }
    }

    // Describes the list to its delegate, which measures cells here before anything is painted.
    // initFrom() does not set the option's font, so it is set by hand; otherwise the widths would
    // be those of another font.
    QStyleOptionViewItem viewOptions() const
    {
        QStyleOptionViewItem option;
        option.initFrom(m_list);
        option.font = m_list->font();
        option.fontMetrics = m_list->fontMetrics();
        option.features = QStyleOptionViewItem::HasDisplay;
        return option;
    }

    QTreeView* m_list;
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

// The text comes back as typed, even when it is empty, so the caller has to deal with an unusable
// title.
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
    // The dialog gives back a text, not a position, so the items must differ: with "A", "B", "A",
    // choosing the third gives 0. A text that is not among them counts as no choice.
    const int index = items.indexOf(dialog.textValue());
    return index < 0 ? std::nullopt : std::optional<int>(index);
}

} // namespace zugpost
