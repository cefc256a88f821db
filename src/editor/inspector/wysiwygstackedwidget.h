#pragma once

#include <QStackedWidget>

class InspectorPage;

// The page stack of the inspector window. Its size hints follow only the
// page on show, so the window can take that page's height; its minimum size
// hint can be switched off while the window slides to another page.
class WysiwygStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    explicit WysiwygStackedWidget(QWidget *parent = nullptr);
    ~WysiwygStackedWidget() override;

    // The current page, or null when it is none or not an inspector page.
    InspectorPage *currentPage() const;
    bool isMinimumSizeHintBlocked() const;

    QSize sizeHint() const override;
    // (-1, -1) while the hold on the page's minimum is released.
    QSize minimumSizeHint() const override;

public slots:
    // Holds the window to the page's minimum size again.
    void blockMinimumSizeHint();
    // Releases the hold, before the window is resized to another page.
    void unblockMinimumSizeHint();

private:
    bool minimumSizeHintBlocked = true;
};
