#pragma once

#include <QString>

// Builds the help collection from the compiled help files of one folder
// (a collection project registering every ".qch", run through the
// toolkit's collection generator), and installs the help files with the
// collection into the folder the help window reads.
class HelpCollectionBuilder
{
public:
    HelpCollectionBuilder(const QString &folder, const QString &generatorPath);

    // Writes "manual.qhcp" and has the generator write "manual.qhc" beside
    // it; true only when the generator ran to its end with exit code 0.
    bool build();
    // Copies every ".qch" and the collection into targetFolder (ending with
    // "/"), replacing older copies; a copy that fails keeps the older one.
    bool install(const QString &targetFolder) const;
    QString collectionFile() const;

private:
    QString mFolder;
    QString mGeneratorPath;
};
