/*
 * Keeps one element per file of a generated site and decides from ids and stamps whether a file is
 * still current. Elements read from a synchronisation file start unseen; the check methods mark
 * them or replace them, and collectChanges(), compareWith() and writeToFile() then go by those
 * flags. What a check overwrites is kept in m_replaced, so that keepOutputOfOtherGenerator() and
 * discardElement() can take the check back. Stores made through setElement() also raise the folder
 * counts, while these two write to the map directly.
 */
#include "model/publication/websitesynchronizationstatus.h"

#include "core/foundation/storedfilewriter.h"
#include "core/serialization/xmldocumentreader.h"
#include "model/output/generatorstamp.h"
#include "model/output/projectgeneration.h"
#include "model/resources/resourcereference.h"
#include "model/site/sitelanguagesettings.h"
#include "model/site/webproject.h"

#include <QDebug>
#include <QDomDocument>
#include <QFileInfo>

namespace {
// Shared by elementName(), reading and writing, which have to agree on the root.
const QString RootTag = QStringLiteral("synchro_status");
}

WebSiteSynchronizationStatus::WebSiteSynchronizationStatus(QObject *parent)
    : QObject(parent)
{
}

QString WebSiteSynchronizationStatus::elementName() const
{
    return RootTag;
}

// Maps the buffer and not the element map: readFromDocument() empties the buffer into the map, and
// writeToFile() fills it just before the text is made.
void WebSiteSynchronizationStatus::xmlSerialize(XmlMappingContext *ctx)
{
    mapString(ctx, QStringLiteral("id_modification_project"), &m_idModificationProject);
    mapObject(ctx, QStringLiteral("synchro_elements"), &m_buffer);
}

bool WebSiteSynchronizationStatus::readFromData(const QByteArray &data)
{
    // Read as a page is: the records lie in the site folder, where anything
    // may have put them, so their depth is held within the reader's guard.
    QDomDocument document;
    if (!XmlDocumentReader::parse(document, data))
        document = QDomDocument();
    return readFromDocument(document);
}

bool WebSiteSynchronizationStatus::readFromDocument(const QDomDocument &document)
{
    // Emptied before the document is looked at, so a document that cannot be used leaves an empty
    // status and not the elements of an earlier one.
    m_elements.clear();
    m_folderCounts.clear();
    m_replaced.clear();
    m_buffer.clear();
    if (fromDomDocument(document, RootTag)) {
        // Every name becomes a path under the publication root, for sending
        // and for removing: one that would lead elsewhere is not a record.
        int dropped = 0;
        for (const SynchroElement &element : qAsConst(m_buffer)) {
            // Stored through setElement(), which rebuilds the folder counts along with the map; of
            // two records with the same name the later one stays.
            if (ProjectGeneration::isPlainRelativePath(element.name()))
                setElement(element.name(), element);
            else
                ++dropped;
        }
        if (dropped > 0)
            qWarning("%s: %d publication records with names outside the site are ignored",
                     Q_FUNC_INFO, dropped);
    }
    m_buffer.clear();
    return true;
}

bool WebSiteSynchronizationStatus::writeToFile(const QString &path, const QString &siteFolder,
                                               QString *error)
{
    m_buffer.clear();
    // Elements not met in this run are left out, so a file the site no longer has disappears from
    // the stored list.
    for (const SynchroElement &element : qAsConst(m_elements)) {
        if (element.isSeen())
            m_buffer.append(element);
    }
    const QByteArray text = toXmlString(RootTag, true).toUtf8();

    QString failure;
    if (StoredFileWriter::writeAll(path, siteFolder, text, &failure))
        return true;
    qWarning().noquote() << failure;
    if (error)
        *error = failure;
    return false;
}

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
        // The old element is copied before setElement() overwrites it; discardElement() needs it
        // to go back.
        m_replaced.insert(name, *it);
    } else {
        // The empty value says that the name was new. discardElement() then removes the name,
        // whereas a name without an entry here is left alone.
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
                                                         const QString &nameOverride,
                                                         int generator)
{
    if (!reference)
        return false;
    const QString name =
        prefix + (nameOverride.isEmpty() ? reference->publishedId() : nameOverride);
    // An empty id is passed on as it is. checkElement() and checkGeneratedElement() never match an
    // empty id, so the answer is false.
    QString id = reference->modificationId();
    // Without an id of its own the file is always built again: the page
    // part alone would match at every run.
    if (!id.isEmpty() && reference->kind() == ResourceReference::PageKind) {
        // The switch is part of the id, so turning a site multilingual changes "fr#site#0#id" into
        // "fr#site#1#id" and its pages no longer match.
        const bool multilingual = project && project->languageSettings().isMultilanguage();
        id = languageCode + QLatin1Char('#') + siteKey + QLatin1Char('#')
            + (multilingual ? QLatin1Char('1') : QLatin1Char('0')) + QLatin1Char('#') + id;
    }
    if (generator > 0)
        return checkGeneratedElement(name, id, generator);
    return checkElement(name, id, true);
}

