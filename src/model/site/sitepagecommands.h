#pragma once

#include <QString>
#include <QStringList>

class WebPageData;
class WebProject;

// The user's commands on the pages of a site: open a page in the editor,
// save it (with the pages built on a template), create, duplicate and
// delete pages and templates. Each asks the site's view where the user has
// a say and tells the editor through the site's signals. Made for one
// command.
class SitePageCommands
{
public:
    explicit SitePageCommands(WebProject &site);

    // As WebProject::openPage() says.
    bool open(const QString &name, bool addToHistory);
    // As WebProject::savePage() says.
    bool save(QString &name);
    // As WebProject::createPage() says.
    QString create(bool isTemplate, bool flag);
    // As WebProject::duplicatePage() says.
    QString duplicate(const QString &name);
    // As WebProject::deletePageByName() says.
    QString deleteByName(const QString &name, bool force);
    // As WebProject::deletePage() says.
    QString deletePage(WebPageData *page, bool force);

private:
    // A new page of a free file name with that extension, held by the cache.
    WebPageData *addNewPage(const QString &extension);
    // Saves a new page with the project and announces it when accepted;
    // otherwise drops it and makes previousPage current again.
    QString publishNewPage(WebPageData *page, bool accepted, const QString &previousPage);
    // Leaves the current page (asking the editor); false when the user
    // cancels.
    bool leaveCurrentPage();

    WebProject &m_site;
};
