#pragma once

#include <QPointer>
#include <QScrollArea>

class ListLayerWidget;

// The scroll area of the layers dock; it keeps the layer list as wide as
// itself, the list keeping its own height.
class LayerWidgetScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit LayerWidgetScrollArea(QWidget *parent = nullptr);
    ~LayerWidgetScrollArea() override;

    ListLayerWidget *listLayerWidget() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<ListLayerWidget> m_list;
};
