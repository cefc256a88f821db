#pragma once

#include "editor/inspector/draggablewidget.h"

class QLabel;
class StylizedButtonV2;

// The caption of the frameless inspector window: its title, a close button,
// and dragging that moves the window.
class WysiwygTitleBar : public DraggableWidget
{
    Q_OBJECT

public:
    explicit WysiwygTitleBar(QWidget *parent = nullptr);
    ~WysiwygTitleBar() override;

    QString title() const;

    QSize sizeHint() const override;

signals:
    void closeButtonClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    StylizedButtonV2 *m_closeButton;
    QLabel *m_titleLabel;
};
