#pragma once

#include <QToolButton>

class QToolBar;

// A flat button of a dock's title bar: no hover or raised frame, drawn in
// the on state while pressed.
class DockWidgetTitleBarButton : public QToolButton
{
    Q_OBJECT

public:
    explicit DockWidgetTitleBarButton(QToolBar *parent);
    ~DockWidgetTitleBarButton() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
