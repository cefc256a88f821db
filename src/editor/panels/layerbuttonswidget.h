#pragma once

#include <QWidget>

// The row of image buttons above the layer list, closed by a three-line
// bevel at its foot.
class LayerButtonsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit LayerButtonsWidget(QWidget *parent = nullptr);
    ~LayerButtonsWidget() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
