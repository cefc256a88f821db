#pragma once

#include <QImage>
#include <QToolButton>

class QAbstractButton;

// The small icon button of tool strips, drawn from three images per state
// (a left border, a centre tile and a right border) of an image folder, its
// icon centred on the centre area. In a segmented bar only the first button
// draws the start border and only the last one the end cap.
class StylizedButton : public QToolButton
{
    Q_OBJECT

public:
    enum GroupFlag {
        First = 0x1,
        Last = 0x2
    };

    explicit StylizedButton(QWidget *parent = nullptr);

    // The folder of "left_border<n>.png", "center<n>.png" and
    // "right_border<n>.png", n being 1 for the normal and 2 for the down state.
    void setImagePath(const QString &path);
    QString imagePath() const;

    // 1 horizontal, 2 vertical; the images follow at the next reloadImages().
    void setOrientation(int orientation);
    int orientation() const;

    // First and Last flags; a lone button is both. The images follow at the
    // next reloadImages().
    void setGroupFlags(int flags);
    int groupFlags() const;
    bool isFirst() const;
    bool isLast() const;

    void reloadImages();
    void loadStateImages(int state);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    enum Part { LeftPart, CenterPart, RightPart };

    int mOrientation = Qt::Horizontal;
    int mGroupFlags = First | Last;
    QString mImagePath;
    QImage mImages[2][3];
};

// Gives the button an icon of the pixmap with a white relief below its lower
// contours; the icon is one pixel wider and higher than the pixmap.
void setEmbossedButtonIcon(QAbstractButton *button, const QPixmap &pixmap);
