#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

class LayoutRuleCursorWidget;
class LayoutRuleSettings;
class LayoutRuleWidget;
class QGraphicsView;
class QPainter;
class QPoint;
class QWidget;

// Joins the two rulers of the page editor to its view: keeps the zoom and
// the page size, lines the scale strips up with the page as the view
// scrolls and zooms, shows and hides the rulers, draws the guide lines and
// moves the guides between the rulers and the page's stored settings.
class LayoutRuleProxy : public QObject
{
    Q_OBJECT

public:
    explicit LayoutRuleProxy(QObject *parent = nullptr);
    ~LayoutRuleProxy() override;

    // Binds the rulers and the corner to view; all three are hidden.
    void setRules(LayoutRuleWidget *horizontal, LayoutRuleWidget *vertical, QGraphicsView *view,
                  QWidget *corner);
    LayoutRuleWidget *horizontalRule() const;
    LayoutRuleWidget *verticalRule() const;
    QGraphicsView *view() const;

    qreal zoom() const { return mZoom; }
    QSize pageSize() const { return mPageSize; }
    bool isShown() const { return mShown; }

    // Moves the horizontal strip's origin under the page's origin, also
    // where the view centres a page narrower than itself.
    void alignHorizontalRule();
    // Takes size when neither side is negative, then applies the size kept
    // to the rulers; (-1, -1) only applies it again.
    void setPageSize(const QSize &size);
    // A new marker on the ruler other than source, at the view's scroll
    // edge, for a guide dragged out of source.
    LayoutRuleCursorWidget *createCursorFrom(LayoutRuleWidget *source);
    // Draws the guide lines while the rulers are shown.
    void paintGuides(QPainter *painter, const QPoint &offset) const;
    // Replaces the markers by the guides of settings; announces nothing.
    void loadSettings(const LayoutRuleSettings &settings);
    void saveSettings(LayoutRuleSettings *settings) const;

signals:
    // A guide was added, dragged out, moved or removed.
    void modified();

public slots:
    void horzScrollChanged(int value);
    void vertScrollChanged(int value);
    void zoomChanged(qreal zoom);
    // Shows or hides the corner and both rulers; the view repaints later.
    void setRuleVisibility(bool visible);

private:
    QPointer<LayoutRuleWidget> mHorizontal;
    QPointer<LayoutRuleWidget> mVertical;
    QPointer<QWidget> mCorner;
    QPointer<QGraphicsView> mView;
    qreal mZoom = 1.0;
    bool mShown = false;
    QSize mPageSize = QSize(-1, -1);
};
