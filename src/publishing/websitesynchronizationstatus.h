#pragma once

#include <QHash>
#include <QString>

// What the last publication of a site sent: one entry per published element
// with the modification id it had.
//
// Only the check that generation makes is here so far.
class WebSiteSynchronizationStatus
{
public:
    // True when an entry of that name holds the same non-empty id (the entry
    // is then marked present and given the flag). Otherwise false, and the
    // name is recorded with the new id as an element to publish, unless the
    // id is empty while an entry exists.
    bool checkElement(const QString &name, const QString &modificationId, bool flag);

    // Takes back what the last checkElement of that name recorded, for an
    // element that could not be built after all.
    void discardElement(const QString &name);

    bool contains(const QString &name) const { return m_entries.contains(name); }
    QString modificationId(const QString &name) const { return m_entries.value(name).id; }
    bool isToPublish(const QString &name) const { return m_entries.value(name).toPublish; }

private:
    struct Entry
    {
        QString id;
        bool present = false;
        bool flag = false;
        bool toPublish = false;
    };
    // The entries as they were before checkElement recorded a new id.
    QHash<QString, Entry> m_replaced;
    QHash<QString, Entry> m_entries;
};
