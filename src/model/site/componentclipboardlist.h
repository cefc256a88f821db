#pragma once

#include "core/serialization/componentclipboardcontext.h"
#include "core/serialization/xmlmapping.h"
#include "core/serialization/xmlmappinglist.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <memory>
#include <vector>

class QMimeData;
class WysiwygDataGeneric;

// Carries copied page components through the system clipboard: their data
// and where they come from, as XML under a private clipboard format.
class ComponentClipboardList : public XmlMapping
{
public:
    ComponentClipboardList();
    ~ComponentClipboardList() override;

    void xmlSerialize(XmlMappingContext *ctx) override;

    QString sourceKey() const;
    QString sourcePage() const;

    // Puts copies of the components' data on the clipboard, with the copying
    // site's key and resources folder and the page. False for no components.
    static bool writeToClipboard(const QList<const WysiwygDataGeneric *> &components, const QString &key,
                                 const QString &pathResources, const QString &keyPage);
    // New component data from the clipboard for the receiving site and page,
    // in ascending stacking order, adapted to the page, shifted when pasted
    // back into the page of the copy, and with new identities.
    static std::vector<std::unique_ptr<WysiwygDataGeneric>>
    readFromClipboard(const QMimeData *mimeData, const QString &key, const QString &pathResources,
                      const QString &keyPage);
    static bool hasComponents(const QMimeData *mimeData);

    static const QString mimeType;
    // The shift that the next paste into the page of the copy adds.
    static QPoint pasteOffset();

    ComponentClipboardContext context;
    XmlMappingList list_components;
};
