#include <QGuiApplication>
#include <QPixmap>
#include <QTest>

#include "branchcodes.h"

// The settings dialog shows the picture of the connected model; every code
// with a model name must have one that loads.
class TestModelPictures : public QObject
{
    Q_OBJECT

private slots:
    void everyModelHasAPicture_data();
    void everyModelHasAPicture();
};

void TestModelPictures::everyModelHasAPicture_data()
{
    QTest::addColumn<QString>("code");
    // One code of each row of the model table.
    for (const char *code :
         {"2D010001", "2D010002", "22010100", "2C100000", "2C100002", "2B010002", "2B010000", "21010000",
          "21060001", "21070002", "23010001", "23030000", "24010004", "24010002", "25010001", "26010002",
          "27010003", "27010005", "27010006", "27010001", "27030001", "27030002", "27040001", "27040002",
          "28010000", "29010001", "50010001"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestModelPictures::everyModelHasAPicture()
{
    QFETCH(QString, code);
    QVERIFY(!BranchCodes::modelName(code).isEmpty());
    const QString picture = BranchCodes::settingsPicture(code);
    QVERIFY2(!picture.isEmpty(), qPrintable(BranchCodes::modelName(code)));
    QVERIFY2(!QPixmap(picture).isNull(), qPrintable(picture));
}

QTEST_MAIN(TestModelPictures)
#include "test_modelpictures.moc"
