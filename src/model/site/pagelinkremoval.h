#pragma once

#include "model/site/pagedeadend.h"

#include <QList>
#include <QString>
#include <QStringList>

class WebPageData;
class WebProject;

// What a page leaves behind in the rest of its site as it is deleted: the
// links that lead to it, and the menu entries and buttons that lead nowhere
// else (see PageDeadEnd), which go with the page or stay without a link, as
// the user chooses.
class PageLinkRemoval
{
public:
    enum class DeadEnds { Remove, KeepWithoutLink };

    // site must outlive the removal.
    PageLinkRemoval(WebProject &site, const QString &pageName);

    // The dead ends of the other pages and templates, in the site's order
    // of pages; those of the page shown in the editor as the editor has it.
    QList<PageDeadEnd> deadEnds();
    // Takes every link to the page out of the other pages and templates,
    // and with Remove the dead ends too; each page that changed is saved and
    // marked for the next run. The page shown in the editor is saved first
    // and, when anything changed, shown again. Returns the pages rewritten.
    QStringList apply(DeadEnds deadEnds);

private:
    // Takes the page's dead ends out; true when there were any.
    bool removeDeadEnds(WebPageData &page) const;

    WebProject &m_site;
    QString m_pageName;
};
