#pragma once

#include <QPointer>
#include <QWidget>

class LayoutRuleWidget;
class QPainter;

// The scale strip of a ruler: exactly as long as the zoomed page and moved
// along its ruler so that its origin lies at the page's origin in the view.
// It draws the ticks and numbers; the guide markers are its children.
class LayoutRuleContentWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LayoutRuleContentWidget(LayoutRuleWidget *owner);
    ~LayoutRuleContentWidget() override;

    // The owner's orientation; horizontal without one.
    int orientation() const;
    // The owner's zoom; 1 without one.
    qreal zoom() const;
    // Draws the ticks every 5 units and, from zoom 1 on, the numbers every
    // 50 units, over the part of the strip visible in the ruler.
    void drawScale(QPainter *painter, const QRect &rect) const;

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<LayoutRuleWidget> mOwner;
};
