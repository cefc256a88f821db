#pragma once

#include <QGraphicsRectItem>
#include <QIcon>
#include <QPixmap>

class WysiwygModuleGeneric;

// An action button beside a selected component: a 23 x 23 item of the
// component's scene that draws a coloured background and an icon (larger
// under the mouse) and, when released, calls a slot of the component's
// editor object by name. The component item places, shows and hides it.
class WysiwygComponentButton : public QGraphicsRectItem
{
public:
    enum { Type = QGraphicsItem::UserType + 3 };

    // slotName: a slot of module without signature, such as
    // "action_remove"; it must live as long as the button.
    WysiwygComponentButton(WysiwygModuleGeneric *module, const char *slotName);
    ~WysiwygComponentButton() override;

    int type() const override { return Type; }

    // 0 red, 1 blue; any other value draws no background.
    void setState(int state);
    int state() const;
    void setIcon(const QIcon &icon);
    QPixmap backgroundPixmap() const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    int mState = 1;
    WysiwygModuleGeneric *mModule;
    const char *mSlotName;
    QIcon mIcon;
};
