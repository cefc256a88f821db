/*
 * Turns a folder of compiled help files into one Qt help collection and copies the result
 * elsewhere. build lists the .qch files, writes manual.qhcp from a template, and runs the
 * generator to make manual.qhc; install then copies the help files and that collection. install
 * does not build anything, so build must have succeeded in the same folder first. Both stop at the
 * first failure and return false.
 */
#include "help/helpcollectionbuilder.h"

#include "core/foundation/storedfilewriter.h"
#include "core/foundation/texttemplate.h"
#include "help/helptoolprocess.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// The collection project Qt's help tools read: "$$FILES" stands for the
// lines that register the help files.
const QString &collectionProjectTemplate()
{
    static const TextTemplate project(QStringLiteral(":/help_compiler/collection.qhcp"));
    return project.text();
}

// Sorted by name, so the same set of files is registered in the same order each time.
QFileInfoList compiledHelpFiles(const QString &folder)
{
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.qch")});
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name);
    return dir.entryInfoList();
}

// Copies source over destination through a temporary file that replaces
// it at once, so that a copy that fails leaves the older file in place.
bool replaceCopy(const QString &source, const QString &destination, QString *error)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        *error = input.errorString();
        return false;
    }
    StoredFileWriter output(destination);
    if (!output.open(QIODevice::WriteOnly)) {
        *error = output.errorString();
        return false;
    }
    while (!input.atEnd()) {
        // Reads 65536 bytes at a time: a file of 150000 bytes takes chunks of 65536, 65536 and
        // 18928. An empty chunk alone is no failure; the input's error state decides.
        const QByteArray chunk = input.read(1 << 16);
        if (chunk.isEmpty() && input.error() != QFile::NoError) {
            *error = input.errorString();
            output.cancelWriting();
            return false;
        }
        if (output.write(chunk) != chunk.size())
            break;
    }
    if (!output.commit()) {
        *error = output.errorString();
        return false;
    }
    return true;
}

} // namespace

HelpCollectionBuilder::HelpCollectionBuilder(const QString &folder, const QString &generatorPath)
    : mFolder(folder)
    , mGeneratorPath(generatorPath)
{
}

QString HelpCollectionBuilder::collectionFile() const
{
    // build derives its output name from manual.qhcp, so the two names must change together.
    return QStringLiteral("%1/manual.qhc").arg(mFolder);
}

bool HelpCollectionBuilder::build()
{
    if (!QDir(mFolder).exists()) {
        qWarning() << "Path don't exists.";
        return false;
    }
    QStringList registered;
    const QFileInfoList helpFiles = compiledHelpFiles(mFolder);
    for (const QFileInfo &helpFile : helpFiles) {
        registered << QStringLiteral("<file>%1</file>").arg(helpFile.fileName().toHtmlEscaped());
    }

    const QString projectPath = QStringLiteral("%1/manual.qhcp").arg(mFolder);
    StoredFileWriter project(projectPath);
    if (!project.open(QIODevice::WriteOnly)) {
        qWarning() << "Can't read/write collection project help file:" << project.errorString();
        return false;
    }
    QString content = collectionProjectTemplate();
    // With no help files the marker is still replaced, by a lone line break, and the build goes
    // on.
    content.replace(QLatin1String("$$FILES"), registered.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    project.write(content.toUtf8());
    if (!project.commit()) {
        qWarning() << "Erreur writing collection help content";
        return false;
    }

    QString outputPath = projectPath;
    outputPath.replace(QLatin1String(".qhcp"), QLatin1String(".qhc"));
    QFile output(outputPath);
    // The old collection goes only once the new project file is committed. From here on a failed
    // run leaves no older collection that could pass for its result.
    if (output.exists() && !output.remove()) {
        qWarning() << "Can't delete existing collection help file:" << output.errorString();
        return false;
    }

    HelpToolProcess generator(mGeneratorPath,
                              {QFileInfo(projectPath).fileName(), QStringLiteral("-o"),
                               QFileInfo(outputPath).fileName()},
                              mFolder);
    switch (generator.run()) {
    case HelpToolProcess::NotStarted:
        qWarning() << "Can't wait for started collection creator";
        return false;
    case HelpToolProcess::NotFinished:
        qWarning() << "Can't wait for finished collection creator";
        return false;
    // Returns without a message here, unlike the other failures.
    case HelpToolProcess::Failed:
        return false;
    case HelpToolProcess::Succeeded:
        break;
    }
    return true;
}

bool HelpCollectionBuilder::install(const QString &targetFolder) const
{
    if (!QDir(mFolder).exists()) {
        qWarning() << "Documentation source path don't exists for instaling collection";
        return false;
    }
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(targetFolder)) {
        qWarning() << "Can't create target for instaling collection";
        return false;
    }
    QString error;
    const QFileInfoList helpFiles = compiledHelpFiles(mFolder);
    for (const QFileInfo &helpFile : helpFiles) {
        // The name is appended directly, so targetFolder must end with a separator: "docs/" gives
        // "docs/a.qch", "docs" would give "docsa.qch". Files copied before a failure stay in
        // place.
        if (!replaceCopy(helpFile.absoluteFilePath(), targetFolder + helpFile.fileName(), &error)) {
            qWarning() << "Can't copy help:" << error;
            return false;
        }
    }
    // Copied last, so an installed collection is not replaced until the help files have all
    // arrived.
    const QString collection = collectionFile();
    if (!replaceCopy(collection, targetFolder + QFileInfo(collection).fileName(), &error)) {
        qWarning() << "Can't copy collection:" << error;
        return false;
    }
    return true;
}
