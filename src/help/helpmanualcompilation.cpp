/*
 * Compiles the help of one language after another in a shared work folder, then joins the
 * resulting help files into one collection, which install() copies to its place.
 */
#include "help/helpmanualcompilation.h"

#include "help/helpcollectionbuilder.h"
#include "help/helpsourcecompiler.h"

#include <QDebug>
#include <QFileInfo>

HelpManualCompilation::HelpManualCompilation(const QString &sourcesFolder,
                                             const QString &buildFolder,
                                             const QString &helpGenerator,
                                             const QString &collectionGenerator)
    : mSourcesFolder(sourcesFolder)
    , mBuildFolder(buildFolder)
    , mHelpGenerator(helpGenerator)
    , mCollectionGenerator(collectionGenerator)
{
}

QString HelpManualCompilation::generatedFolder() const
{
    return mBuildFolder + QStringLiteral("generated/");
}

bool HelpManualCompilation::compile(const QStringList &languages) const
{
    // Must lie beside "generated/": HelpSourceCompiler names its output "../generated/" relative
    // to this folder.
    const QString workFolder = mBuildFolder + QStringLiteral("tmp/");
    for (const QString &code : languages) {
        const QString languageFolder = mSourcesFolder + QStringLiteral("%1/").arg(code);
        // A language without sources is passed over and does not make the compilation fail.
        if (!QFileInfo(languageFolder).isDir())
            continue;
        // Each language empties the work folder before it writes there, so they must run one after
        // another.
        HelpSourceCompiler compiler(languageFolder, workFolder, mHelpGenerator, QString());
        if (!compiler.generateHelpFile()) {
            qWarning() << "Can't generate help file from" << languageFolder;
            return false;
        }
    }

    HelpCollectionBuilder builder(generatedFolder(), mCollectionGenerator);
    if (!builder.build()) {
        qWarning() << "Can't generate collection help file from" << generatedFolder();
        return false;
    }
    return true;
}

bool HelpManualCompilation::install(const QString &targetFolder) const
{
    // Works from the files on disk, so another object with the same build folder may have compiled
    // them.
    if (!HelpCollectionBuilder(generatedFolder(), mCollectionGenerator).install(targetFolder)) {
        qWarning() << "Can't install collection files";
        return false;
    }
    return true;
}
