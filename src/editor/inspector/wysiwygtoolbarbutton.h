#pragma once

#include <QToolButton>

// One page button of the inspector's tool bar: an icon on the dark bar, the
// page title as tool tip.
class WysiwygToolBarButton : public QToolButton
{
    Q_OBJECT

public:
    explicit WysiwygToolBarButton(QWidget *parent = nullptr);
    ~WysiwygToolBarButton() override;

    static QSize buttonSize();
    // Whether the next visible widget of the row is the checked button.
    bool isNextButtonChecked() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
