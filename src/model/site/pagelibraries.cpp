/*
 * Sorts the library files of one page into the head's markup and the lists of what loads later,
 * and gathers the families' ready code beside them. All of it happens in the constructor: it picks
 * the used families' groups, then walks the platform's groups in their order, and that walk fixes
 * the order of every result. Each file ends in addFile() or addStyleSheetThatWaits(), which choose
 * between a tag in the head and an address in a list. Without a site there are no file entries,
 * but the families' head and ready code is still collected.
 */
#include "model/site/pagelibraries.h"

#include "model/output/htmlgenerationcontext.h"
#include "model/resources/librariesresource.h"
#include "model/site/webproject.h"

namespace {

// Only scripts wait: a style sheet is read with the head, so that the page
// shows in its look, but for one that styles only what the scripts show.
bool isScript(const QString &file)
{
    return file.endsWith(QLatin1String(".js"), Qt::CaseInsensitive);
}

// A null page uses no group, so only the platform groups marked always are added for it.
bool usedOn(const HTMLGenerationContext *page, const QString &group)
{
    return page && page->hasLibraryGroup(group);
}

} // namespace

PageLibraries::PageLibraries(const HTMLGenerationContext *page, const WebProject *site,
                             bool waiting)
    : m_page(page)
    , m_site(site)
    , m_libraries(site ? site->staticFiles() : nullptr)
    , m_waiting(waiting)
{
    // Each platform group asks for the families' groups at its sides: the
    // ones the page uses are picked once, and a page uses few.
    for (const ComponentKinds::ScriptGroup &group : ComponentKinds::scriptGroups()) {
        if (usedOn(page, group.name))
            m_usedFamilyGroups.push_back(&group);
    }
    for (const PlatformScripts::Group &group : PlatformScripts::groups()) {
        // Both calls stand outside the condition below: a family's group keeps its place even when
        // the platform group it names is not on the page.
        addFamilyGroups(ComponentKinds::HeadPlace::Before, group.name);
        if (group.always || usedOn(page, group.name))
            addPlatformGroup(group);
        addFamilyGroups(ComponentKinds::HeadPlace::After, group.name);
    }
}

// Static, so it can be asked before the waiting flag that the constructor takes is settled. One
// used group that loads with the runtime and has a head file or head code is enough.
bool PageLibraries::familyCodeRunsWhileRead(const HTMLGenerationContext *page,
                                            const WebProject *site)
{
    for (const ComponentKinds::ScriptGroup &group : ComponentKinds::scriptGroups()) {
        if (group.loading == ComponentKinds::ScriptLoading::WithTheRuntime
            && usedOn(page, group.name)
            && (!group.headFiles.isEmpty()
                || !ComponentKinds::headCode(group.name, page, site).isEmpty()))
            return true;
    }
    return false;
}

void PageLibraries::addPlatformGroup(const PlatformScripts::Group &group)
{
    for (const QString &file : group.headFiles) {
        // With styleSheetsWait, "a.css" goes to the waiting style sheets while "a.js" still goes
        // through addFile() as a script.
        if (group.styleSheetsWait && !isScript(file))
            addStyleSheetThatWaits(file);
        else
            addFile(file, isScript(file));
    }
    if (!group.oldExplorerStyleSheets.isEmpty()) {
        m_head += QStringLiteral("<!--[if lte IE 7]>\n");
        for (const QString &file : group.oldExplorerStyleSheets)
            addFile(file, false);
        m_head += QStringLiteral("<![endif]-->\n");
    }
    if (group.siteStyle)
        addFamilyStyleSheets();
}

void PageLibraries::addFamilyGroups(ComponentKinds::HeadPlace::Side side,
                                    const QString &platformGroup)
{
    for (const ComponentKinds::ScriptGroup *group : m_usedFamilyGroups) {
        if (group->place.side != side || group->place.platformGroup.toString() != platformGroup)
            continue;
        // Scripts of a group with any other loading stay in the head even on a waiting page.
        const bool mayWait = group->loading == ComponentKinds::ScriptLoading::AfterFirstPaint;
        for (const QString &file : group->headFiles)
            addFile(file, mayWait && isScript(file));
        m_head += ComponentKinds::headCode(group->name, m_page, m_site);
        m_ready += ComponentKinds::readyCode(group->name, m_page, m_site);
    }
}

void PageLibraries::addFamilyStyleSheets()
{
    for (const ComponentKinds::ScriptGroup *group : m_usedFamilyGroups) {
        for (const QString &file : group->styleSheets)
            addFile(file, false);
    }
}

void PageLibraries::addFile(const QString &file, bool mayWait)
{
    if (!m_libraries)
        return;
    // On a page that does not wait, the script stays in the head and mayWait is handed on to its
    // tag.
    if (m_waiting && mayWait)
        m_later.append(m_libraries->libraryFileUrl(file));
    else
        m_head += m_libraries->includeTag(file, false, mayWait);
}

void PageLibraries::addStyleSheetThatWaits(const QString &file)
{
    if (!m_waiting)
        addFile(file, false);
    else if (m_libraries)
        m_laterStyleSheets.append(m_libraries->libraryFileUrl(file));
}
