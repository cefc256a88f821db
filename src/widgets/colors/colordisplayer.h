#pragma once

#include <QColor>
#include <QFrame>

// The swatch of the colour chooser that shows the highlighted colour.
class ColorDisplayer : public QFrame
{
    Q_OBJECT

public:
    explicit ColorDisplayer(QWidget *parent = nullptr);
    ~ColorDisplayer() override;

    void setColor(const QColor &colour);
    QColor color() const { return mColor; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor mColor;
};
