/*
 * Runs the four report test classes one after another under one QApplication. It adds up their
 * failure counts, so the process exits with 1 if any class failed and with 0 otherwise.
 */
#include <QApplication>
#include <QTest>

#include "test_clinicalpage.h"
#include "test_csvexport.h"
#include "test_reportoutput.h"
#include "test_reporttexts.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int failed = 0;
    {
        TestReportTexts t;
        failed += QTest::qExec(&t, argc, argv);
    }
    {
        TestCsvExport t;
        failed += QTest::qExec(&t, argc, argv);
    }
    {
        TestClinicalPage t;
        failed += QTest::qExec(&t, argc, argv);
    }
    {
        TestReportOutput t;
        failed += QTest::qExec(&t, argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
