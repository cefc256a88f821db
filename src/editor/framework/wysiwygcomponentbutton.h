#pragma once

#include <QGraphicsRectItem>
#include <QIcon>
#include <QPixmap>

#include <functional>

class WysiwygModuleGeneric;

// An action button beside a selected component: a 23 x 23 item of the
// component's scene that draws a coloured background and an icon (larger
// under the mouse) and, when released, runs an action of the component's
// editor object. The component item places, shows and hides it.
class WysiwygComponentButton : public QGraphicsRectItem
{
public:
    enum { Type = QGraphicsItem::UserType + 3 };

    // action: a member function of module, such as action_remove.
    template<typename Module, typename Owner>
    WysiwygComponentButton(Module *module, void (Owner::*action)())
        : WysiwygComponentButton(module, std::function<void()>([module, action] {
                                     (module->*action)();
                                 }))
    {
    }
    WysiwygComponentButton(WysiwygModuleGeneric *module, std::function<void()> action);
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
    std::function<void()> mAction;
    QIcon mIcon;
};
