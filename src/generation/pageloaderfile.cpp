#include "generation/pageloaderfile.h"

#include "model/output/generatedfile.h"
#include "model/output/projectgeneration.h"
#include "model/site/pageloaderscript.h"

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
    if (!buildFile(context, generation->outputFilePath(name))) {
        generation->reportFailedElement(name);
        return false;
    }
    generation->registerGeneratedFile(name, false);
    return true;
}
