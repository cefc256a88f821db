#pragma once

#include <QString>
#include <QStringList>

// One compilation of the whole manual: every language's help sources become
// that language's help file, and the help files one collection, ready to be
// installed where the help window reads it.
//
// The sources folder holds one folder per language code beside the shared
// table of contents, the help project template and the page furniture; the
// build folder receives the work folder "tmp/" and the help files and
// collection in "generated/". Both folder texts end with "/"; they are the
// same folder for the help window's Compile command, and apart for a build
// that must not write into its sources.
class HelpManualCompilation
{
public:
    HelpManualCompilation(const QString &sourcesFolder, const QString &buildFolder,
                          const QString &helpGenerator, const QString &collectionGenerator);

    // Compiles the languages that have a folder of sources, in order, then
    // builds the collection; false after a warning at the first failure.
    bool compile(const QStringList &languages) const;
    // Copies the help files and the collection into targetFolder (ending
    // with "/"); false after a warning.
    bool install(const QString &targetFolder) const;

    QString generatedFolder() const;

private:
    QString mSourcesFolder;
    QString mBuildFolder;
    QString mHelpGenerator;
    QString mCollectionGenerator;
};
