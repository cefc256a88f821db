/*
 * Installs the application's English texts and then those of the given sources, and removes them
 * all on destruction.
 */
#include "englishtexts.h"

#include "testpaths.h"
#include "translationfixture.h"

#include <QCoreApplication>
#include <QFileInfo>

EnglishTexts::EnglishTexts(const QStringList &sources)
{
    // Qt asks the translator installed last first, so a text in one of the sources wins over the
    // same one in app_en.qm.
    m_loaded = m_built.isValid()
               && install(QLatin1String(TestPaths::DatasDir) + QStringLiteral("/languages/app_en.qm"));
    for (const QString &source : sources) {
        const QString compiled =
            m_built.filePath(QFileInfo(source).completeBaseName() + QStringLiteral(".qm"));
        // After the first failure nothing more is built or installed.
        m_loaded = m_loaded && TranslationFixture::build(source, compiled) && install(compiled);
    }
}

EnglishTexts::~EnglishTexts()
{
    for (const std::unique_ptr<QTranslator> &translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
}

bool EnglishTexts::install(const QString &compiled)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(compiled) || !QCoreApplication::installTranslator(translator.get()))
        return false;
    // Qt keeps only a pointer, so the translator has to live on here.
    m_translators.push_back(std::move(translator));
    return true;
}
