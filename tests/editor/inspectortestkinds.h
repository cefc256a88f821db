#pragma once

// Small registered component kinds for the tests of the inspector and its
// property bindings: fields of every bound type, and editor objects whose
// page names and property hook a test chooses. Several test
// classes of one program may include it: the classes register once.

#include "core/values/richtextstyle.h"
#include "core/values/trelmcolor.h"
#include "core/serialization/wysiwygdatageneric.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "support/inlineregistration.h"

#include <QColor>
#include <QPainter>
#include <QPointer>
#include <QStringList>

// An editor object that names the pages a test gives it, and logs the
// senders its property hook receives.
class InspectedModule : public WysiwygModuleGeneric
{
public:
    explicit InspectedModule(const QStringList &pages, const QStringList &secondaryPages)
        : m_pages(pages)
        , m_secondaryPages(secondaryPages)
    {
    }

    void paintComponent(QPainter *painter) override
    {
        painter->fillRect(QRectF(QPointF(0, 0), QSizeF(data()->geometry.size)), Qt::gray);
    }
    QStringList inspectorSheetNames() const override { return m_pages; }
    QStringList secondaryInspectorSheetNames() const override { return m_secondaryPages; }
    QString inspectorTitle() const override;
    bool canEditInPlace() const override { return true; }

    bool onPropertyChanged(QObject *sender, WysiwygDataGeneric *, WysiwygDataGeneric *) override
    {
        hookSenders.append(sender);
        return hookResult;
    }
    void inspectorSheetActivated(WysiwygInspectorSheet *sheet) override
    {
        activatedSheets.append(sheet);
    }

    QList<QPointer<QObject>> hookSenders;
    QList<WysiwygInspectorSheet *> activatedSheets;
    bool hookResult = false;

private:
    QStringList m_pages;
    QStringList m_secondaryPages;
};

// Component data with a field of every type the binders handle.
class InspectedData : public WysiwygDataGeneric
{
public:
    void mapData(XmlMappingContext *ctx) override
    {
        mapString(ctx, QStringLiteral("text"), &text);
        mapBool(ctx, QStringLiteral("flag"), &flag);
        mapInt(ctx, QStringLiteral("number"), &number);
        mapColor(ctx, QStringLiteral("colour"), &colour);
        mapObject(ctx, QStringLiteral("themed"), &themed);
        mapObject(ctx, QStringLiteral("style"), &style);
        mapString(ctx, QStringLiteral("family"), &family);
        mapString(ctx, QStringLiteral("notes"), &notes);
    }

    QString text;
    bool flag = false;
    int number = 0;
    QColor colour;
    TrelmColor themed;
    RichTextStyle style;
    QString family;
    QString notes;
};

// A text-like kind: the shared pages, a page of its own, the geometry page
// and the page for in-place editing.
class InspectedText : public InspectedData
{
    QUILLORA_XML_CLASS

public:
    WysiwygModuleGeneric *createModule() override
    {
        return new InspectedModule({QStringLiteral("TestPageShared"),
                                    QStringLiteral("TestPageTextOnly"),
                                    QStringLiteral("TestPageSingle"),
                                    QStringLiteral("InspectorGeometry")},
                                   {QStringLiteral("TestPageSecondary")});
    }
};

// An image-like kind: the shared pages only.
class InspectedImage : public InspectedData
{
    QUILLORA_XML_CLASS

public:
    WysiwygModuleGeneric *createModule() override
    {
        return new InspectedModule({QStringLiteral("TestPageSingle"),
                                    QStringLiteral("TestPageShared")},
                                   {});
    }
};

QUILLORA_REGISTER_XML_CLASS_INLINE(InspectedText);
QUILLORA_REGISTER_XML_CLASS_INLINE(InspectedImage);

inline QString InspectedModule::inspectorTitle() const
{
    return QStringLiteral("Inspected ") + data()->className();
}

inline InspectedData *inspectedData(const WysiwygComponent *item)
{
    return item ? dynamic_cast<InspectedData *>(item->componentData()) : nullptr;
}

inline InspectedData *inspectedReference(const WysiwygComponent *item)
{
    return item && item->module() ? dynamic_cast<InspectedData *>(item->module()->referenceData())
                                  : nullptr;
}

inline InspectedModule *inspectedModule(const WysiwygComponent *item)
{
    return item ? dynamic_cast<InspectedModule *>(item->module()) : nullptr;
}
