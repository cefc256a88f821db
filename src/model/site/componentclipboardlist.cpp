/*
 * Copies page components to the clipboard as XML and turns such XML back into new components.
 * writeToClipboard fills a temporary list with clones and the source's context and serializes it;
 * readFromClipboard parses that text, compares the recorded site and page with the receiving ones,
 * and from this decides on conversion and shift. Both sides share mimeType, the root tag and one
 * static offset, which carries state from one call to the next.
 */
#include "model/site/componentclipboardlist.h"

#include "core/serialization/wysiwygdatageneric.h"
#include "core/serialization/xmlmapping.h"
#include "model/site/webpagedata.h"
#include "model/site/webproject.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QtDebug>

#include <algorithm>

const QString ComponentClipboardList::mimeType =
    QStringLiteral("application/x-qt-windows-mime;version='2.5';value='trelmatic_components'");

namespace {

// Reset by every copy and by every paste from another site, raised by every
// paste back into the page of the copy. Only the GUI thread touches it.
QPoint currentPasteOffset;

const WysiwygDataGeneric *asComponent(const XmlMapping *item)
{
    return dynamic_cast<const WysiwygDataGeneric *>(item);
}

// The clipboard may hold anything that names itself our format: keep only
// component data.
void dropNonComponents(XmlMappingList &list)
{
    // Runs from the end because a removal shifts the later items: with three items and the middle
    // one dropped, index 0 is still unvisited and in place.
    for (int i = list.count() - 1; i >= 0; --i) {
        if (!asComponent(list.at(i))) {
            qWarning().noquote() << QStringLiteral("Pasted object of class '%1' is no page component; left out")
                                        .arg(list.at(i)->className());
            list.removeAt(i);
        }
    }
}

} // namespace

ComponentClipboardList::ComponentClipboardList() = default;

ComponentClipboardList::~ComponentClipboardList() = default;

void ComponentClipboardList::xmlSerialize(XmlMappingContext *ctx)
{
    mapObject(ctx, QStringLiteral("context"), &context);
    mapObjectList(ctx, QStringLiteral("list_components"), list_components);
}

QString ComponentClipboardList::sourceKey() const
{
    return context.key;
}

QString ComponentClipboardList::sourcePage() const
{
    return context.key_page;
}

QPoint ComponentClipboardList::pasteOffset()
{
    return currentPasteOffset;
}

bool ComponentClipboardList::hasComponents(const QMimeData *mimeData)
{
    return mimeData && mimeData->hasFormat(mimeType);
}

bool ComponentClipboardList::writeToClipboard(const QList<const WysiwygDataGeneric *> &components,
                                              const QString &key, const QString &pathResources,
                                              const QString &keyPage)
{
    currentPasteOffset = QPoint(0, 0);
    if (components.isEmpty())
        return false;

    ComponentClipboardList list;
    list.context.setContext(key, pathResources, keyPage);
    // Null entries are skipped; a list of nothing but nulls still puts an empty component list on
    // the clipboard and returns true.
    for (const WysiwygDataGeneric *data : components) {
        if (data)
            list.list_components.append(data->clone());
    }

    auto *mimeData = new QMimeData;
    mimeData->setData(mimeType, list.toXmlString(XmlMapping::dumpTag, true).toUtf8());
    // The clipboard takes ownership of mimeData, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(mimeData, QClipboard::Clipboard);
    return true;
}

std::vector<std::unique_ptr<WysiwygDataGeneric>>
ComponentClipboardList::readFromClipboard(const QMimeData *mimeData, const QString &key,
                                          const QString &pathResources, const QString &keyPage)
{
    std::vector<std::unique_ptr<WysiwygDataGeneric>> pasted;
    if (!mimeData)
        return pasted;

    // Decoding stops at the first zero byte or at the end of the data: six bytes whose last two
    // are zero give four. Data without this format gives an empty text.
    const QByteArray bytes = mimeData->data(mimeType);
    const QString text =
        QString::fromUtf8(bytes.constData(), int(qstrnlen(bytes.constData(), uint(bytes.size()))));

    ComponentClipboardList list;
    list.fromXmlString(text, XmlMapping::dumpTag);

    ComponentClipboardContext target;
    target.setContext(key, pathResources, keyPage);

    const bool sameSite = list.sourceKey() == key;
    const bool samePage = sameSite && list.sourcePage() == keyPage;
    if (!sameSite)
        currentPasteOffset = QPoint(0, 0);

    // Components of older generations are no component data yet: they are
    // converted before anything that is not component data is dropped.
    if (!sameSite) {
        if (WebProject *project = WebProject::current()) {
            if (WebPageData *page = project->loadPage(keyPage, true))
                WebPageData::convertLegacyComponents(page, list.list_components);
        }
    }
    dropNonComponents(list.list_components);

    // The comparison dereferences the cast unchecked, which holds only because dropNonComponents
    // has just run.
    std::sort(list.list_components.begin(), list.list_components.end(),
              [](const XmlMappingList::Item &a, const XmlMappingList::Item &b) {
                  return asComponent(a.get())->geometry.z < asComponent(b.get())->geometry.z;
              });

    // Raised before the loop, so one paste shifts its components alike: the first paste after a
    // copy adds 10,10 and the second 20,20. A paste into another page of the same site leaves the
    // offset as it is, so the next one back adds 30,30.
    if (samePage)
        currentPasteOffset += QPoint(10, 10);

    for (const auto &item : list.list_components) {
        std::unique_ptr<XmlMapping> copy = item->clone();
        auto *component = dynamic_cast<WysiwygDataGeneric *>(copy.get());
        if (!component)
            continue;
        // Ownership passes on only after the cast has succeeded; on the continue above, copy still
        // deletes the clone.
        copy.release();
        std::unique_ptr<WysiwygDataGeneric> owned(component);
        owned->pasteInto(list.context, target);
        if (samePage)
            owned->geometry.pos += currentPasteOffset;
        owned->renewIdentity();
        pasted.push_back(std::move(owned));
    }
    return pasted;
}
