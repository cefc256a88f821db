#pragma once

// A small site folder for the tests of the site search: page files that
// hold stored search entries, read into the site's page cache.

#include "core/serialization/xmlmapping.h"
#include "model/search/searchindexresource.h"
#include "model/search/searchwordrule.h"
#include "model/site/projectcontext.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include "support/testfiles.h"

#include <QDir>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

struct SearchSite
{
    // A site in languages: multilingual with two or more, else with one
    // language (none when the list is empty).
    explicit SearchSite(const QStringList &languages = {})
    {
        root = dir.path() + QLatin1Char('/');
        project.projectContext().setRootFolder(root);
        project.projectContext().setHomePage(QStringLiteral("index.wpml"));
        QDir().mkpath(project.projectContext().pagesFolder());
        SiteLanguageSettings settings;
        settings.setMultilanguage(languages.size() > 1);
        settings.setLanguages(languages);
        project.setLanguageSettings(settings);
        project.createGlobalResources();
    }

    // Writes a page file whose stored search entries are words (language
    // key to entries; the empty key is the no-language list), made by the
    // current word rule, with more (elements of the page) before them, and
    // reads it into the cache.
    WebPageData *addPage(const QString &name, const QMap<QString, QStringList> &words = {},
                         const QString &more = QString())
    {
        QString items;
        for (auto it = words.cbegin(); it != words.cend(); ++it)
            items += QStringLiteral("<OBJECT><words val=\"%1\"/><lang val=\"%2\"/></OBJECT>")
                         .arg(XmlMapping::escapeXml(it.value().join(QLatin1Char(';'))),
                              XmlMapping::escapeXml(it.key()));
        const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                                           "<web_page>%1<search_index><items>%2</items>"
                                           "<word_rule val=\"%3\"/>"
                                           "</search_index></web_page>\n")
                                .arg(more, items)
                                .arg(SearchWordRule::Version);
        if (!TestFiles::writeText(project.projectContext().pagesFolder() + name, xml.toUtf8()))
            return nullptr;
        return project.loadPage(name, true);
    }

    // The page's texts of language as stored elements of a page file.
    static QString pageTexts(const QString &language, const QString &title,
                             const QString &description)
    {
        return QStringLiteral("<lang_dependant_data><OBJECT type=\"LanguageDependantDataPage\">"
                              "<lang val=\"%1\"/><web_title val=\"%2\"/>"
                              "<web_description val=\"%3\"/></OBJECT></lang_dependant_data>")
            .arg(XmlMapping::escapeXml(language), XmlMapping::escapeXml(title),
                 XmlMapping::escapeXml(description));
    }

    static QString multilingual()
    {
        return QStringLiteral("<multilanguage><multilanguage_support val=\"true\"/>"
                              "</multilanguage>");
    }

    QTemporaryDir dir;
    QString root;
    WebProject project;
};
