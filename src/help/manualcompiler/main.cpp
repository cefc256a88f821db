// The build's compiler of the manual: runs the help window's own compilation
// of the help sources and installs the collection where the program reads its
// help.
//
//   quillora-manualcompiler <sources folder> <build folder> <install folder>
//                           <help generator>
//
// Every folder of the sources is one language. Exits non-zero, after the
// compiler's warnings, when the manual could not be made.

#include "help/helpmanualcompilation.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {

QString folderText(const QString &argument)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(argument)) + QLatin1Char('/');
}

} // namespace

int main(int argc, char *argv[])
{
    // Page normalisation lays out text, which needs a GUI application; the
    // build has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // The help filters are named after the program: the same name as the
    // program's own.
    QCoreApplication::setApplicationName(QStringLiteral("Quillora4"));

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5) {
        std::fprintf(stderr, "usage: %s <sources folder> <build folder> <install folder> "
                             "<help generator>\n",
                     qPrintable(arguments.value(0)));
        return 2;
    }
    const QString sources = folderText(arguments.at(1));
    const QString build = folderText(arguments.at(2));
    const QString install = folderText(arguments.at(3));
    const QString generator = arguments.at(4);

    const QStringList languages =
        QDir(sources).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    if (!QDir().mkpath(build + QStringLiteral("generated"))) {
        std::fprintf(stderr, "cannot make %sgenerated\n", qPrintable(build));
        return 1;
    }
    const HelpManualCompilation compilation(sources, build, generator, generator);
    if (!compilation.compile(languages) || !compilation.install(install))
        return 1;
    return 0;
}
