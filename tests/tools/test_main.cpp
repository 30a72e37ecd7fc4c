/*
 * Runs the TestTool and TestToolFootprint suites in one QCoreApplication process.
 */
#include <QCoreApplication>

#include "test_tool.h"
#include "test_toolfootprint.h"
#include "testmain.h"

int main(int argc, char *argv[])
{
    return runTests<QCoreApplication, TestTool, TestToolFootprint>(argc, argv);
}
