/*
 * Derives the stack's size hints from the page on show alone, raised by one helper to the page's
 * own minimums, and drops the minimum hint while a flag is cleared, so that a window can be
 * resized freely between two pages.
 */
#include "editor/inspector/wysiwygstackedwidget.h"

#include "editor/inspector/inspectorpage.h"

#include <algorithm>

namespace {

// Narrower pages still get the inspector's usual width.
constexpr int NarrowestWidth = 209;
constexpr int UsualWidth = 210;

// A 180 by 300 hint, with a page minimum of 200 by 0 and a sheet height of 340, becomes 210 by
// 340: 200 does not exceed 209, so the usual width replaces it.
QSize adjustedToPage(QSize size, const InspectorPage *page)
{
    size = size.expandedTo(page->minimumSize());
    if (size.width() <= NarrowestWidth)
        size.setWidth(UsualWidth);
    size.setHeight(std::max(size.height(), page->minimumSheetHeight()));
    return size;
}

} // namespace

WysiwygStackedWidget::WysiwygStackedWidget(QWidget *parent)
    : QStackedWidget(parent)
{
}

WysiwygStackedWidget::~WysiwygStackedWidget() = default;

InspectorPage *WysiwygStackedWidget::currentPage() const
{
    return qobject_cast<InspectorPage *>(currentWidget());
}

bool WysiwygStackedWidget::isMinimumSizeHintBlocked() const
{
    return minimumSizeHintBlocked;
}

QSize WysiwygStackedWidget::sizeHint() const
{
    const InspectorPage *page = currentPage();
    if (!page)
        return QStackedWidget::sizeHint();
    return adjustedToPage(page->sizeHint(), page);
}

QSize WysiwygStackedWidget::minimumSizeHint() const
{
    if (!minimumSizeHintBlocked)
        return QSize(-1, -1);
    const InspectorPage *page = currentPage();
    if (!page)
        return QStackedWidget::minimumSizeHint();
    return adjustedToPage(page->minimumSizeHint(), page);
}

void WysiwygStackedWidget::blockMinimumSizeHint()
{
    minimumSizeHintBlocked = true;
    // Layouts cache size hints, so without this call they would keep using the earlier minimum.
    updateGeometry();
}

void WysiwygStackedWidget::unblockMinimumSizeHint()
{
    minimumSizeHintBlocked = false;
    updateGeometry();
}
