/*
 * Decides for each generated file whether the copy already made still counts, by comparing its
 * content id with the one recorded under its name. A check that finds a difference records the new
 * element at once and notes in m_replaced what stood there before, or that nothing did.
 * discardElement() reads that note to undo the record, so it has to follow the check of the same
 * name.
 */
#include "publishing/websitesynchronizationstatus.h"

#include "model/resourcereference.h"
#include "model/sitelanguagesettings.h"
#include "model/webproject.h"

bool WebSiteSynchronizationStatus::checkElement(const QString &name, const QString &id, bool seen)
{
    const auto it = m_elements.find(name);
    if (it != m_elements.end()) {
        if (id.isEmpty())
            return false;
        if (it->id() == id) {
            it->setSeen(seen);
            it->setUnchanged(true);
            return true;
        }
        // Has to come before setElement(), which overwrites the element the iterator points to. A
        // later differing check of the name replaces this note, so only the latest one can be
        // taken back.
        m_replaced.insert(name, *it);
    } else {
        m_replaced.insert(name, std::nullopt);
    }
    SynchroElement element(name, id);
    element.setSeen(seen);
    setElement(name, element);
    return false;
}

bool WebSiteSynchronizationStatus::checkReferenceElement(const QString &prefix,
                                                         const ResourceReference *reference,
                                                         const WebProject *project,
                                                         const QString &siteKey,
                                                         const QString &languageCode,
                                                         const QString &nameOverride)
{
    if (!reference)
        return false;
    const QString name =
        prefix + (nameOverride.isEmpty() ? reference->publishedId() : nameOverride);
    QString id = reference->modificationId();
    // Without an id of its own the file is always built again: the page
    // part alone would match at every run.
    if (!id.isEmpty() && reference->kind() == ResourceReference::PageKind) {
        // The switch is part of the id so that a page is built again when the site becomes
        // multilingual: "fr#main#0#42" then turns into "fr#main#1#42". A null project counts as 0.
        const bool multilingual = project && project->languageSettings().isMultilanguage();
        id = languageCode + QLatin1Char('#') + siteKey + QLatin1Char('#')
            + (multilingual ? QLatin1Char('1') : QLatin1Char('0')) + QLatin1Char('#') + id;
    }
    return checkElement(name, id, true);
}

void WebSiteSynchronizationStatus::discardElement(const QString &name)
{
    const auto replaced = m_replaced.find(name);
    if (replaced == m_replaced.end())
        return;
    if (replaced->has_value()) {
        SynchroElement previous = **replaced;
        previous.setSeen(true);
        m_elements.insert(name, previous);
    } else {
        m_elements.remove(name);
    }
    // With the note gone, a second call for the name does nothing.
    m_replaced.erase(replaced);
}

bool WebSiteSynchronizationStatus::lookupElement(const QString &name, SynchroElement &out) const
{
    const auto it = m_elements.constFind(name);
    if (it == m_elements.constEnd())
        return false;
    out = *it;
    return true;
}

void WebSiteSynchronizationStatus::setElement(const QString &name, const SynchroElement &element)
{
    m_elements.insert(name, element);
}
