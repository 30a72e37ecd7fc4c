#include <QGuiApplication>

#include "testmain.h"
#include "test_batchexport.h"
#include "test_study.h"

int main(int argc, char *argv[])
{
    return runTests<QGuiApplication, TestBatchExport, TestStudy>(argc, argv);
}
