/*
 * Joins a title bar and a row of buttons to a separate stack of pages, using a map from each
 * button to its page. A button click or setCurrentWidget first releases the stack's minimum size
 * hint and then switches the page; the stack's currentChanged signal starts a height animation of
 * the target window, and the end of that animation restores the hint. Because the map holds the
 * pages independently of the stack, pages can be added before a stack is set, and a new stack is
 * filled from the map in button order. The target window, the stack and the style editor are set
 * from outside and may be null.
 */
#include "editor/inspector/wysiwygtoolbar.h"

#include "core/foundation/systemutil.h"
#include "editor/inspector/csseditor.h"
#include "editor/inspector/inspectorpage.h"
#include "editor/inspector/wysiwygstackedwidget.h"
#include "editor/inspector/wysiwygtitlebar.h"
#include "editor/inspector/wysiwygtoolbarbutton.h"
#include "editor/inspector/wysiwygtoolbarbuttoncontainer.h"
#include "widgets/styled/oveventfilter.h"

#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QPen>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// In milliseconds.
constexpr int SlideDuration = 200;

// These lines are joined in order into one style sheet. The dot in .QFrame limits that rule to
// plain QFrame objects; without it, subclasses such as QLabel would get the separator line too.
const char *const FixedRules[] = {
    "* {",
    "\tfont-size: 11px;",
    "}",
    "QGroupBox, QLabel, QCheckBox {",
    "\tcolor: white;",
    "}",
    ".QFrame, QGroupBox {",
    "\tborder: none;",
    "\tborder-top: 2px solid qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 "
    "rgb(0,0,0), stop:0.5 rgb(0,0,0), stop:0.6 rgb(86,89,88), stop:1 rgb(86,89,88));",
    "}",
    "QGroupBox {",
    "\tmargin-top: 15px;",
    "}",
    "QGroupBox::title {",
    "\tsubcontrol-origin: margin;",
    "\tsubcontrol-position: top left;",
    "}",
    "QLabel:disabled {",
    "\tcolor: #6c6e6d;",
    "}",
    "QComboBox:disabled, QPushButton:disabled {",
    "\tcolor: #5f6161;",
    "}",
    "QGroupBox {",
    "\tfont-weight: bold;",
    "}",
    "QTabWidget::pane {",
    "\tborder-top: 2px solid qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(0,0,0), "
    "stop:0.5 rgb(0,0,0), stop:0.6 rgb(86,89,88), stop:1 rgb(86,89,88));",
    "\tposition: absolute;",
    "\ttop: -0.8em;",
    "\tpadding-top: 10px;",
    "}",
    "QTabWidget::tab-bar {",
    "\talignment: center;",
    "}",
    "QTabBar {",
    "\tfont-weight: bold;",
    "}",
    "QTabBar::tab {",
    "\tbackground: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgb(242,242,242), "
    "stop: 1.0 rgb(207,207,207));",
    "\tborder: 1px solid rgb(112,112,112);",
    "\tborder-radius: 0px;",
    "\tmin-width: 8ex;",
    "\tpadding: 0.2em 0.5em 0.2em 0.5em;",
    "}",
    "QTabBar::tab:selected, QTabBar::tab:hover {",
    "\tbackground: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 rgb(234,246,253), "
    "stop: 1.0 rgb(167,217,245));",
    "}",
    "QTabBar::tab:selected {",
    "\tborder-color: #9B9B9B;",
    "}",
    "QTabBar::tab:!selected {",
    "\tmargin-top: 4px;",
    "\tfont-weight: normal;",
    "}",
};

const char *const IndicatorClasses[] = {"QAbstractItemView", "QCheckBox", "QRadioButton", "QMenu",
                                        "QGroupBox"};

// The class name replaces %1, so the first row gives "QMenu::indicator:checked {" for QMenu. The
// closing brace is not in the table; inspectorStyleSheet adds it after each row.
const char *const IndicatorRules[][2] = {
    {"%1::indicator:checked {", "\timage: url(:/windows/checkbox_checked_9x.png);"},
    {"%1::indicator:disabled:checked {", "\timage: url(:/windows/checkbox_disabled_checked_9x.png);"},
    {"%1::indicator:unchecked {", "\timage: url(:/windows/checkbox_unchecked_9x.png);"},
    {"%1::indicator:disabled:unchecked {",
     "\timage: url(:/windows/checkbox_disabled_unchecked_9x.png);"},
};

} // namespace

