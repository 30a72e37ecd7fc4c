/*
 * Tests small widgets and dialogs on their own: SwitchControl's click handling, animation and
 * drawing, ShowHintButton's dot, AboutDlg's version text and update hint, and Contact's support
 * address. Several tests change the AppConfig singleton's branch code or new-version URL. Those
 * settings outlive each test function, so every such test sets the values it reads itself. main
 * hands the class to runTests together with QApplication.
 */
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "aboutdlg.h"
#include "appconfig.h"
#include "buildconfig.h"
#include "contact.h"
#include "showhintbutton.h"
#include "switchcontrol.h"
#include "testmain.h"

// Lets Qt::MouseButton be a data column for switchClickRules.
Q_DECLARE_METATYPE(Qt::MouseButton)

class TestWidgets : public QObject
{
    Q_OBJECT

private slots:
    void switchClickRules_data();
    void switchClickRules();
    void switchAnimatesWithoutEmitting();
    void switchThumbIsDrawnWhole();
    void hintButtonDrawsDot();
    void aboutVersionText_data();
    void aboutVersionText();
    void aboutOffersNewVersionOnlyWhenKnown();
    void contactAddressFollowsBranding_data();
    void contactAddressFollowsBranding();
};

void TestWidgets::switchClickRules_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("toggles");
    // Only an enabled switch clicked with the left button changes state; right clicks and disabled
    // switches stay off and emit nothing.
    QTest::newRow("left click") << true << Qt::LeftButton << true;
    QTest::newRow("right click") << true << Qt::RightButton << false;
    QTest::newRow("disabled") << false << Qt::LeftButton << false;
}

void TestWidgets::switchClickRules()
{
    QFETCH(bool, enabled);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, toggles);
    SwitchControl control;
    // QTest clicks at the widget's centre, and sizing the switch to its hint puts that centre on
    // the switch.
    control.resize(control.sizeHint());
    control.setEnabled(enabled);
    QSignalSpy spy(&control, &SwitchControl::toggled);
    QTest::mouseClick(&control, button);
    QCOMPARE(control.isChecked(), toggles);
    QCOMPARE(spy.size(), toggles ? 1 : 0);
    if (toggles)
        QCOMPARE(spy.at(0).at(0).toBool(), true);
}

void TestWidgets::switchAnimatesWithoutEmitting()
{
    SwitchControl control;
    QCOMPARE(control.sizeHint(), QSize(38, 22));
    control.resize(control.sizeHint());
    QCOMPARE(control.thumbX(), 8.0);
    QSignalSpy spy(&control, &SwitchControl::toggled);
    control.setChecked(true);
    QTest::qWait(35);
    // 35 ms after setChecked the thumb sits between its two ends, so it moves step by step instead
    // of jumping.
    const qreal midway = control.thumbX();
    QVERIFY(midway > 8.0 && midway < 22.0);
    QTRY_COMPARE_WITH_TIMEOUT(control.thumbX(), 22.0, 2000);   // width - height
    QTest::qWait(40);
    QCOMPARE(control.thumbX(), 22.0);   // the timer stopped at the end
    // setChecked moves the thumb but, unlike a click, emits no toggled signal.
    QCOMPARE(spy.size(), 0);
    control.setChecked(false);
    QTRY_COMPARE_WITH_TIMEOUT(control.thumbX(), 8.0, 2000);
}

void TestWidgets::switchThumbIsDrawnWhole()
{
    // Off and enabled: a white thumb on a dark track. Down the thumb's middle
    // column the white must reach as far up as down.
    SwitchControl control;
    control.resize(control.sizeHint());
    const QImage image = control.grab().toImage();
    // With thumbX at 8 and a height of 22 this is 8 - 8 + 11 = column 11.
    const int column = int(control.thumbX() - 8 + control.height() / 2.0);
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixelColor(column, y) == QColor(Qt::white)) {
            if (first < 0)
                first = y;
            last = y;
        }
    }
    QVERIFY(first >= 0);
    // The first white row and the gap below the last white row may differ by at most one, so a
    // thumb clipped at the top or the bottom fails.
    QVERIFY2(qAbs(first - (image.height() - 1 - last)) <= 1,
             qPrintable(QString("white from row %1 to %2 of %3").arg(first).arg(last).arg(image.height())));
}

