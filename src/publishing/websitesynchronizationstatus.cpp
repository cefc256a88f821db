#include "publishing/websitesynchronizationstatus.h"

bool WebSiteSynchronizationStatus::checkElement(const QString &name, const QString &modificationId,
                                                bool flag)
{
    const auto it = m_entries.find(name);
    if (it != m_entries.end() && !modificationId.isEmpty() && it->id == modificationId) {
        it->present = true;
        it->flag = flag;
        return true;
    }
    if (it != m_entries.end() && modificationId.isEmpty())
        return false;
    if (it != m_entries.end())
        m_replaced.insert(name, *it);
    else
        m_replaced.remove(name);
    Entry entry;
    entry.id = modificationId;
    entry.present = true;
    entry.flag = flag;
    entry.toPublish = true;
    m_entries.insert(name, entry);
    return false;
}

void WebSiteSynchronizationStatus::discardElement(const QString &name)
{
    const auto replaced = m_replaced.find(name);
    if (replaced != m_replaced.end()) {
        m_entries.insert(name, *replaced);
        m_replaced.erase(replaced);
    } else {
        m_entries.remove(name);
    }
}
