#pragma once

#include "app/Application.h"

#include <QTest>

// A Qt Test main that runs the tests under the program's own application object.
#define TESSARY_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char* argv[]) {                                                             \
        TApplication app(argc, argv);                                                              \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