WysiwygToolBar::WysiwygToolBar(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
    , m_titleBar(new WysiwygTitleBar(this))
    , m_buttonBar(new WysiwygToolBarButtonContainer(this))
    , m_sizeAnimation(new QPropertyAnimation(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_titleBar);
    m_layout->addWidget(m_buttonBar);
    // Only the property is fixed here; the animation gets its target object in animatedAdjustSize,
    // since the window may be set or replaced later.
    m_sizeAnimation->setPropertyName("size");
    m_sizeAnimation->setDuration(SlideDuration);

    connect(m_titleBar, &WysiwygTitleBar::closeButtonClicked, this,
            &WysiwygToolBar::titleBar_closeButtonClicked);
    connect(m_buttonBar, &WysiwygToolBarButtonContainer::buttonClicked, this,
            &WysiwygToolBar::buttonBar_buttonClicked);
}

WysiwygToolBar::~WysiwygToolBar() = default;

void WysiwygToolBar::setTargetWidget(QWidget *window)
{
    m_targetWidget = window;
    if (!window) {
        m_titleBar->setWindowTitle(QString());
        return;
    }
    QPalette palette = window->palette();
    palette.setBrush(QPalette::All, window->backgroundRole(), backgroundPen().brush());
    window->setPalette(palette);
    // Changing the flags hides a window that is already on screen, so the caller has to show it
    // afterwards.
    window->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // The title is copied once here; changeEvent later forwards changes of this tool bar's own
    // window title.
    m_titleBar->setWindowTitle(window->windowTitle());
}

QWidget *WysiwygToolBar::targetWidget() const
{
    return m_targetWidget;
}

void WysiwygToolBar::setStackedWidget(WysiwygStackedWidget *stack)
{
    // Stays -1 when there was no earlier stack. Setting that index further down changes nothing,
    // so the new stack keeps the page it is already showing.
    int currentIndex = -1;
    if (m_stackedWidget) {
        // Both connections go before the pages are taken out, because removing the current page
        // changes the stack's current index and would start a resize for each such step.
        disconnect(m_stackedWidget, &QStackedWidget::currentChanged, this,
                   &WysiwygToolBar::animatedAdjustSize);
        disconnect(m_sizeAnimation, &QAbstractAnimation::finished, m_stackedWidget,
                   &WysiwygStackedWidget::blockMinimumSizeHint);
        // Read before the loop empties the stack, which would lose it.
        currentIndex = m_stackedWidget->currentIndex();
        // Removing a page neither deletes it nor changes its parent: it stays a child of the old
        // stack until addWidget on the new one takes it over, so the old stack must live until
        // then.
        while (m_stackedWidget->count() > 0)
            m_stackedWidget->removeWidget(m_stackedWidget->widget(0));
    }
    m_stackedWidget = stack;
    if (stack) {
        stack->setStyleSheet(inspectorStyleSheet());
        connect(stack, &QStackedWidget::currentChanged, this, &WysiwygToolBar::animatedAdjustSize,
                Qt::UniqueConnection);
        connect(m_sizeAnimation, &QAbstractAnimation::finished, stack,
                &WysiwygStackedWidget::blockMinimumSizeHint, Qt::UniqueConnection);
        // The first page added to an empty stack becomes current at once and starts the slide, so
        // the hint has to be released before the loop.
        stack->unblockMinimumSizeHint();
        const QList<WysiwygToolBarButton *> buttons = m_buttonBar->buttons();
        for (WysiwygToolBarButton *button : buttons) {
            if (QWidget *page = m_pages.value(button))
                stack->addWidget(page);
        }
        stack->setCurrentIndex(currentIndex);
    }
    if (m_cssEditor) {
        m_cssEditor->setTarget(stack);
        if (stack)
            m_cssEditor->show();
    }
}

WysiwygStackedWidget *WysiwygToolBar::stackedWidget() const
{
    return m_stackedWidget;
}

// The editor and the stack may be set in either order: whichever comes second shows the editor,
// and a change of stack moves the editor's target along.
void WysiwygToolBar::setCssEditor(CSSEditor *editor)
{
    m_cssEditor = editor;
    if (editor) {
        editor->setTarget(m_stackedWidget);
        if (m_stackedWidget)
            editor->show();
    }
}

void WysiwygToolBar::addWidget(QWidget *page, const QString &toolTip, const QIcon &icon)
{
    // A null page or one that already has a button is ignored, which keeps buttons and pages
    // paired one to one.
    if (!page || buttonForWidget(page))
        return;
    // Only the inspector style sheet on the stacked widget governs the page.
    page->setStyleSheet(QString());
    // The search covers nested children that exist now; controls the page creates later keep their
    // own size. The small size attribute matters on macOS only, the height limits everywhere.
    const QList<QComboBox *> combos = page->findChildren<QComboBox *>();
    for (QComboBox *combo : combos) {
        combo->setAttribute(Qt::WA_MacSmallSize);
        combo->setMaximumHeight(22);
    }
    const QList<QPushButton *> pushButtons = page->findChildren<QPushButton *>();
    for (QPushButton *pushButton : pushButtons) {
        pushButton->setAttribute(Qt::WA_MacSmallSize);
        pushButton->setMaximumHeight(25);
    }
    // The page's edit fields keep their own editing keys ahead of the
    // editor's shortcuts.
    OvEventFilter::instance()->installStandardActions(page);

    auto *button = new WysiwygToolBarButton(this);
    button->setToolTip(toolTip);
    button->setIcon(icon);
    m_pages.insert(button, page);
    m_buttonBar->addButton(button);
    // Without a stack the page waits in the map until setStackedWidget adds it.
    if (m_stackedWidget)
        m_stackedWidget->addWidget(page);
}

void WysiwygToolBar::removeWidget(QWidget *page)
{
    WysiwygToolBarButton *button = buttonForWidget(page);
    if (!m_stackedWidget || !button)
        return;
    m_buttonBar->removeButton(button);
    m_stackedWidget->removeWidget(page);
    m_pages.remove(button);
    // Deletion waits for the event loop, so the button stays valid if this call came from its own
    // click. The page itself is not deleted.
    button->deleteLater();
}

void WysiwygToolBar::setCurrentWidget(QWidget *page)
{
    WysiwygToolBarButton *button = buttonForWidget(page);
    if (!m_stackedWidget || !button)
        return;
    button->setChecked(true);
    // The switch starts the slide directly through currentChanged. With the hint still held, a new
    // page with a minimum height of 500 could push a window 300 high to its full size before the
    // slide begins.
    m_stackedWidget->unblockMinimumSizeHint();
    m_stackedWidget->setCurrentWidget(page);
}

InspectorPage *WysiwygToolBar::currentPage() const
{
    return m_stackedWidget ? m_stackedWidget->currentPage() : nullptr;
}

QList<QWidget *> WysiwygToolBar::widgets() const
{
    // The order is the map's, not that of the buttons on the bar; offeredWidgets follows the bar.
    return m_pages.values();
}

void WysiwygToolBar::arrange(const QList<QWidget *> &pages)
{
    QList<WysiwygToolBarButton *> buttons;
    for (QWidget *page : pages) {
        // Pages without a button are skipped, so the list may name pages that were never added.
        if (WysiwygToolBarButton *button = buttonForWidget(page))
            buttons.append(button);
    }
    m_buttonBar->arrange(buttons);
}

QList<QWidget *> WysiwygToolBar::offeredWidgets() const
{
    QList<QWidget *> result;
    const QList<WysiwygToolBarButton *> buttons = m_buttonBar->buttons();
    for (WysiwygToolBarButton *button : buttons) {
        QWidget *page = m_pages.value(button);
        if (!page)
            continue;
        // The flag keeps the list right while the window, and with it every
        // button, is hidden.
        const auto *sheet = qobject_cast<const InspectorPage *>(page);
        // For a page that is not an InspectorPage, sheet is null and the button's visibility alone
        // decides.
        if (button->isVisible() || (sheet && sheet->mShown))
            result.append(page);
    }
    return result;
}

// With pages A, B and C offered, a preferred B is returned, while null or a page not offered gives
// A, the first on the bar. An empty list gives null.
QWidget *WysiwygToolBar::widgetToShow(QWidget *preferred) const
{
    const QList<QWidget *> offered = offeredWidgets();
    if (preferred && offered.contains(preferred))
        return preferred;
    return offered.value(0);
}

QWidget *WysiwygToolBar::widgetForButton(WysiwygToolBarButton *button) const
{
    return m_pages.value(button);
}

WysiwygToolBarButton *WysiwygToolBar::buttonForWidget(QWidget *page) const
{
    if (!page)
        return nullptr;
    // The map is keyed by button, so finding the button of a page takes a scan of its entries.
    for (auto it = m_pages.cbegin(); it != m_pages.cend(); ++it) {
        if (it.value() == page)
            return it.key();
    }
    return nullptr;
}

WysiwygToolBarButton *WysiwygToolBar::checkedButton() const
{
    return m_buttonBar->checkedButton();
}

// Goes by actual visibility alone, so unlike offeredWidgets it returns an empty list while the
// window is hidden.
QList<WysiwygToolBarButton *> WysiwygToolBar::visibleButtons() const
{
    QList<WysiwygToolBarButton *> result;
    const QList<WysiwygToolBarButton *> buttons = m_buttonBar->buttons();
    for (WysiwygToolBarButton *button : buttons) {
        if (button->isVisible())
            result.append(button);
    }
    return result;
}

WysiwygTitleBar *WysiwygToolBar::titleBar() const
{
    return m_titleBar;
}

QPen WysiwygToolBar::backgroundPen()
{
    return QPen(QColor(QStringLiteral("#2b2f2e")));
}

QString WysiwygToolBar::inspectorStyleSheet()
{
    return inspectorStyleSheet(SystemUtil::isClassicStyle());
}

// The classic style adds 60 lines to the fixed rules: 5 classes times 4 indicator states, each
// with a selector, an image and a closing brace.
QString WysiwygToolBar::inspectorStyleSheet(bool classic)
{
    QStringList lines;
    for (const char *line : FixedRules)
        lines.append(QLatin1String(line));
    if (classic) {
        for (const char *className : IndicatorClasses) {
            for (const auto &rule : IndicatorRules) {
                lines.append(QLatin1String(rule[0]).arg(QLatin1String(className)));
                lines.append(QLatin1String(rule[1]));
                lines.append(QStringLiteral("}"));
            }
        }
    }
    return lines.join(QLatin1Char('\n'));
}

void WysiwygToolBar::animatedAdjustSize()
{
    if (!m_targetWidget)
        return;
    // Discards the cached hint of the page, so that the window's size hint read below reflects the
    // page now on show.
    if (m_stackedWidget && m_stackedWidget->currentWidget())
        m_stackedWidget->currentWidget()->updateGeometry();
    const QSize start = m_targetWidget->size();
    // Only the height slides: a window of 210 by 300 whose hint is 340 high ends at 210 by 340.
    const QSize end(start.width(), m_targetWidget->sizeHint().height());
    // A running animation accepts neither a new target nor another start. Stopping it midway does
    // not emit finished, so the minimum hint stays released until the new slide completes.
    m_sizeAnimation->stop();
    m_sizeAnimation->setTargetObject(m_targetWidget);
    m_sizeAnimation->setStartValue(start);
    m_sizeAnimation->setEndValue(end);
    // The same animation object serves every slide, so it must not delete itself when it stops.
    m_sizeAnimation->start(QAbstractAnimation::KeepWhenStopped);
}

void WysiwygToolBar::titleBar_closeButtonClicked()
{
    if (m_targetWidget)
        m_targetWidget->close();
}

void WysiwygToolBar::buttonBar_buttonClicked(WysiwygToolBarButton *button)
{
    if (!m_stackedWidget)
        return;
    m_stackedWidget->unblockMinimumSizeHint();
    if (QWidget *page = widgetForButton(button))
        m_stackedWidget->setCurrentWidget(page);
    // Emitted after the switch, so a receiver that asks for currentPage already gets the new page.
    emit buttonClicked(button);
}

void WysiwygToolBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowTitleChange)
        m_titleBar->setWindowTitle(windowTitle());
    QWidget::changeEvent(event);
}

QObject *WysiwygToolBar::findByClassName(const QString &className) const
{
    const QList<QWidget *> pages = widgets();
    for (QWidget *page : pages) {
        // Compares the page's most derived class name, including any namespace, so naming a base
        // class finds nothing. Letter case is ignored, and the first match in map order wins.
        if (QString::compare(QLatin1String(page->metaObject()->className()), className,
                             Qt::CaseInsensitive)
            == 0)
            return page;
    }
    return nullptr;
}
