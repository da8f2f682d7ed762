/*
 * Edits a game's time control in a modal form where radio buttons pick the kind and number boxes
 * give the days, moves and leave. Each radio button carries its kind's number as its id in m_kind;
 * enableFields() reads the checked id to decide which boxes take input, and chosen() reads it to
 * decide which boxes count. The result starts as a copy of the initial control, so numbers the
 * chosen kind does not use come back unchanged. runTimeControlDialog() asks for it only after OK.
 */
#include "app/dialogs/time_control_dialog.h"

#include "app/widgets/centring.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zugpost {

namespace {

// What a game file takes; more than any federation gives.
constexpr int kMaxNumber = 999;

class TimeControlDialog : public CentredDialog {
    Q_DECLARE_TR_FUNCTIONS(TimeControl)

public:
    TimeControlDialog(QWidget* parent, const TimeControl& initial)
        : CentredDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
          m_initial(initial)
    {
        setWindowTitle(tr("Time Control"));
        setObjectName(QStringLiteral("frmTimeControl"));

        auto* kind = new QGroupBox(tr("Time for the moves"), this);
        kind->setObjectName(QStringLiteral("frmKind"));
        m_kind = new QButtonGroup(this);
        auto* grid = new QGridLayout(kind);
        const auto option = [this, grid](const QString& caption, TimeControlKind k) {
            // Created without a parent: adding it to the grid hands it to the group box, which
            // then owns it.
            auto* button = new QRadioButton(caption);
            button->setObjectName(QStringLiteral("optKind%1").arg(int(k)));
            m_kind->addButton(button, int(k));
            // rowCount() is the first row past the grid's end, so each option opens a new row. The
            // boxes that belong to it must be added before the next option, at rowCount() - 1.
            grid->addWidget(button, grid->rowCount(), 0);
            return button;
        };
        // The unit after the number, "day" or "days": `one` and `more`.
        const auto spin = [this](const char* name, int low, int value, const QString& one,
                                 const QString& more) {
            auto* box = new QSpinBox(this);
            box->setObjectName(QString::fromLatin1(name));
            box->setRange(low, kMaxNumber);
            // Gives "1 day" but "3 days", and is run again at each change of the number.
            const auto suffix = [box, one, more](int n) {
                box->setSuffix(u' ' + (n == 1 ? one : more));
            };
            connect(box, &QSpinBox::valueChanged, box, suffix);
            // A value outside the range is pulled in: 0 days becomes 1, and 1200 becomes 999.
            box->setValue(qBound(low, value, kMaxNumber));
            // Called by hand because setValue() sends no signal when the number stays the same: a
            // box that starts at its low end, such as 1 day, would otherwise show no unit.
            suffix(box->value());
            return box;
        };
        option(tr("&None"), TimeControlKind::None);
        m_perMoveDays = spin("spnPerMoveDays", 1, initial.days, tr("day"), tr("days"));
        auto* perMove = option(tr("&Days per move:"), TimeControlKind::DaysPerMove);
        grid->addWidget(m_perMoveDays, grid->rowCount() - 1, 1);
        m_moves = spin("spnMoves", 1, initial.moves, tr("move"), tr("moves"));
        // The control has a single `days`, yet each kind has its own box for it. Both start from
        // the same number, and chosen() reads the one beside the checked kind.
        m_periodDays = spin("spnPeriodDays", 1, initial.days, tr("day"), tr("days"));
        auto* inDays = option(tr("&Moves in days:"), TimeControlKind::MovesInDays);
        const int row = grid->rowCount() - 1;
        grid->addWidget(m_moves, row, 1);
        grid->addWidget(new QLabel(tr("in"), this), row, 2);
        grid->addWidget(m_periodDays, row, 3);
        // The captions carry an ampersand and a colon, and the number boxes have no label as
        // buddy, so plain names are set for screen readers.
        perMove->setAccessibleName(tr("Days per move"));
        inDays->setAccessibleName(tr("Moves in days"));
        m_perMoveDays->setAccessibleName(tr("Days per move"));
        m_moves->setAccessibleName(tr("Moves"));
        m_periodDays->setAccessibleName(tr("Days for the moves"));

        auto* leaveRow = new QHBoxLayout;
        auto* leaveLabel = new QLabel(tr("&Leave for each player:"), this);
        m_leave = spin("spnLeave", 0, initial.leaveDays, tr("day"), tr("days"));
        leaveLabel->setBuddy(m_leave);
        leaveRow->addWidget(leaveLabel);
        leaveRow->addWidget(m_leave);
        leaveRow->addStretch();
        auto* explanation =
            new QLabel(tr("Days are counted whole, from the day your opponent's move arrives to "
                          "the day you send yours. Leave is taken when a player runs over."),
                       this);
        explanation->setWordWrap(true);

        auto* cancel = new QPushButton(tr("&Cancel"), this);
        cancel->setObjectName(QStringLiteral("cmdCancel"));
        auto* ok = new QPushButton(tr("&OK"), this);
        ok->setObjectName(QStringLiteral("cmdOK"));
        ok->setDefault(true);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(cancel);
        buttons->addWidget(ok);

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(kind);
        layout->addLayout(leaveRow);
        layout->addWidget(explanation);
        layout->addLayout(buttons);
        layout->setSizeConstraint(QLayout::SetFixedSize);

        // The initial kind must be one of the three given a button above, as button() returns null
        // for an unknown id. Checking it before the connection leaves the first enableFields() to
        // the explicit call below.
        m_kind->button(int(initial.kind))->setChecked(true);
        // A change toggles two buttons, one off and one on, so this may run twice; enableFields()
        // depends only on the checked id, which makes the repeat harmless.
        connect(m_kind, &QButtonGroup::idToggled, this, [this] { enableFields(); });
        enableFields();
        // The wrapped text follows the width of the group box instead of widening the dialog. It
        // is measured here, once the boxes have their numbers and units, and adjustSize() then
        // fits the height.
        explanation->setFixedWidth(kind->sizeHint().width());
        adjustSize();
    }

    TimeControl chosen() const
    {
        // Going from 10 moves in 30 days to 5 days per move gives days 5 and still moves 10; going
        // to None changes the kind alone and keeps the numbers.
        TimeControl t = m_initial;
        t.kind = TimeControlKind(m_kind->checkedId());
        if (t.kind == TimeControlKind::DaysPerMove)
            t.days = m_perMoveDays->value();
        if (t.kind == TimeControlKind::MovesInDays) {
            t.moves = m_moves->value();
            t.days = m_periodDays->value();
        }
        if (t.kind != TimeControlKind::None)
            t.leaveDays = m_leave->value();
        return t;
    }

private:
    void enableFields()
    {
        const auto kind = TimeControlKind(m_kind->checkedId());
        // A disabled box keeps its number, so going back to its kind shows what was entered
        // before.
        m_perMoveDays->setEnabled(kind == TimeControlKind::DaysPerMove);
        m_moves->setEnabled(kind == TimeControlKind::MovesInDays);
        m_periodDays->setEnabled(kind == TimeControlKind::MovesInDays);
        m_leave->setEnabled(kind != TimeControlKind::None);
    }

    TimeControl m_initial;
    QButtonGroup* m_kind;
    QSpinBox* m_perMoveDays;
    QSpinBox* m_moves;
    QSpinBox* m_periodDays;
    QSpinBox* m_leave;
};

} // namespace

std::optional<TimeControl> runTimeControlDialog(QWidget* parent, const TimeControl& initial)
{
    TimeControlDialog dialog(parent, initial);
    // Cancel, Escape and the close box all end here, and the numbers entered are dropped.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}

} // namespace zugpost
