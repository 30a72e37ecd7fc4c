/*
 * Runs the batch export, study and export dialog tests under one QApplication.
 */
#include <QApplication>

#include "testmain.h"
#include "test_batchexport.h"
#include "test_exportdialog.h"
#include "test_study.h"

int main(int argc, char *argv[])
{
    return runTests<QApplication, TestBatchExport, TestStudy, TestExportDialog>(argc, argv);
}
