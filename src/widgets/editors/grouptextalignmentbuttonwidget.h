#pragma once

#include <QFrame>

class QButtonGroup;

// A row of exclusive buttons choosing a horizontal text alignment: left,
// centre, justified (hidden until enabled) and right. The alignment is the
// button that is on; every click, by the user or through setAlignment(),
// is reported as an alignment, as an int and as a bare notice.
class GroupTextAlignmentButtonWidget : public QFrame
{
    Q_OBJECT

public:
    explicit GroupTextAlignmentButtonWidget(QWidget *parent = nullptr);
    ~GroupTextAlignmentButtonWidget() override;

    // The alignment of the button that is on; left when none is.
    Qt::Alignment alignment() const;

    // Over the visible buttons: their widths plus one pixel per gap, and the
    // largest height; invalid with no visible button.
    QSize minimumSizeHint() const override;

signals:
    void alignmentChanged(Qt::Alignment alignment);
    void valueChanged(int alignment);
    void valueChanged();

public slots:
    // Shows or hides the button of flag.
    void setButtonEnabled(Qt::AlignmentFlag flag, bool on = true);
    // Clicks the button of the alignment when another one is on. -1 and 0
    // mean left, and the absolute flag is ignored; a value naming no button
    // is ignored.
    void setAlignment(Qt::Alignment alignment);
    void setValue(int alignment);

private slots:
    void group_buttonClicked(int id);

private:
    QButtonGroup *mGroup = nullptr;
};
