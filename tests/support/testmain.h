#pragma once
// Entry point of every QtTest executable: the application's Qt names are set
// before anything asks QStandardPaths for a folder, as the program's main does.

#include "testpaths.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QtTest>

#include <unistd.h>

namespace CapdeckTest {
inline void setApplicationNames()
{
    QCoreApplication::setOrganizationName(QStringLiteral("capdeck"));
    QCoreApplication::setApplicationName(QStringLiteral("capdeck"));
}
} // namespace CapdeckTest

// Widgets tests (a QApplication on the X display).
#define CAPDECK_TEST_MAIN(TestObject)                                   \
    int main(int argc, char **argv)                                     \
    {                                                                   \
        CapdeckTest::setApplicationNames();                             \
        QApplication app(argc, argv);                                   \
        app.setAttribute(Qt::AA_Use96Dpi, true);                        \
        TestObject tc;                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                      \
        return QTest::qExec(&tc, argc, argv);                           \
    }

// Widgets tests with the program's own application object (which reads the
// application style sheet from the working folder as it is built): the
// working folder is the bundle's Contents first, as for the program.
#define CAPDECK_TEST_MAIN_APP(TestObject, ApplicationClass)             \
    int main(int argc, char **argv)                                     \
    {                                                                   \
        CapdeckTest::setApplicationNames();                             \
        QDir::setCurrent(CapdeckTest::bundleDir());                     \
        ApplicationClass app(argc, argv);                               \
        app.setAttribute(Qt::AA_Use96Dpi, true);                        \
        TestObject tc;                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                      \
        return QTest::qExec(&tc, argc, argv);                           \
    }

// Tests that show web pages (QtWebEngine), with the application object of
// the given class (QApplication or the program's own). Chromium refuses its
// sandbox as root; the tests render in software.
#define CAPDECK_TEST_MAIN_WEB(TestObject, ApplicationClass)                              \
    int main(int argc, char **argv)                                                     \
    {                                                                                   \
        CapdeckTest::setApplicationNames();                                             \
        if (::geteuid() == 0)                                                           \
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");                                \
        if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))                  \
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-gpu-compositing"); \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                     \
        ApplicationClass app(argc, argv);                                               \
        TestObject tc;                                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                                      \
        return QTest::qExec(&tc, argc, argv);                                           \
    }

// Tests without a display.
#define CAPDECK_TEST_MAIN_CORE(TestObject)                              \
    int main(int argc, char **argv)                                     \
    {                                                                   \
        CapdeckTest::setApplicationNames();                             \
        QCoreApplication app(argc, argv);                               \
        TestObject tc;                                                  \
        QTEST_SET_MAIN_SOURCE_PATH                                      \
        return QTest::qExec(&tc, argc, argv);                           \
    }
