#include <QCoreApplication>

#include <ctime>

#include "test_data.h"
#include "testmain.h"

int main(int argc, char *argv[])
{
    // A zone that skips an hour each spring, set before any date-time is
    // made: recorder starts are wall clocks and must not depend on it.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    return runTests<QCoreApplication, TestParser, TestDropAnalysis, TestNightAnalysis>(argc, argv);
}
