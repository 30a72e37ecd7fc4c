/*
 * Passes argv and the EDF export and night-study test classes to runTests under a
 * QCoreApplication.
 */
#include <QCoreApplication>

#include "testmain.h"
#include "test_edfexport.h"
#include "test_nightstudy.h"

int main(int argc, char *argv[])
{
    return runTests<QCoreApplication, TestEdfExport, TestNightStudy>(argc, argv);
}
