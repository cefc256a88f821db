#pragma once

// A site folder for the tests of whole-site generation: "web_project.xml"
// (a placeholder: the site is never read from it), one file per page in
// "web_pages/" so that the site lists its pages, and the pages themselves
// held by the site's page cache. Components are TestPageComponent and
// LinkingComponent: include support/testcomponentdata.h before this header,
// in one source file.

#include "support/testfiles.h"

#include "model/values/hyperlink.h"
#include "model/site/pagecache.h"
#include "model/site/resourcereferenceoperation.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

// A component linking to a page (or another kind of target) of the site.
class LinkingComponent : public TestPageComponent
{
public:
    explicit LinkingComponent(const QString &target = QString(), int kind = HyperLink::PageLink)
    {
        if (!target.isEmpty()) {
            link.setTypeValue(kind);
            link.setUrl(target);
        }
    }

    void applyOperation(ResourceReferenceOperation *operation) override
    {
        TestPageComponent::applyOperation(operation);
        operation->visitHyperLink(link, pageFileName());
    }
};

struct SiteFolder
{
    // A site in languages (multilingual with two or more) whose home page is
    // "index.wpml", in a temporary folder or in rootFolder (ending with "/"),
    // which is then kept.
    explicit SiteFolder(const QStringList &languages = {QStringLiteral("fr")},
                        const QString &rootFolder = QString())
        : keptRoot(rootFolder)
    {
        QDir().mkpath(root());
        TestFiles::writeText(root() + QStringLiteral("web_project.xml"), "<web_project/>");
        project.projectContext().setRootFolder(root());
        SiteLanguageSettings settings;
        settings.setMultilanguage(languages.size() > 1);
        settings.setLanguages(languages);
        project.setLanguageSettings(settings);
        project.projectContext().setHomePage(QStringLiteral("index.wpml"));
        project.createGlobalResources();
    }

    QString root() const
    {
        return keptRoot.isEmpty() ? dir.path() + QStringLiteral("/site/") : keptRoot;
    }
    QString preview() const { return root() + QStringLiteral("$preview/"); }

    WebPageData *addPage(const QString &name, bool multilingual = true)
    {
        TestFiles::writeText(project.projectContext().pagesFolder() + name, "<page/>");
        auto *page = new WebPageData(&project, name);
        MultilanguageSupportSetting setting;
        setting.setEnabled(multilingual);
        page->setMultilanguageSupport(setting);
        page->publicationReference().setModificationId(QStringLiteral("id-") + name);
        project.pageCache()->insert(name, page);
        return page;
    }

    template<class Component = TestPageComponent, class... Args>
    static Component *addComponent(WebPageData *page, const QRect &box, Args &&...args)
    {
        auto component = std::make_unique<Component>(std::forward<Args>(args)...);
        component->geometry.pos = box.topLeft();
        component->geometry.size = box.size();
        Component *raw = component.get();
        page->components().append(std::move(component));
        return raw;
    }

    const QString keptRoot;
    QTemporaryDir dir;
    WebProject project;
};
