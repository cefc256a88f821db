/*
 * Pushes scroll, zoom and page size changes into the two rulers, which read the zoom back from
 * here when they work out lengths. setRules() comes first: until then the guarded pointers are
 * null, and the other methods skip whatever ruler or view they lack. A zoom change is stored
 * before the rulers rescale, and it ends with the horizontal strip lined up again. Guide changes
 * made in a ruler travel outwards through modified().
 */
#include "editor/panels/layoutruleproxy.h"

#include "editor/panels/layoutrulecontentwidget.h"
#include "editor/panels/layoutrulecursorwidget.h"
#include "model/site/layoutrulesettings.h"
#include "editor/panels/layoutrulewidget.h"

#include <QGraphicsView>
#include <QScrollBar>

#include <cmath>

LayoutRuleProxy::LayoutRuleProxy(QObject *parent)
    : QObject(parent)
{
}

LayoutRuleProxy::~LayoutRuleProxy() = default;

LayoutRuleWidget *LayoutRuleProxy::horizontalRule() const
{
    return mHorizontal;
}

LayoutRuleWidget *LayoutRuleProxy::verticalRule() const
{
    return mVertical;
}

QGraphicsView *LayoutRuleProxy::view() const
{
    return mView;
}

void LayoutRuleProxy::setRules(LayoutRuleWidget *horizontal, LayoutRuleWidget *vertical,
                               QGraphicsView *view, QWidget *corner)
{
    mHorizontal = horizontal;
    mVertical = vertical;
    mView = view;
    mCorner = corner;
    if (mCorner)
        mCorner->setVisible(false);
    if (mHorizontal) {
        mHorizontal->setProxy(this, Qt::Horizontal);
        connect(mHorizontal, &LayoutRuleWidget::modified, this, &LayoutRuleProxy::modified);
    }
    if (mVertical) {
        mVertical->setProxy(this, Qt::Vertical);
        connect(mVertical, &LayoutRuleWidget::modified, this, &LayoutRuleProxy::modified);
    }
}

void LayoutRuleProxy::setRuleVisibility(bool visible)
{
    mShown = visible;
    // The braced list needs one common pointer type, hence the casts. A widget that has been
    // deleted reads as null and is skipped.
    for (QWidget *widget : {mCorner.data(), static_cast<QWidget *>(mHorizontal.data()),
                            static_cast<QWidget *>(mVertical.data())}) {
        if (widget)
            widget->setVisible(visible);
    }
}

void LayoutRuleProxy::horzScrollChanged(int value)
{
    // A scroll value of 40 puts the strip's origin 40 pixels left of the ruler's edge.
    if (mHorizontal)
        mHorizontal->strip()->move(-value, 0);
}

void LayoutRuleProxy::vertScrollChanged(int value)
{
    if (mVertical)
        mVertical->strip()->move(0, -value);
}

void LayoutRuleProxy::zoomChanged(qreal zoom)
{
    // Stored first, because setLength() reads the zoom back through the proxy. Passing the kept
    // size on rescales both strips although the page itself has not changed.
    mZoom = zoom;
    alignHorizontalRule();
    setPageSize(mPageSize);
}

void LayoutRuleProxy::alignHorizontalRule()
{
    if (!mView || !mHorizontal)
        return;
    // The result is in viewport pixels: a page drawn 30 pixels into the view starts the strip at x
    // = 30, and one scrolled past the left edge gives a negative x.
    const QPoint origin = mView->mapFromScene(QPointF(0, 0));
    mHorizontal->strip()->move(origin.x(), 0);
}

void LayoutRuleProxy::setPageSize(const QSize &size)
{
    if (size.width() >= 0 && size.height() >= 0)
        mPageSize = size;
    if (mPageSize.width() < 0 || mPageSize.height() < 0)
        return;
    if (mHorizontal)
        mHorizontal->setLength(mPageSize.width());
    if (mVertical)
        mVertical->setLength(mPageSize.height());
    alignHorizontalRule();
}

LayoutRuleCursorWidget *LayoutRuleProxy::createCursorFrom(LayoutRuleWidget *source)
{
    LayoutRuleWidget *target = source == mHorizontal ? mVertical.data() : mHorizontal.data();
    if (!target || !mView)
        return nullptr;
    const int scroll = target->orientation() == Qt::Horizontal ? mView->horizontalScrollBar()->value()
                                                               : mView->verticalScrollBar()->value();
    const int half = LayoutRuleCursorWidget::cursorWidth() / 2;
    // Scroll pixels divided by the zoom become page units: with scroll 100, half 5 and zoom 2, 95
    // / 2 = 47.5 is cut to 47. Near the page's start the result can be negative.
    return target->addCursor(int(std::trunc((scroll - half) / mZoom)));
}

void LayoutRuleProxy::paintGuides(QPainter *painter, const QPoint &offset) const
{
    if (!mShown)
        return;
    if (mHorizontal)
        mHorizontal->paintGuides(painter, offset);
    if (mVertical)
        mVertical->paintGuides(painter, offset);
}

void LayoutRuleProxy::loadSettings(const LayoutRuleSettings &settings)
{
    if (mHorizontal)
        mHorizontal->loadCursors(settings.horz);
    if (mVertical)
        mVertical->loadCursors(settings.vert);
}

// A ruler that is gone leaves its part of settings as it was.
void LayoutRuleProxy::saveSettings(LayoutRuleSettings *settings) const
{
    if (!settings)
        return;
    if (mHorizontal)
        mHorizontal->saveCursors(&settings->horz);
    if (mVertical)
        mVertical->saveCursors(&settings->vert);
}
