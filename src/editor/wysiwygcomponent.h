#pragma once

#include <QGraphicsRectItem>
#include <QRectF>
#include <QSizeF>

#include <memory>

class QGraphicsScene;
class WysiwygDataGeneric;
class WysiwygModuleGeneric;

// The graphics item of one component on the page scene. It owns the
// component's editor object, which owns the component's data.
class WysiwygComponent : public QGraphicsRectItem
{
public:
    enum { Type = QGraphicsItem::UserType + 1 };

    explicit WysiwygComponent(QGraphicsScene *scene);
    ~WysiwygComponent() override;

    int type() const override { return Type; }

    // Binds the item to its editor object and takes ownership of it.
    void attachModule(WysiwygModuleGeneric *module, bool editable, bool isNew);
    // The data of the editor object; null without one.
    WysiwygDataGeneric *componentData() const;

    // The bounds of the rectangle (0, 0, width, height) turned by angle
    // degrees about the origin; x and y may be negative.
    static QRectF rotatedBoundingBox(const QSizeF &size, int angle);

private:
    std::unique_ptr<WysiwygModuleGeneric> m_module;
    bool m_editable = true;
};
