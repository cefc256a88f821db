#include "testprogram.h"

#include "passabletemporaryfolder.h"

#include "app/shell/applicationkinds.h"
#include "testpaths.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace TestProgram {
namespace {

// Set once a class has its own settings folder.
constexpr char OwnSettingsVariable[] = "QUILLORA_TEST_OWN_SETTINGS";

struct RegisteredClass
{
    QString name;
    ClassMain classMain;
};

std::vector<RegisteredClass> &registry()
{
    static std::vector<RegisteredClass> classes;
    return classes;
}

QString &current()
{
    static QString name;
    return name;
}

// Whether a fault was found outside any test function.
bool &failedOutsideTests()
{
    static bool failed = false;
    return failed;
}

const RegisteredClass *findClass(const QString &name)
{
    for (const RegisteredClass &entry : registry()) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

// Runs program for one class and waits for it; its output goes straight
// to ours. Returns the exit status, or -1 when it could not run or ended
// by a signal.
int runChild(const char *program, const QString &name)
{
    const QByteArray nameBytes = name.toLocal8Bit();
    char *arguments[] = {const_cast<char *>(program), const_cast<char *>(nameBytes.constData()),
                         nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, arguments, environ) != 0)
        return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int runEveryClass()
{
    const std::string program = [] {
        char path[4096];
        const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
        return std::string(path, length > 0 ? size_t(length) : 0);
    }();
    QStringList failed;
    for (const QString &name : classNames()) {
        if (runChild(program.c_str(), name) != 0)
            failed.append(name);
    }
    if (failed.isEmpty()) {
        std::printf("All %d test classes passed\n", int(registry().size()));
        return 0;
    }
    std::printf("%d of %d test classes failed: %s\n", int(failed.size()), int(registry().size()),
                qPrintable(failed.join(QLatin1String(", "))));
    return 1;
}

} // namespace

bool registerClass(const char *sourceFile, ClassMain classMain)
{
    QString name = QString::fromLocal8Bit(sourceFile);
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    name.chop(name.size() - name.lastIndexOf(QLatin1Char('.')));
    registry().push_back({name, classMain});
    return true;
}

QStringList classNames()
{
    QStringList names;
    for (const RegisteredClass &entry : registry())
        names.append(entry.name);
    std::sort(names.begin(), names.end());
    return names;
}

int run(int argc, char *argv[])
{
    if (argc < 2)
        return runEveryClass();
    const QString name = QString::fromLocal8Bit(argv[1]);
    if (name == QLatin1String("-classes")) {
        for (const QString &className : classNames())
            std::printf("%s\n", qPrintable(className));
        return 0;
    }
    const RegisteredClass *entry = findClass(name);
    if (!entry) {
        std::fprintf(stderr, "No test class \"%s\" here; the classes are: %s\n", argv[1],
                     qPrintable(classNames().join(QLatin1Char(' '))));
        return 2;
    }
    current() = name;
    // Its temporary files where the servers and the accounts it starts
    // reach them, before anything is kept there.
    const PassableTemporaryFolder temporary;
    if (!temporary.problem().isEmpty())
        std::fprintf(stderr, "The tests' temporary files: %s\n", qPrintable(temporary.problem()));
    // The kinds the program knows, registered as the program registers them.
    ApplicationKinds::registerAllOrStop(QLatin1String(TestPaths::BinaryDir));
    // The program's platform settings (the data folder chosen, window places)
    // have fixed names: every class keeps them in a folder of its own, or the
    // classes running at the same time would share one file, and one class
    // would work in the data folder another had just chosen. What a class
    // starts of its own inherits the folder.
    std::unique_ptr<QTemporaryDir> settingsFolder;
    if (qEnvironmentVariableIsEmpty(OwnSettingsVariable)) {
        settingsFolder = std::make_unique<QTemporaryDir>(QDir::tempPath()
                                                         + QLatin1String("/quillora-settings-XXXXXX"));
        if (settingsFolder->isValid()) {
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder->path()));
            // No class reaches the session bus of whoever runs the tests, and
            // so no secret store of theirs: the address leads nowhere, and a
            // class that wants a store starts its own
            // (PrivateSecretService).
            qputenv("DBUS_SESSION_BUS_ADDRESS",
                    "unix:path=" + QFile::encodeName(settingsFolder->path()) + "/no-session-bus");
            qputenv(OwnSettingsVariable, "1");
        }
    }
    // The class runs under the program name it had as a program of its own:
    // the application name, and the cache folders named after it, stay apart
    // from those of the folder's other classes running at the same time.
    std::string program = argv[0];
    program.erase(program.find_last_of('/') + 1);
    program += argv[1];
    std::vector<char *> arguments{program.data()};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    const int result = entry->classMain(argc - 1, arguments.data());
    return failedOutsideTests() ? std::max(result, 1) : result;
}

void fail(const QString &message, const char *file, int line)
{
    if (QTest::currentTestFunction()) {
        QTest::qFail(qPrintable(message), file, line);
        return;
    }
    std::fprintf(stderr, "FAIL!  : %s::(after its tests) %s\n   Loc: [%s(%d)]\n",
                 qPrintable(current()), qPrintable(message), file, line);
    failedOutsideTests() = true;
}

QString currentClass()
{
    return current();
}

QStringList childArguments(const QStringList &arguments)
{
    return QStringList{current()} + arguments;
}

} // namespace TestProgram
