#pragma once

#include "publishing/synchroelement.h"

#include <QHash>
#include <QMap>
#include <QString>

#include <optional>

class ResourceReference;
class WebProject;

// What a copy of a generated site holds: one element per file with the
// modification id its content had when it was last generated or sent.
//
// Only the checks that a generation run makes are here so far.
class WebSiteSynchronizationStatus
{
public:
    // True when an element of that name holds the same non-empty id: it is
    // then marked unchanged and given the seen flag. Otherwise false, and
    // an element with the new id and the seen flag replaces it, unless the
    // id is empty while an element exists (nothing changes then).
    bool checkElement(const QString &name, const QString &id, bool seen);

    // checkElement() for the file made from reference, named prefix + the
    // name override (or, without one, the reference's published id). A
    // page's id also holds the language, the site key and the site's
    // multilingual switch: "fr#site#1#id". A reference without a
    // modification id never counts as unchanged. False for null.
    bool checkReferenceElement(const QString &prefix, const ResourceReference *reference,
                               const WebProject *project, const QString &siteKey,
                               const QString &languageCode, const QString &nameOverride);

    // Takes back what the last check of that name recorded, for a file that
    // could not be written after all: the element held before comes back,
    // marked seen since its file is still the published one; a name that
    // was new goes.
    void discardElement(const QString &name);

    bool contains(const QString &name) const { return m_elements.contains(name); }
    // Copies the element held under name into out; false, out untouched,
    // when there is none.
    bool lookupElement(const QString &name, SynchroElement &out) const;

private:
    void setElement(const QString &name, const SynchroElement &element);

    QMap<QString, SynchroElement> m_elements;
    // The elements as they were before a check replaced them; nothing for
    // names that were new.
    QHash<QString, std::optional<SynchroElement>> m_replaced;
};
