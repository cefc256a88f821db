#pragma once

#include <QLabel>

// A label on a grey gradient inside a grey frame, its text engraved with a
// white copy one pixel below. Only the text is drawn, as plain text.
class StylizedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit StylizedLabel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
