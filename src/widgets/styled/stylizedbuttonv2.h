#pragma once

#include <QColor>
#include <QMap>
#include <QToolButton>

class QStyleOptionToolButton;

// A tool button drawn from the images of a theme folder.
//
// The background image is chosen by the button's place in a row of joined
// buttons (its style) and its condition (its state flags), and stretched to
// the button's size with its ends kept whole. Over it come the icon and,
// when asked, the text. In a vertical bar the image is turned by 90 degrees.
class StylizedButtonV2 : public QToolButton
{
    Q_OBJECT

public:
    enum Style {
        Single = 0,
        Left = 1,
        Center = 2,
        Right = 4
    };

    enum State {
        Normal = 0,
        Hovered = 1,
        Pressed = 2,
        Focused = 4,
        Disabled = 8
    };
    Q_DECLARE_FLAGS(States, State)

    explicit StylizedButtonV2(QWidget *parent = nullptr);
    ~StylizedButtonV2() override;

    // False, with the theme unchanged, when the folder does not exist or is
    // no valid theme.
    bool setThemePath(const QString &path);
    QString themePath() const;

    void setGroupPosition(Style style);
    Style groupPosition() const;
    void setOrientation(Qt::Orientation orientation);
    Qt::Orientation orientation() const;
    // Rewritten by every paint from the button's condition.
    void setState(States state);
    States state() const;
    void setTextVisible(bool visible);
    bool isTextVisible() const;
    // Draw the icon from a cached pixmap of the icon size instead of letting
    // the icon paint itself.
    void setUseIconSize(bool use);
    bool useIconSize() const;
    // Width, in pixels of the theme image, of the ends kept whole when the
    // image is stretched.
    void setBorderWidth(int width);
    int borderWidth() const;

    void setTextColor(States state, const QColor &color);
    // The colour stored under exactly these flags, or an invalid colour.
    QColor textColor(States state) const;
    // The colour for these flags with the theme fallback; found tells whether
    // these exact flags had one.
    QColor effectiveTextColor(States state, bool *found = nullptr) const;
    QMap<int, QColor> textColors() const;
    void setTextColors(const QMap<int, QColor> &colors);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The theme image for the style and state, falling back to simpler
    // states when the theme lacks them; null when there is none or the
    // folder is not loaded. found tells whether exactly this pair exists.
    static const QPixmap *themePixmap(Style style, States state, const QString &path,
                                      bool *found = nullptr);

    // The source image stretched to the size, its end slices scaled to the
    // height and its middle tiled; cached in QPixmapCache under a key naming
    // the style, state, path and size.
    QPixmap createPixmap(Style style, States state, const QString &path, const QSize &size,
                         const QPixmap &source) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    States stateFromOption(const QStyleOptionToolButton &option) const;

    Style mStyle = Single;
    States mState = Normal;
    Qt::Orientation mOrientation = Qt::Horizontal;
    QMap<int, QColor> mTextColors;
    int mBorderWidth = 15;
    bool mTextVisible = false;
    bool mUseIconSize = false;
    QString mThemePath;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(StylizedButtonV2::States)
