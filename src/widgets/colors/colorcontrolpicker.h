#pragma once

#include <QColor>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QToolButton>

// The small colour button through which colour properties are edited. It
// holds a plain colour, no colour (an invalid colour, shown as the
// transparency pattern), or a theme colour: an index into the global theme
// palette with a palette role and an alpha percentage.
class ColorControlPicker : public QToolButton
{
    Q_OBJECT

public:
    explicit ColorControlPicker(QWidget *parent = nullptr, const QColor &colour = QColor(),
                                const char *name = nullptr);
    ~ColorControlPicker() override;

    // The colour shown: invalid for none, the resolved colour for a theme
    // colour.
    QColor color() const { return mColor; }
    bool hasAlphaChoice() const { return mAlphaChoice; }
    bool isTransparent() const { return mTransparent; }
    // A theme colour was chosen in the chooser: with theme colours enabled,
    // binds to it and announces it; otherwise shows the palette colour (with
    // the palette's own alpha) as a plain colour, silently.
    void setDynamicColorAndSendSignal(int index, QPalette::ColorRole role, int alphaPercent);
    // Bound to a theme colour, with theme colours enabled.
    bool isDynamicColor() const;
    // The theme index, role and alpha percentage; each pointer may be null.
    void dynamicColor(int *index, int *role, int *alphaPercent) const;

    // The window the colour chooser opens over; the button's own window
    // when none was set.
    void setDialogParent(QWidget *parent) { mDialogParent = parent; }
    QWidget *dialogParent() const;

    static int alphaToPercent(int alpha);
    static int percentToAlpha(int percent);

signals:
    // A plain colour, or no colour (invalid), was chosen.
    void colorChanged(const QColor &colour);
    // A theme colour was chosen: index, role and alpha percentage.
    void colorChanged(int index, QPalette::ColorRole role, int alphaPercent);

public slots:
    // Opens the colour chooser under the button.
    void onChooseColor();
    // Same as onColorChanged().
    void setColorAndSendSignal(const QColor &colour);
    // Shows colour (made opaque unless alpha is allowed) and drops a theme
    // binding; emits nothing.
    void setColor(const QColor &colour);
    // Allows theme colours.
    void enableDynamicColorManagement(bool enabled) { mDynamicColorManagement = enabled; }
    // Allows or forbids alpha, then shows the current colour again.
    void setHasAlphaChoice(bool allowed);
    // Shows the theme colour of index and role with that alpha; emits
    // nothing.
    void setDynamicColor(int index, QPalette::ColorRole role = QPalette::Light,
                         int alphaPercent = 100);
    // A plain colour was chosen: shows it and announces it.
    void onColorChanged(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;
    // Colours dragged from any widget that offers colour data.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QColor mColor;
    bool mAlphaChoice = false;
    QPixmap mMotif;
    bool mTransparent = false;
    int mThemeIndex = -1;
    QPalette::ColorRole mThemeRole = QPalette::Light;
    bool mDynamicColorManagement = false;
    QPointer<QWidget> mDialogParent;
};
