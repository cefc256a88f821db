#pragma once

#include <QByteArray>
#include <QColor>
#include <QFrame>
#include <QPointer>

#include <functional>

class ColorControlPicker;
class ColorDisplayer;
class ColorGradientFrame;
class QLineEdit;
class QPushButton;
class QRegExpValidator;
class StylizedButtonV2;
class TransparencySlider;

// The pop-up colour chooser a colour button opens under itself: basic, theme
// and custom colours, a hexadecimal entry, opacity, a transparent choice,
// the toolkit's colour dialog, a screen pipette and, when one is registered,
// the theme editor. A chosen colour leaves through colorChanged(); a theme
// swatch also binds the opening button to that theme colour.
//
// A frame serves one choice: once closed it deletes itself, after the
// handler that closed it (and the toolkit dialog it may run) has returned.
class ColorCtrlFrame : public QFrame
{
    Q_OBJECT

public:
    ColorCtrlFrame(ColorControlPicker *owner, const QColor &colour, bool hasTransparentChoice,
                   bool hasAlphaChoice);
    ~ColorCtrlFrame() override;

    // Makes colour current and shows it; the entry keeps its text unless
    // updateLineEdit is set.
    void setColor(const QColor &colour, bool updateLineEdit);
    QColor color() const { return mColor; }

    // Registers receiver (until it is destroyed) and its member function
    // that runs the theme editor and returns whether it was accepted. Frames
    // opened afterwards offer the theme editor.
    template<typename Receiver>
    static void setThemeEditorHook(Receiver *receiver, bool (Receiver::*runEditor)())
    {
        setThemeEditor(receiver, [receiver, runEditor] { return (receiver->*runEditor)(); });
    }
    // Frames opened afterwards offer no theme editor.
    static void clearThemeEditorHook();

signals:
    void colorChanged(const QColor &color);

public slots:
    // Reads the hexadecimal entry: a complete text becomes the current
    // colour (with the slider's opacity when alpha is offered), announced
    // when emitSignal is set.
    void validateEditRgb(bool emitSignal = false);
    // Shows colour (the current one when invalid) without choosing it.
    void colorHighlighted(const QColor &color, bool updateLineEdit = true);
    // Chooses colour and closes the frame; from a theme row it also binds
    // the owner to the theme colour.
    void colorClicked(const QColor &color);
    void on_edit_rgb_textEdited(const QString &text);
    void on_butCustom_clicked();
    void on_butGrabColor_clicked();
    void on_bt_theme_clicked();
    void on_slider_opacity_valueChanged(int value);
    void on_butTransparent_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // runEditor is called only while receiver lives.
    static void setThemeEditor(QObject *receiver, std::function<bool()> runEditor);
    void setupForm();
    void fillThemeRows();
    bool isThemeRow(const QObject *object) const;

    QColor mColor;

    // The form "color_frameClass".
    QFrame *fTop = nullptr;
    QFrame *fBottom = nullptr;
    ColorGradientFrame *gcfColors = nullptr;
    ColorGradientFrame *gcfThemeColorsTop = nullptr;
    ColorGradientFrame *gcfThemeColorsBottom = nullptr;
    ColorGradientFrame *gcfCustomColors = nullptr;
    StylizedButtonV2 *bt_theme = nullptr;
    StylizedButtonV2 *butCustom = nullptr;
    StylizedButtonV2 *butGrabColor = nullptr;
    StylizedButtonV2 *butTransparent = nullptr;
    ColorDisplayer *color_preview = nullptr;
    QLineEdit *edit_rgb = nullptr;
    TransparencySlider *slider_opacity = nullptr;
    QPushButton *bt_close = nullptr;
    QRegExpValidator *mValidator = nullptr;

    QPointer<ColorControlPicker> mOwner;
    bool mHasTransparentChoice = false;
    bool mHasAlphaChoice = false;
    bool mGrabbing = false;
    QColor mPickedColor;
    // The entry's text was typed since it last showed a highlighted or
    // chosen colour: only then does closing confirm it.
    bool mEntryEdited = false;
    bool mRunningDialog = false;
    bool mClosed = false;
};
