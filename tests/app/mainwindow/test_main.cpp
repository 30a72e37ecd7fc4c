/*
 * Runs the record tree, main window and language test classes under one QApplication.
 */
#include <QApplication>

#include "test_mainwindow.h"
#include "testmain.h"

int main(int argc, char *argv[])
{
    return runTests<QApplication, TestRecordTree, TestMainWindow, TestLanguages>(argc, argv);
}
