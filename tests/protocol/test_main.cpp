/*
 * Runs the device-info, branch-code and settings-rule test classes under a QCoreApplication.
 */
#include <QCoreApplication>

#include "test_protocol.h"
#include "testmain.h"

int main(int argc, char *argv[])
{
    return runTests<QCoreApplication, TestDeviceInfo, TestBranchCodes, TestSettingsRules>(argc, argv);
}