void TestWidgets::hintButtonDrawsDot()
{
    ShowHintButton button;
    button.resize(80, 40);
    // Samples x = 69, y = 10 of an 80 by 40 grab, and each call grabs the button anew.
    const auto dotPixel = [&] { return button.grab().toImage().pixelColor(80 - 1 - 5 - 5, 5 + 5); };
    QVERIFY(dotPixel() != QColor(255, 10, 10));
    button.setShowHint(true);
    QCOMPARE(dotPixel(), QColor(255, 10, 10));
    button.setShowHint(false);
    QVERIFY(dotPixel() != QColor(255, 10, 10));
}

void TestWidgets::aboutVersionText_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("shown");
    // Only a final ".0" is removed: 1.0.3 keeps its inner .0 and 1.2.10 keeps its trailing 0.
    QTest::newRow("trailing .0 cut") << "1.2.0" << "1.2";
    QTest::newRow(".0 inside stays") << "1.0.3" << "1.0.3";
    QTest::newRow("ends in .10") << "1.2.10" << "1.2.10";
    QTest::newRow("other ending") << "2.1" << "2.1";
}

void TestWidgets::aboutVersionText()
{
    QFETCH(QString, version);
    QFETCH(QString, shown);
    QCOMPARE(AboutDlg::displayVersion(version), shown);
    AboutDlg dialog;
    // The dialog's label runs the build's version through the same displayVersion, after
    // "Nocturnix V".
    QCOMPARE(dialog.findChild<QLabel *>("labelVersion")->text(),
             "Nocturnix V" + AboutDlg::displayVersion(NOCTURNIX_VERSION));
}

void TestWidgets::aboutOffersNewVersionOnlyWhenKnown()
{
    // Sets both values the dialog reads, and clears the URL at the end so later tests start
    // without it.
    AppConfig::instance().setNewVersionUrl(QString());
    AppConfig::instance().setBranchCode("2B010000");
    {
        // The inner scope destroys this dialog before the settings change.
        AboutDlg dialog;
        QVERIFY(dialog.findChild<QWidget *>("btnVerHint")->isHidden());
        QCOMPARE(dialog.findChild<QLabel *>("labelCopyright")->text(), QStringLiteral(NOCTURNIX_COPYRIGHT));
    }
    AppConfig::instance().setNewVersionUrl("https://downloads.example.org/setup.exe");
    AppConfig::instance().setBranchCode("23010001");
    AboutDlg dialog;
    QVERIFY(!dialog.findChild<QWidget *>("btnVerHint")->isHidden());
    QVERIFY(dialog.findChild<QLabel *>("labelCopyright")->text().isEmpty());
    AppConfig::instance().setNewVersionUrl(QString());
}

void TestWidgets::contactAddressFollowsBranding_data()
{
    QTest::addColumn<QString>("branch");
    QTest::addColumn<QString>("address");
    QTest::newRow("maker's recorder") << "2B010000" << NOCTURNIX_SUPPORT_MAIL;
    QTest::newRow("partner recorder") << "24010002" << NOCTURNIX_PARTNER_SUPPORT_MAIL;
    QTest::newRow("case matters") << "2401000a" << NOCTURNIX_SUPPORT_MAIL;
}

void TestWidgets::contactAddressFollowsBranding()
{
    QFETCH(QString, branch);
    QFETCH(QString, address);
    AppConfig::instance().setBranchCode(branch);
    Contact dialog;
    const QString text = dialog.findChild<QLabel *>("labelEmail")->text();
    // The address must appear as a mailto link whose text is the address itself.
    QVERIFY2(text.contains("mailto:" + address + "\">" + address + "</a>"), qPrintable(text));
}

int main(int argc, char *argv[])
{
    // Widgets need a QApplication, which runTests receives as its application type.
    return runTests<QApplication, TestWidgets>(argc, argv);
}

#include "test_widgets.moc"
