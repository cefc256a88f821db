#pragma once

#include <QStringList>

// One test program per test folder holds every test class of that folder;
// its first argument names the class to run, by the base name of the class's
// source file ("tst_hyperlink"), and the rest go to the class as they would
// to a program of its own. Each source file registers its class with one of
// the macros below instead of Qt's QTEST_MAIN family.
namespace TestProgram {

using ClassMain = int (*)(int argc, char *argv[]);

// Registers the class of sourceFile (__FILE__) under the file's base name.
bool registerClass(const char *sourceFile, ClassMain classMain);

// The classes of this program, by name, in order.
QStringList classNames();

// What main() does: runs the class its first argument names; with no
// argument, runs every class in a child process of its own, one after the
// other. "-classes" lists the classes.
int run(int argc, char *argv[]);

// The class this process runs.
QString currentClass();

// Fails the test function that runs, or, outside one (a fixture the test
// object holds finds a fault as it goes with the object), the program: it
// prints message at once and ends with a failure once the class has run.
void fail(const QString &message, const char *file, int line);

// The arguments that start this program again for the class it runs,
// followed by arguments: for tests that run themselves in a child process.
QStringList childArguments(const QStringList &arguments = QStringList());

} // namespace TestProgram

// The counterparts of QTEST_MAIN, QTEST_GUILESS_MAIN and QTEST_APPLESS_MAIN.
// They expand to what Qt's macros put in main(), in a function of the file's
// own; the file includes <QtTest> before using one. The names they define
// carry the class's name: a folder's sources are compiled in batches, several
// files to one translation unit.
#define QUILLORA_TEST_MAIN(TestObject)                                          \
    namespace {                                                                \
    int quilloraTestClassMain_##TestObject(int argc, char *argv[])             \
    {                                                                          \
        QTEST_MAIN_IMPL(TestObject)                                            \
    }                                                                          \
    const bool quilloraTestClassRegistered_##TestObject =                      \
        TestProgram::registerClass(__FILE__, &quilloraTestClassMain_##TestObject); \
    }

#define QUILLORA_TEST_GUILESS_MAIN(TestObject)                                  \
    namespace {                                                                \
    int quilloraTestClassMain_##TestObject(int argc, char *argv[])             \
    {                                                                          \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();     \
        QCoreApplication app(argc, argv);                                      \
        app.setAttribute(Qt::AA_Use96Dpi, true);                               \
        TestObject tc;                                                         \
        QTEST_SET_MAIN_SOURCE_PATH                                             \
        return QTest::qExec(&tc, argc, argv);                                  \
    }                                                                          \
    const bool quilloraTestClassRegistered_##TestObject =                      \
        TestProgram::registerClass(__FILE__, &quilloraTestClassMain_##TestObject); \
    }

#define QUILLORA_TEST_APPLESS_MAIN(TestObject)                                  \
    namespace {                                                                \
    int quilloraTestClassMain_##TestObject(int argc, char *argv[])             \
    {                                                                          \
        TestObject tc;                                                         \
        QTEST_SET_MAIN_SOURCE_PATH                                             \
        return QTest::qExec(&tc, argc, argv);                                  \
    }                                                                          \
    const bool quilloraTestClassRegistered_##TestObject =                      \
        TestProgram::registerClass(__FILE__, &quilloraTestClassMain_##TestObject); \
    }

// For a class that needs a main of its own (a display to start first, a
// child mode): function has main()'s signature.
#define QUILLORA_TEST_CLASS_MAIN(function)                                      \
    namespace {                                                                \
    const bool quilloraTestClassRegistered_##function =                        \
        TestProgram::registerClass(__FILE__, &function);                       \
    }
