#pragma once

#include <QString>
#include <QStringList>

class WebProject;

// What a page leaves behind in the rest of its site as it is deleted: the
// links that lead to it.
class PageLinkRemoval
{
public:
    // site must outlive the removal.
    PageLinkRemoval(WebProject &site, const QString &pageName);

    // Takes every link to the page out of the other pages and templates;
    // each page that lost one is saved and marked for the next run. Returns
    // the pages rewritten.
    QStringList apply();

private:
    WebProject &m_site;
    QString m_pageName;
};
