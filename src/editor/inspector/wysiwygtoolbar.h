#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

class CSSEditor;
class InspectorPage;
class QIcon;
class QPen;
class QPropertyAnimation;
class QVBoxLayout;
class WysiwygStackedWidget;
class WysiwygTitleBar;
class WysiwygToolBarButton;
class WysiwygToolBarButtonContainer;

// The strip at the top of the inspector window: a title bar above a row of
// page buttons. It turns the window it decorates into a dark frameless tool
// window, switches the pages of the stacked widget when a button is clicked
// and slides the window to the height of the new page.
class WysiwygToolBar : public QWidget
{
    Q_OBJECT

public:
    explicit WysiwygToolBar(QWidget *parent = nullptr);
    ~WysiwygToolBar() override;

    void setTargetWidget(QWidget *window);
    QWidget *targetWidget() const;
    // Moves the pages to the stack, styles it and wires the slide.
    void setStackedWidget(WysiwygStackedWidget *stack);
    WysiwygStackedWidget *stackedWidget() const;
    // A CSS editor that follows the stacked widget; may be null.
    void setCssEditor(CSSEditor *editor);

    // Adds a page with a new button; null and known pages are ignored.
    void addWidget(QWidget *page, const QString &toolTip, const QIcon &icon);
    // Forgets a page and its button; the page is not deleted.
    void removeWidget(QWidget *page);
    void setCurrentWidget(QWidget *page);
    InspectorPage *currentPage() const;
    // Every page, in no particular order.
    QList<QWidget *> widgets() const;
    // Puts the buttons of pages first, in this order; the others follow.
    void arrange(const QList<QWidget *> &pages);
    // The pages offered for the current selection, in button order.
    QList<QWidget *> offeredWidgets() const;
    // The preferred page while it is offered, else the first offered page.
    QWidget *widgetToShow(QWidget *preferred) const;
    QWidget *widgetForButton(WysiwygToolBarButton *button) const;
    WysiwygToolBarButton *buttonForWidget(QWidget *page) const;
    WysiwygToolBarButton *checkedButton() const;
    QList<WysiwygToolBarButton *> visibleButtons() const;
    WysiwygTitleBar *titleBar() const;
    // The first page whose class name is className, letter case aside;
    // null when none is.
    QObject *findByClassName(const QString &className) const;

    // The inspector's background colour, for windows that match it.
    static QPen backgroundPen();
    // The style sheet of the inspector pages, for the look of the running
    // system.
    static QString inspectorStyleSheet();
    // With classic, the check indicators are drawn from images.
    static QString inspectorStyleSheet(bool classic);

signals:
    void buttonClicked(WysiwygToolBarButton *button);

public slots:
    // Slides the target window to the height its layout asks for.
    void animatedAdjustSize();
    void titleBar_closeButtonClicked();
    void buttonBar_buttonClicked(WysiwygToolBarButton *button);

protected:
    void changeEvent(QEvent *event) override;

private:
    QVBoxLayout *m_layout;
    WysiwygTitleBar *m_titleBar;
    WysiwygToolBarButtonContainer *m_buttonBar;
    QPropertyAnimation *m_sizeAnimation;
    QHash<WysiwygToolBarButton *, QWidget *> m_pages;
    QPointer<QWidget> m_targetWidget;
    QPointer<WysiwygStackedWidget> m_stackedWidget;
    QPointer<CSSEditor> m_cssEditor;
};
