#include "helpcollectionfixture.h"

#include "testfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>

namespace HelpCollectionFixture {

namespace {

bool runGenerator(const QString &folder, const QStringList &arguments)
{
    QString program = QLibraryInfo::location(QLibraryInfo::BinariesPath)
                      + QStringLiteral("/qhelpgenerator");
    if (!QFileInfo(program).isExecutable())
        program = QStringLiteral("qhelpgenerator");
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

QByteArray project(const QString &product, const QString &language)
{
    const QString filter = product + QLatin1Char(' ') + language;
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<QtHelpProject version=\"1.0\">\n"
               "<namespace>org.quillora.help.%2</namespace>\n"
               "<virtualFolder>doc</virtualFolder>\n"
               "<customFilter name=\"%3\"><filterAttribute>%1</filterAttribute>"
               "<filterAttribute>%2</filterAttribute></customFilter>\n"
               "<filterSection><filterAttribute>%1</filterAttribute>"
               "<filterAttribute>%2</filterAttribute>\n"
               "<toc><section title=\"Start\" ref=\"%2/index.html\">"
               "<section title=\"A\" ref=\"%2/a.html\"/></section></toc>\n"
               "<keywords/>\n"
               "<files><file>%2/index.html</file><file>%2/a.html</file></files>\n"
               "</filterSection>\n"
               "</QtHelpProject>\n")
        .arg(product, language, filter)
        .toUtf8();
}

} // namespace

bool build(const QString &folder, const QString &product, const QStringList &languages)
{
    if (!QDir().mkpath(folder))
        return false;
    QByteArray register_;
    for (const QString &language : languages) {
        const QString base = folder + QLatin1Char('/') + language;
        if (!TestFiles::writeText(base + QStringLiteral("/index.html"),
                                  "<html><body><p>Home " + language.toUtf8() + "</p></body></html>")
            || !TestFiles::writeText(base + QStringLiteral("/a.html"),
                                     "<html><body><p>Top</p><a name=\"b\">B</a></body></html>")
            || !TestFiles::writeText(base + QStringLiteral(".qhp"), project(product, language))
            || !runGenerator(folder, {language + QStringLiteral(".qhp"), QStringLiteral("-o"),
                                      language + QStringLiteral(".qch")})) {
            return false;
        }
        register_ += "<file>" + language.toUtf8() + ".qch</file>";
    }
    const QByteArray collection =
        "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
        "<QHelpCollectionProject version=\"1.0\"><docFiles><register>"
        + register_ + "</register></docFiles></QHelpCollectionProject>\n";
    return TestFiles::writeText(folder + QStringLiteral("/manual.qhcp"), collection)
           && runGenerator(folder, {QStringLiteral("manual.qhcp"), QStringLiteral("-o"),
                                    QStringLiteral("manual.qhc")});
}

} // namespace HelpCollectionFixture
