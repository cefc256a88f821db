#pragma once

#include "core/serialization/xmlmapping.h"
#include "core/serialization/xmlmappingvector.h"
#include "model/publication/synchrodifference.h"
#include "model/publication/synchroelement.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QDomDocument;
class ResourceReference;
class WebProject;

// What a copy of a generated site holds: one element per file with the
// modification id its content had when it was last generated or sent,
// stored as the synchronisation file (root "synchro_status").
//
// Per folder it also counts the stores into it less the removals from it,
// so that a publication finds the server folders it has emptied.
class WebSiteSynchronizationStatus : public QObject, public XmlMapping
{
    Q_OBJECT

public:
    explicit WebSiteSynchronizationStatus(QObject *parent = nullptr);

    QString elementName() const override;
    void xmlSerialize(XmlMappingContext *ctx) override;

    const QString &idModificationProject() const { return m_idModificationProject; }
    void setIdModificationProject(const QString &id) { m_idModificationProject = id; }

    // Replaces the elements by those of a synchronisation file. Bytes that
    // are not such a file leave no element; the project id is kept when
    // the file has none. Always true.
    bool readFromData(const QByteArray &data);
    bool readFromDocument(const QDomDocument &document);
    // Writes the elements met in this run, in name order, replacing the
    // file whole or not at all. False, with why in error when given, when
    // it could not be written. Given the site's folder, the file is held to
    // it and its folder made there (see StoredFileWriter); otherwise the
    // folder of path must exist.
    bool writeToFile(const QString &path, const QString &siteFolder = QString(),
                     QString *error = nullptr);

    // True when an element of that name holds the same non-empty id: it is
    // then marked unchanged and given the seen flag. Otherwise false, and
    // an element with the new id and the seen flag replaces it, unless the
    // id is empty while an element exists (nothing changes then).
    bool checkElement(const QString &name, const QString &id, bool seen);

    // checkElement() for the file made from reference, named prefix + the
    // name override (or, without one, the reference's published id). A
    // page's id also holds the language, the site key and the site's
    // multilingual switch: "fr#site#1#id". A reference without a
    // modification id never counts as unchanged. False for null. Given the
    // GeneratorStamp of the program writing the file (a file a page writes),
    // checkGeneratedElement() with that id.
    bool checkReferenceElement(const QString &prefix, const ResourceReference *reference,
                               const WebProject *project, const QString &siteKey,
                               const QString &languageCode, const QString &nameOverride,
                               int generator = 0);

    // checkElement() for a file the program of stamp generator writes from
    // a record of id recordId: unchanged when the element holds an id made
    // from that record and was written or found current by that program.
    // Otherwise the element gets the record's id stamped by generator
    // (GeneratorStamp::stampedId()), and what it held is kept for
    // keepOutputOfOtherGenerator().
    bool checkGeneratedElement(const QString &name, const QString &recordId, int generator);
    // checkGeneratedElement() for a picture built at the default quality of
    // stamp (see ImageBuildTask::defaultQualityStamp()). An element of the
    // same record without a stamp, which an earlier version wrote, counts
    // as unchanged and takes the stamp: that version built the whole site
    // again whenever the default quality changed.
    bool checkStampedElement(const QString &name, const QString &recordId, int stamp);
    // Whether the last check of that name found the file written from the
    // same record by a program of another stamp.
    bool isRewrittenForGenerator(const QString &name) const;
    // For such a file that the new program writes as the old one did: the
    // element held before comes back, with its id (the server's copy is
    // current), as found current by the new program. False, nothing changed,
    // for any other file.
    bool keepOutputOfOtherGenerator(const QString &name);

    // Takes back what the last check of that name recorded, for a file that
    // could not be written after all: the element held before comes back,
    // marked seen since its file is still the published one; a name that
    // was new goes.
    void discardElement(const QString &name);

    // Stores a copy of element under name, replacing any element held
    // there, and counts one store into the name's folder.
    void setElement(const QString &name, const SynchroElement &element);
    // Removes the element held under name, if any, and counts one removal
    // from its folder (a folder without count gets 0).
    void removeElement(const QString &name);
    void removeElements(const QStringList &names);
    // Records a file sent with that id.
    void recordPublished(const QString &name, const QString &id, bool seen);

    bool contains(const QString &name) const { return m_elements.contains(name); }
    // The names of the elements held, in name order.
    QStringList names() const { return m_elements.keys(); }
    // Copies the element held under name into out; false, out untouched,
    // when there is none.
    bool lookupElement(const QString &name, SynchroElement &out) const;
    void setAllSeen(bool seen);
    // The element held under name, if any, counts as met in this run.
    void markSeen(const QString &name);

    // The names not met in this run and those met with a new id, in name
    // order. True when either list is not empty.
    bool collectChanges(QStringList &notSeen, QStringList &changed) const;
    // What must be sent and removed to turn previous into this status. A
    // different project id sends every element met in this run.
    SynchroDifference compareWith(const WebSiteSynchronizationStatus &previous) const;

    // Per folder ("a/b/"; files at the top have none): stores less removals.
    QMap<QString, int> folderCounts() const { return m_folderCounts; }
    // Diagnostics: " *" before the elements met, " +" after the changed.
    QString summaryText() const;

    // The folder key of an element name: "a/b/" for "a/b/c.html", empty
    // for a file at the top.
    static QString folderKey(const QString &name);

signals:
    void message(const QString &text);

private:
    QMap<QString, SynchroElement> m_elements;
    QMap<QString, int> m_folderCounts;
    QString m_idModificationProject;
    XmlMappingVector<SynchroElement> m_buffer;
    // The elements as they were before a check replaced them; nothing for
    // names that were new.
    QHash<QString, std::optional<SynchroElement>> m_replaced;
};
