#pragma once

// Small registered component kinds for the tests of the page scene, its
// items, editor objects and undo commands. Several test classes of
// one program may include it: the classes register once.

#include "core/serialization/wysiwygdatageneric.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygcomponentbutton.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "support/inlineregistration.h"

#include <QColor>
#include <QPainter>
#include <QStringList>

// An editor object that paints its component in one colour and logs what
// the item tells it: "geometry:<reason>", "size", "init:new", "init:old".
// Long reasons (stored states) are logged as "geometry:dump".
class TestsModule : public WysiwygModuleGeneric
{
public:
    void paintComponent(QPainter *painter) override
    {
        painter->fillRect(QRectF(QPointF(0, 0), QSizeF(data()->geometry.size)), fill);
    }
    QStringList inspectorSheetNames() const override { return {QStringLiteral("InspectorGeometry")}; }
    QString inspectorTitle() const override { return QStringLiteral("Tests"); }
    // The caption of the data names the component in command texts.
    QString componentName() const override;

    void initComponent(bool isNew) override
    {
        events.append(isNew ? QStringLiteral("init:new") : QStringLiteral("init:old"));
    }
    void geometryChanged(const QString &reason) override
    {
        const bool stored = reason.startsWith(QLatin1String("<?xml"));
        events.append(QStringLiteral("geometry:") + (stored ? QStringLiteral("dump") : reason));
        if (stored)
            previousDump = reason;
    }
    void sizeChanged() override { events.append(QStringLiteral("size")); }
    bool isRotatable() const override { return rotatable; }
    bool canDropMimeData(const QMimeData *) const override
    {
        ++dropQuestions;
        return true;
    }
    QList<WysiwygComponentButton *> createActionButtons() override
    {
        if (!buttons)
            return {};
        return {new WysiwygComponentButton(this, &WysiwygModuleGeneric::action_remove),
                new WysiwygComponentButton(this, &WysiwygModuleGeneric::action_show_inspector)};
    }

    QColor fill = Qt::red;
    QStringList events;
    QString previousDump;
    mutable int dropQuestions = 0;
    bool rotatable = false;

    // Components created while set get a remove and an inspector button.
    static inline bool withButtons = false;
    // Taken when made: the component asks for its buttons when it first
    // shows them.
    const bool buttons = withButtons;
};

class TestsData : public WysiwygDataGeneric
{
public:
    void mapData(XmlMappingContext *ctx) override
    {
        mapString(ctx, QStringLiteral("caption"), &caption);
    }
    WysiwygModuleGeneric *createModule() override { return new TestsModule; }

    QString caption;
};

inline QString TestsModule::componentName() const
{
    const auto *testsData = dynamic_cast<const TestsData *>(data());
    return testsData ? testsData->caption : WysiwygModuleGeneric::componentName();
}

class TestsDataButton : public TestsData
{
    QUILLORA_XML_CLASS
};

class TestsDataImage : public TestsData
{
    QUILLORA_XML_CLASS
};

// Component data whose class makes no editor object.
class TestsDataOrphan : public WysiwygDataGeneric
{
    QUILLORA_XML_CLASS
};

QUILLORA_REGISTER_XML_CLASS_INLINE(TestsDataButton);
QUILLORA_REGISTER_XML_CLASS_INLINE(TestsDataImage);
QUILLORA_REGISTER_XML_CLASS_INLINE(TestsDataOrphan);

// The "dump" of a button component with the given caption and geometry.
inline QString buttonDump(const QString &caption, const QPoint &pos = QPoint(0, 0),
                          const QSize &size = QSize(100, 50), int z = 0, int layer = -1)
{
    TestsDataButton data;
    data.caption = caption;
    data.geometry.pos = pos;
    data.geometry.size = size;
    data.geometry.z = z;
    data.geometry.layer = layer;
    return data.toXmlString(QStringLiteral("dump"), true);
}

inline TestsModule *testsModule(const WysiwygComponent *item)
{
    return item ? dynamic_cast<TestsModule *>(item->module()) : nullptr;
}

inline QString captionOf(const WysiwygComponent *item)
{
    const auto *data = item ? dynamic_cast<const TestsData *>(item->componentData()) : nullptr;
    return data ? data->caption : QString();
}