bool WebSiteSynchronizationStatus::checkGeneratedElement(const QString &name,
                                                         const QString &recordId, int generator)
{
    const auto it = m_elements.find(name);
    if (it != m_elements.end()) {
        if (recordId.isEmpty())
            return false;
        // Record and stamp must both match. With record "r" held under stamp 3, a check for "r"
        // with stamp 4 ends in a replacement, which isRewrittenForGenerator() recognises
        // afterwards.
        if (GeneratorStamp::recordIdOf(it->id()) == recordId && it->generator() == generator) {
            it->setSeen(true);
            it->setUnchanged(true);
            return true;
        }
        m_replaced.insert(name, *it);
    } else {
        m_replaced.insert(name, std::nullopt);
    }
    SynchroElement element(name, GeneratorStamp::stampedId(recordId, generator));
    element.setGenerator(generator);
    element.setSeen(true);
    setElement(name, element);
    return false;
}

bool WebSiteSynchronizationStatus::checkStampedElement(const QString &name,
                                                       const QString &recordId, int stamp)
{
    const auto it = m_elements.find(name);
    // Only the stamp is added here and the id stays as recorded, so compareWith() still finds it
    // equal to the published one. An element that already has a stamp goes through the ordinary
    // check below.
    if (it != m_elements.end() && !recordId.isEmpty() && it->generator() == 0
        && it->id() == recordId) {
        it->setGenerator(stamp);
        it->setSeen(true);
        it->setUnchanged(true);
        return true;
    }
    return checkGeneratedElement(name, recordId, stamp);
}

bool WebSiteSynchronizationStatus::isRewrittenForGenerator(const QString &name) const
{
    const auto replaced = m_replaced.constFind(name);
    const auto current = m_elements.constFind(name);
    // False when no check has replaced the name, when the name was new, or when its element has
    // been removed since.
    if (replaced == m_replaced.cend() || !replaced->has_value() || current == m_elements.cend())
        return false;
    const SynchroElement &before = **replaced;
    return before.generator() != current->generator()
           && GeneratorStamp::recordIdOf(before.id()) == GeneratorStamp::recordIdOf(current->id());
}

bool WebSiteSynchronizationStatus::keepOutputOfOtherGenerator(const QString &name)
{
    if (!isRewrittenForGenerator(name))
        return false;
    const auto replaced = m_replaced.find(name);
    SynchroElement kept = **replaced;
    // The element keeps its old id but takes the new stamp. The next check by the same program
    // matches, because it compares only the record part of the id and the separate stamp.
    kept.setGenerator(m_elements.value(name).generator());
    kept.setSeen(true);
    kept.setUnchanged(true);
    // Counted once in its folder already, as the element it replaces.
    m_elements.insert(name, kept);
    // Dropping the entry settles the check: a second call, or a later discardElement(), finds
    // nothing to take back.
    m_replaced.erase(replaced);
    return true;
}

