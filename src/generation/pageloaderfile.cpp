#include "generation/pageloaderfile.h"

#include "model/output/generatedfile.h"
#include "model/output/projectgeneration.h"
#include "model/site/pageloaderscript.h"

#include <QFileInfo>

namespace {

const QString SharedPrefix = QStringLiteral("zu_page_loader_");
const QString SharedSuffix = QStringLiteral(".js");

} // namespace

PageLoaderFile::PageLoaderFile()
{
    setFileName(QStringLiteral("zu_page_loader.js"));
}

bool PageLoaderFile::buildFile(const GlobalHTMLGenerationContext *context, const QString &path)
{
    Q_UNUSED(context)
    return GeneratedFile::writeAll(path, PageLoaderScript::sharedCode().toUtf8());
}

bool PageLoaderFile::generate(const GlobalHTMLGenerationContext *context,
                              ProjectGeneration *generation)
{
    if (!generation || !mustGenerate(context))
        return true;
    // The name carries the checksum, which is also the file's id.
    const QString &name = PageLoaderScript::sharedFileName();
    if (generation->registerFile(name, PageLoaderScript::sharedChecksum()))
        return true;
    if (!generation->writeOutputFile(name, PageLoaderScript::sharedCode().toUtf8())) {
        generation->reportFailedElement(name);
        return false;
    }
    generation->registerGeneratedFile(name, false);
    keepPreviousVersions(generation, name);
    return true;
}

void PageLoaderFile::keepPreviousVersions(ProjectGeneration *generation, const QString &current)
{
    // A page that a cache or a proxy kept from the last publication still
    // names the version it was published with: that one stays on the
    // server one publication more. The next run finds the current version
    // published and lists it alone.
    const QStringList published = generation->publishedFiles(SharedPrefix);
    for (const QString &name : published) {
        if (name == current || !name.endsWith(SharedSuffix)
            || !QFileInfo::exists(generation->outputFilePath(name)))
            continue;
        const QString checksum =
            name.mid(SharedPrefix.size(), name.size() - SharedPrefix.size() - SharedSuffix.size());
        generation->registerFile(name, checksum);
    }
}
