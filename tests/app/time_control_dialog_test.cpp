/*
 * Runs the time control dialog twice from the same starting value, once accepted with OK and once
 * left with Escape. The action given to whenModalOpens reads the fields, switches the kind and
 * sets new numbers; what it saw is checked after the dialog has returned.
 */
#include "app/dialogs/time_control_dialog.h"
#include "scratch.h"
#include "widget_helpers.h"

#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using namespace zugpost;
using namespace zugpost::test;

// The dialog shows the game's control, offers the fields of the kind chosen, and gives what
// was set; Escape gives nothing.
TEST(TimeControlDialog, SetsTheKindItsDaysAndTheLeave)
{
    const TimeControl initial{TimeControlKind::DaysPerMove, 10, 5, 2, 7, Side::Black};
    bool shownAsGiven = false, fieldsFollowTheKind = false;
    QString oneMove, thirtyDays;
    whenModalOpens([&](QWidget* d) {
        const auto spin = [d](const char* name) { return d->findChild<QSpinBox*>(name); };
        shownAsGiven = d->findChild<QRadioButton*>("optKind1")->isChecked() &&
                       spin("spnPerMoveDays")->value() == 5 && spin("spnLeave")->value() == 2 &&
                       !spin("spnMoves")->isEnabled();
        d->findChild<QRadioButton*>("optKind2")->click();
        fieldsFollowTheKind = spin("spnMoves")->isEnabled() && !spin("spnPerMoveDays")->isEnabled();
        // At 1 the text, suffix included, has to use the singular.
        spin("spnMoves")->setValue(1);
        oneMove = spin("spnMoves")->text();
        spin("spnMoves")->setValue(12);
        spin("spnPeriodDays")->setValue(60);
        spin("spnLeave")->setValue(30);
        thirtyDays = spin("spnLeave")->text();
        QTest::mouseClick(d->findChild<QAbstractButton*>("cmdOK"), Qt::LeftButton);
    });
    const std::optional<TimeControl> chosen = runTimeControlDialog(nullptr, initial);
    EXPECT_TRUE(shownAsGiven);
    EXPECT_TRUE(fieldsFollowTheKind);
    EXPECT_EQ(oneMove, "1 move");
    EXPECT_EQ(thirtyDays, "30 days");
    // The third value is the days of either kind: 5 came from the per-move field, 60 from the
    // period field. The 7 and Side::Black were not touched and must come back unchanged.
    EXPECT_EQ(chosen, (TimeControl{TimeControlKind::MovesInDays, 12, 60, 30, 7, Side::Black}));

    whenModalOpens([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
    EXPECT_FALSE(runTimeControlDialog(nullptr, initial));
}
