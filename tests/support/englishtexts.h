#pragma once

#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>
#include <vector>

// The interface in English while the object lives, as a user who chose
// English reads it: the build's English texts (app_en.qm of
// TestPaths::DatasDir, which the build compiles from
// resources/translations/app_en/), and those of the translation sources
// named, which it builds first (a family of the tests keeps its own beside
// it, out of the program's).
class EnglishTexts
{
public:
    explicit EnglishTexts(const QStringList &sources = QStringList());
    ~EnglishTexts();
    EnglishTexts(const EnglishTexts &) = delete;
    EnglishTexts &operator=(const EnglishTexts &) = delete;

    // False when a translation could not be built or read.
    bool isLoaded() const { return m_loaded; }

private:
    bool install(const QString &compiled);

    QTemporaryDir m_built;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    bool m_loaded = false;
};
