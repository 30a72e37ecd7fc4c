/*
 * Data-driven test that DataDirAccess::isSame and isInside judge a path by what it resolves to on
 * disk, not by how it is spelled. Each row gives a candidate relative to a temporary folder that
 * holds DATA, DATA/sub and a symbolic link to DATA, together with the expected answers.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "datadiraccess.h"
#include "test_dialogs.h"

void TestDataDirAccess::comparesAsTheFileSystemDoes_data()
{
    QTest::addColumn<QString>("candidate");   // relative to the folder holding DATA
    QTest::addColumn<bool>("same");
    QTest::addColumn<bool>("inside");

    QTest::newRow("the directory itself") << "DATA" << true << false;
    QTest::newRow("with a trailing slash") << "DATA/" << true << false;
    QTest::newRow("through dot-dot") << "DATA/sub/.." << true << false;
    QTest::newRow("a subdirectory") << "DATA/sub" << false << true;
    // A path that does not exist yet still counts as inside.
    QTest::newRow("a deeper one not made yet") << "DATA/a/b" << false << true;
    // DATA2 starts with the same characters as DATA but is neither the same nor inside, so a plain
    // string-prefix check would fail this row.
    QTest::newRow("a sibling that begins alike") << "DATA2" << false << false;
    QTest::newRow("the parent") << "." << false << false;
    // The link resolves to DATA, so it counts as the same directory.
    QTest::newRow("a link to the directory") << "link" << true << false;
    QTest::newRow("a subdirectory through a link") << "link/new" << false << true;
}

void TestDataDirAccess::comparesAsTheFileSystemDoes()
{
    QFETCH(QString, candidate);
    QFETCH(bool, same);
    QFETCH(bool, inside);

    // Each row gets a fresh temporary folder, which is removed when base is destroyed.
    QTemporaryDir base;
    const QString data = base.filePath(QStringLiteral("DATA"));
    QVERIFY(QDir().mkpath(data + QStringLiteral("/sub")));
    // The row fails here if the platform cannot create the link.
    QVERIFY(QFile::link(data, base.filePath(QStringLiteral("link"))));

    const QString path = base.filePath(candidate);
    QCOMPARE(DataDirAccess::isSame(path, data), same);
    QCOMPARE(DataDirAccess::isInside(path, data), inside);
}
