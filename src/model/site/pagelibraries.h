#pragma once

#include "model/site/componentkinds.h"
#include "model/site/platformscripts.h"

#include <QString>
#include <QStringList>

#include <vector>

class HTMLGenerationContext;
class LibrariesResource;
class WebProject;

// The library files one page reads with its head: those of the platform's
// groups (PlatformScripts) the page uses or every page reads, with the
// families' groups (ComponentKinds::ScriptGroup) the page uses at their
// places, and which of them wait for the page's first paint; and what the
// families' groups run once the page is read.
class PageLibraries
{
public:
    // For page written for site; waiting tells whether the page's scripts
    // wait for its first paint.
    PageLibraries(const HTMLGenerationContext *page, const WebProject *site, bool waiting);

    // The head's lines, in their order; on a waiting page without the
    // scripts that wait.
    const QString &head() const { return m_head; }
    // On a waiting page, the addresses of the scripts that wait, in the
    // head's order; empty on another page.
    const QStringList &laterScripts() const { return m_later; }
    // On a waiting page, the addresses of the style sheets that come with
    // those scripts, in the head's order; empty on another page.
    const QStringList &laterStyleSheets() const { return m_laterStyleSheets; }
    // The ready code of the families' groups the page uses, in the head's
    // order.
    const QString &readyCode() const { return m_ready; }

    // Whether a family's group the page uses reads files or code with the
    // head that may call jQuery or the runtime while the page is read.
    static bool familyCodeRunsWhileRead(const HTMLGenerationContext *page,
                                        const WebProject *site);

private:
    void addPlatformGroup(const PlatformScripts::Group &group);
    // The families' groups the page uses at one side of a platform group.
    void addFamilyGroups(ComponentKinds::HeadPlace::Side side, const QString &platformGroup);
    void addFamilyStyleSheets();
    void addFile(const QString &file, bool mayWait);
    void addStyleSheetThatWaits(const QString &file);

    const HTMLGenerationContext *m_page;
    const WebProject *m_site;
    // The families' groups the page uses, in their order.
    std::vector<const ComponentKinds::ScriptGroup *> m_usedFamilyGroups;
    const LibrariesResource *m_libraries;
    bool m_waiting;
    QString m_head;
    QStringList m_later;
    QStringList m_laterStyleSheets;
    QString m_ready;
};