void WebSiteSynchronizationStatus::discardElement(const QString &name)
{
    const auto replaced = m_replaced.find(name);
    // Nothing was replaced under this name, for instance because the check found the file
    // unchanged.
    if (replaced == m_replaced.end())
        return;
    if (replaced->has_value()) {
        SynchroElement previous = **replaced;
        previous.setSeen(true);
        m_elements.insert(name, previous);
    } else {
        m_elements.remove(name);
    }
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

// The count rises on a replacement too: storing "a/b/x" twice gives "a/b/" a count of 2 with one
// element held.
void WebSiteSynchronizationStatus::setElement(const QString &name, const SynchroElement &element)
{
    m_elements.insert(name, element);
    const QString key = folderKey(name);
    if (!key.isEmpty())
        ++m_folderCounts[key];
}

// The count falls whether or not the name is held, so callers should remove only names they have
// stored.
void WebSiteSynchronizationStatus::removeElement(const QString &name)
{
    const QString key = folderKey(name);
    if (!key.isEmpty()) {
        const auto count = m_folderCounts.find(key);
        if (count == m_folderCounts.end())
            m_folderCounts.insert(key, 0);
        else
            --*count;
    }
    m_elements.remove(name);
}

void WebSiteSynchronizationStatus::removeElements(const QStringList &names)
{
    for (const QString &name : names)
        removeElement(name);
}

// The fresh element has no stamp and is not marked unchanged; with seen false, writeToFile()
// leaves it out.
void WebSiteSynchronizationStatus::recordPublished(const QString &name, const QString &id,
                                                   bool seen)
{
    SynchroElement element(name, id);
    element.setSeen(seen);
    setElement(name, element);
}

// Leaves the unchanged flag alone, so an element with a new id is still reported as changed by
// collectChanges().
void WebSiteSynchronizationStatus::markSeen(const QString &name)
{
    const auto it = m_elements.find(name);
    if (it != m_elements.end())
        it->setSeen(true);
}

// After clearing the flags, writeToFile() drops each element that is not met again.
void WebSiteSynchronizationStatus::setAllSeen(bool seen)
{
    for (SynchroElement &element : m_elements)
        element.setSeen(seen);
}

bool WebSiteSynchronizationStatus::collectChanges(QStringList &notSeen, QStringList &changed) const
{
    notSeen.clear();
    changed.clear();
    for (auto it = m_elements.cbegin(); it != m_elements.cend(); ++it) {
        // Unseen is tested first, so a name appears in one list at most.
        if (!it->isSeen())
            notSeen.append(it.key());
        else if (!it->isUnchanged())
            changed.append(it.key());
    }
    return !notSeen.isEmpty() || !changed.isEmpty();
}

SynchroDifference
WebSiteSynchronizationStatus::compareWith(const WebSiteSynchronizationStatus &previous) const
{
    SynchroDifference difference;
    // Ids are only compared while both sides come from the same project state; otherwise equal ids
    // do not spare a file from being sent.
    const bool projectChanged = m_idModificationProject != previous.m_idModificationProject;
    for (auto it = m_elements.cbegin(); it != m_elements.cend(); ++it) {
        if (!it->isSeen() || it.key().isEmpty())
            continue;
        if (!projectChanged) {
            // With a:1 and b:2 met here and a:1 and c:3 in previous, b is sent and c removed;
            // after a project change a is sent as well.
            const auto held = previous.m_elements.constFind(it.key());
            if (held != previous.m_elements.cend() && held->id() == it->id())
                continue;
        }
        difference.toSend.append(*it);
    }
    for (auto it = previous.m_elements.cbegin(); it != previous.m_elements.cend(); ++it) {
        if (it.key().isEmpty())
            continue;
        const auto here = m_elements.constFind(it.key());
        // An element held here but not met counts as gone, so its copy is removed.
        if (here == m_elements.cend() || !here->isSeen())
            difference.toRemove.append(it.key());
    }
    return difference;
}

QString WebSiteSynchronizationStatus::summaryText() const
{
    QString text;
    for (auto it = m_elements.cbegin(); it != m_elements.cend(); ++it) {
        // A file met with a new id gives " *a.html +<br>", an unchanged one " *a.html<br>".
        if (it->isSeen())
            text += QLatin1String(" *");
        text += it.key();
        if (!it->isUnchanged())
            text += QLatin1String(" +");
        text += QLatin1String("<br>");
    }
    return text;
}

QString WebSiteSynchronizationStatus::folderKey(const QString &name)
{
    // Works on the text of the name alone, so the file need not exist. QFileInfo gives "." for
    // "index.html" and "/" for "/index.html"; both count as the top.
    const QString folder = QFileInfo(name).path();
    if (folder == QLatin1String(".") || folder == QLatin1String("/"))
        return QString();
    return folder + QLatin1Char('/');
}
