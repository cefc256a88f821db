/*
 * Builds a pop-up colour chooser and carries a colour from a swatch, the hexadecimal entry, the
 * slider, a dialog or a screen pixel to its listeners. Three steps recur: colorHighlighted()
 * changes only what is displayed, setColor() also changes mColor, and colorClicked() announces a
 * colour and closes the frame. Theme swatches, and opacity changes while the owner is bound to a
 * theme colour, also go straight to the owner. The form has to be built first, because the rest of
 * the constructor fills its widgets. closeEvent() ends a running pixel grab, confirms typed text
 * and schedules the deletion.
 */
#include "widgets/colors/colorctrlframe.h"

#include "widgets/styled/widgetlayouthelpers.h"
#include "widgets/colors/colorcontrolpicker.h"
#include "widgets/colors/colordisplayer.h"
#include "widgets/colors/colorgradientframe.h"
#include "core/theme/colorpalette.h"
#include "widgets/colors/transparencyslider.h"
#include "widgets/styled/oveventfilter.h"
#include "widgets/styled/stylizedbuttonv2.h"
#include "widgets/styled/refusedinputnotice.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegExpValidator>
#include <QScreen>
#include <QSpacerItem>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The GUI thread registers and uses the hook.
struct ThemeEditorHook
{
    // Turns null by itself when the receiver is destroyed. isRegistered() is then false, so the
    // raw pointer captured inside runEditor is not used any more.
    QPointer<QObject> receiver;
    std::function<bool()> runEditor;

    bool isRegistered() const { return receiver && runEditor; }
};

// One hook serves all frames; it is created on the first call, and a later registration replaces
// the earlier one.
ThemeEditorHook &themeEditorHook()
{
    static ThemeEditorHook hook;
    return hook;
}

const QSize BasicGrid(27, 9);
// 20 by 3 cells hold 60 colours, the value of MaximumCustomColours, so the two have to change
// together.
const QSize CustomGrid(20, 3);
// Both theme rows come out equally wide: 5 cells of 40 pixels and 20 cells of 10 pixels make 200
// pixels each, plus one for the closing line. One wide cell spans four narrow ones.
const QSize ThemeGrid(5, 1);
const QSize ShadeGrid(20, 1);
const QSize SmallCell(10, 10);
const QSize ThemeCell(40, 10);
const int MaximumCustomColours = 60;

// Halves go up, below zero too: 127.5 gives 128 and -2.5 gives -2.
int roundHalfUp(double value)
{
    return int(std::floor(value + 0.5));
}

// Percent is the coarser scale, so an alpha can shift on its way through it: 127 is 49.8 percent,
// shown as 50, and percentAlpha() turns 50 into 128.
int alphaPercent(const QColor &colour)
{
    return roundHalfUp(colour.alpha() * 100 / 255.0);
}

// A whole percent from 0 to 100 survives the way back through alphaPercent(): 50 gives 127.5,
// hence 128, and 128 gives 50.2, hence 50. The slider therefore does not jump when its own value
// returns to it as a colour.
int percentAlpha(int percent)
{
    return roundHalfUp(percent * 255 / 100.0);
}

// Looks the text up in the translation context of the form; without a translation the key itself
// is shown.
QString formText(const char *text)
{
    return QCoreApplication::translate("color_frameClass", text);
}

void setButtonIcon(StylizedButtonV2 *button, const QString &file)
{
    QIcon icon;
    icon.addFile(file, QSize(), QIcon::Normal, QIcon::Off);
    button->setIcon(icon);
}

// The hot spot, 8 pixels right and 23 down in the picture, is the point whose colour is read. The
// colour grids use the same cursor.
QCursor pipetteCursor()
{
    return QCursor(QPixmap(QStringLiteral(":/color_picker/cursor.png")), 8, 23);
}

} // namespace

// A null owner gives a frame without a parent. mOwner is checked before each use, since the button
// may also be destroyed while the frame is open. setColor() comes last because it writes to the
// preview, the entry, the slider and the grids.
ColorCtrlFrame::ColorCtrlFrame(ColorControlPicker *owner, const QColor &colour,
                               bool hasTransparentChoice, bool hasAlphaChoice)
    : QFrame(owner ? owner->window() : nullptr, Qt::Popup)
    , mOwner(owner)
    , mHasTransparentChoice(hasTransparentChoice)
    , mHasAlphaChoice(hasAlphaChoice)
{
    setupForm();

    // One to six digits are accepted, with or without the number sign; validateEditRgb() fills in
    // what is missing.
    mValidator = new QRegExpValidator(
        QRegExp(QStringLiteral("#?[0-9A-Fa-f]{1,6}"), Qt::CaseSensitive, QRegExp::RegExp), this);

    setLineWidth(1);
    setFrameShape(QFrame::Box);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    OvEventFilter::instance()->installStandardActions(this);

    gcfColors->setGridSize(BasicGrid);
    gcfColors->setImage(ColorGradientFrame::gradientImage());
    gcfCustomColors->setGridSize(CustomGrid);
    gcfCustomColors->setImage(ColorGradientFrame::swatchGridImage(
        ColorGradientFrame::customColors(MaximumCustomColours), CustomGrid, SmallCell));
    fillThemeRows();

    // Borrows Qt's own translation of this label. The ampersand marks a keyboard shortcut there
    // and would be out of place in a tool tip.
    butCustom->setToolTip(
        QCoreApplication::translate("QColorDialog", "&Custom colors").remove(QLatin1Char('&')));
    const QString largeTheme = QStringLiteral(":/color_picker/theme-large-button-generic");
    butCustom->setThemePath(largeTheme);
    bt_theme->setThemePath(largeTheme);
    // Decided once, when the frame is built: a hook registered later does not bring the button
    // into a frame that is already open.
    bt_theme->setVisible(themeEditorHook().isRegistered());

    bt_close->setText(QCoreApplication::translate("QDialogButtonBox", "Close"));

    const QString smallTheme = QStringLiteral(":/color_picker/theme-button-generic");
    butGrabColor->setThemePath(smallTheme);
    butTransparent->setThemePath(smallTheme);
    butTransparent->setVisible(mHasTransparentChoice);

    edit_rgb->setValidator(mValidator);
    RefusedInputNotice::watch(edit_rgb, tr("A colour is written \"#\" and up to six hexadecimal "
                                           "digits, 0 to 9 and A to F."));
    setWidgetFontPixelSize(edit_rgb, 11, false);

    slider_opacity->setVisible(mHasAlphaChoice);
    slider_opacity->setButtonSymbols(QAbstractSpinBox::NoButtons);
    slider_opacity->setLabelMode(TransparencySlider::NoLabel);
    slider_opacity->setOrientation(Qt::Horizontal);
    slider_opacity->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    for (ColorGradientFrame *grid :
         {gcfColors, gcfCustomColors, gcfThemeColorsTop, gcfThemeColorsBottom}) {
        // The lambda supplies the default of the second parameter, which the signal does not
        // carry; a direct connection to the two-parameter slot would not compile.
        connect(grid, &ColorGradientFrame::colorHighlighted, this,
                [this](const QColor &colour) { colorHighlighted(colour); });
        connect(grid, qOverload<const QColor &>(&ColorGradientFrame::colorClicked), this,
                &ColorCtrlFrame::colorClicked);
    }
    connect(edit_rgb, &QLineEdit::editingFinished, this, [this] { validateEditRgb(); });
    // Return only closes the frame. The typed colour is announced by closeEvent(), while the
    // editingFinished handler above updates the colour silently.
    connect(edit_rgb, &QLineEdit::returnPressed, this, &QWidget::close);
    connect(bt_close, &QPushButton::clicked, this, &QWidget::close);

    // Replaces the height of 32 given in setupForm(); the next line likewise replaces the frame
    // size of 271 by 150.
    bt_close->setFixedHeight(27);
    setFixedSize(271, 220);

    setColor(colour, true);
}

ColorCtrlFrame::~ColorCtrlFrame() = default;

// Creates the widgets, their names and their places. Pictures, theme paths, visibility and limits
// are set afterwards by the constructor.
void ColorCtrlFrame::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("color_frameClass"));
    resize(271, 150);
    QPalette palette;
    const QColor dark(44, 47, 46);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, dark);
    // The child widgets inherit this palette, so the entry keeps a white ground on the dark frame
    // unless it is disabled.
    palette.setColor(QPalette::Active, QPalette::Base, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::Base, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, dark);
    setPalette(palette);
    setAutoFillBackground(true);
    // The top part covers the whole width: the swatch pictures are read
    // unscaled, so their fields keep the pictures' own size.
    setAttribute(Qt::WA_LayoutOnEntireRect);

    auto *verticalLayout_3 = new QVBoxLayout(this);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(7, 5, 5, 0);

    fTop = new QFrame(this);
    fTop->setObjectName(QStringLiteral("fTop"));
    fTop->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *verticalLayout_2 = new QVBoxLayout(fTop);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(2);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    gcfColors = new ColorGradientFrame(fTop);
    gcfColors->setObjectName(QStringLiteral("gcfColors"));
    gcfColors->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    verticalLayout_2->addWidget(gcfColors);

    auto *wThemeColors = new QWidget(fTop);
    wThemeColors->setObjectName(QStringLiteral("wThemeColors"));
    auto *horizontalLayout_2 = new QHBoxLayout(wThemeColors);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(5);
    horizontalLayout_2->setContentsMargins(0, 0, 10, 0);
    auto *wThemeGradient = new QWidget(wThemeColors);
    wThemeGradient->setObjectName(QStringLiteral("wThemeGradient"));
    auto *verticalLayout = new QVBoxLayout(wThemeGradient);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    gcfThemeColorsTop = new ColorGradientFrame(wThemeGradient);
    gcfThemeColorsTop->setObjectName(QStringLiteral("gcfThemeColorsTop"));
    gcfThemeColorsTop->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    verticalLayout->addWidget(gcfThemeColorsTop);
    gcfThemeColorsBottom = new ColorGradientFrame(wThemeGradient);
    gcfThemeColorsBottom->setObjectName(QStringLiteral("gcfThemeColorsBottom"));
    gcfThemeColorsBottom->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    verticalLayout->addWidget(gcfThemeColorsBottom);
    horizontalLayout_2->addWidget(wThemeGradient);
    horizontalLayout_2->addItem(new QSpacerItem(8, 8, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bt_theme = new StylizedButtonV2(wThemeColors);
    bt_theme->setObjectName(QStringLiteral("bt_theme"));
    bt_theme->setFixedSize(49, 22);
    setButtonIcon(bt_theme, QStringLiteral(":/color_picker/large-theme.png"));
    bt_theme->setToolTip(formText("Harmony"));
    horizontalLayout_2->addWidget(bt_theme);
    verticalLayout_2->addWidget(wThemeColors);

    auto *wCustomColors = new QWidget(fTop);
    wCustomColors->setObjectName(QStringLiteral("wCustomColors"));
    auto *horizontalLayout = new QHBoxLayout(wCustomColors);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(5);
    horizontalLayout->setContentsMargins(0, 0, 10, 0);
    gcfCustomColors = new ColorGradientFrame(wCustomColors);
    gcfCustomColors->setObjectName(QStringLiteral("gcfCustomColors"));
    gcfCustomColors->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    horizontalLayout->addWidget(gcfCustomColors);
    horizontalLayout->addItem(new QSpacerItem(8, 8, QSizePolicy::Expanding, QSizePolicy::Minimum));
    butCustom = new StylizedButtonV2(wCustomColors);
    butCustom->setObjectName(QStringLiteral("butCustom"));
    butCustom->setFixedSize(49, 22);
    setButtonIcon(butCustom, QStringLiteral(":/color_picker/large-color.png"));
    horizontalLayout->addWidget(butCustom);
    verticalLayout_2->addWidget(wCustomColors);

    fBottom = new QFrame(this);
    fBottom->setObjectName(QStringLiteral("fBottom"));
    fBottom->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    fBottom->setMinimumSize(0, 67);
    // The width stays unlimited, 16777215 being Qt's largest widget size, while the height is
    // pinned to 67. The widgets in this part have fixed positions instead of a layout and would
    // not follow another height.
    fBottom->setMaximumSize(16777215, 67);

    color_preview = new ColorDisplayer(fBottom);
    color_preview->setObjectName(QStringLiteral("color_preview"));
    color_preview->setGeometry(0, 1, 45, 23);
    color_preview->setAutoFillBackground(true);
    color_preview->setFrameShape(QFrame::StyledPanel);
    color_preview->setFrameShadow(QFrame::Raised);

    edit_rgb = new QLineEdit(fBottom);
    edit_rgb->setObjectName(QStringLiteral("edit_rgb"));
    edit_rgb->setGeometry(52, 2, 81, 22);
    edit_rgb->setDragEnabled(true);
    edit_rgb->setToolTip(
        formText("You can enter a color manually and validate it pressing the enter key"));

    butGrabColor = new StylizedButtonV2(fBottom);
    butGrabColor->setObjectName(QStringLiteral("butGrabColor"));
    butGrabColor->setGeometry(139, 3, 26, 22);
    setButtonIcon(butGrabColor, QStringLiteral(":/color_picker/pipette.png"));
    butGrabColor->setToolTip(formText("tooltip_grab_color"));

    slider_opacity = new TransparencySlider(fBottom, Qt::Vertical);
    slider_opacity->setObjectName(QStringLiteral("slider_opacity"));
    slider_opacity->setGeometry(0, 33, 131, 26);
    slider_opacity->setStyleSheet(QStringLiteral(".QLabel { color: white; }"));

    butTransparent = new StylizedButtonV2(fBottom);
    butTransparent->setObjectName(QStringLiteral("butTransparent"));
    butTransparent->setGeometry(139, 35, 26, 22);
    setButtonIcon(butTransparent, QStringLiteral(":/color_picker/transparent.png"));
    butTransparent->setToolTip(formText("tooltip_make_transparency"));

    bt_close = new QPushButton(fBottom);
    bt_close->setObjectName(QStringLiteral("bt_close"));
    bt_close->setGeometry(170, 31, 91, 32);
    bt_close->setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    bt_close->setText(formText("Close"));

    // The top part spans the whole frame, outside the layout's margins.
    verticalLayout_3->setMenuBar(fTop);
    verticalLayout_3->addWidget(fBottom);

    // Connects the slots named on_<object name>_<signal>. It has to run after the children exist
    // and are named; renaming an object or such a slot silently breaks its connection.
    QMetaObject::connectSlotsByName(this);
}

// Runs when the frame is built and again after the theme editor was accepted, so the rows follow
// the global palette. The grid size is set along with the picture because cells are computed from
// both.
void ColorCtrlFrame::fillThemeRows()
{
    const ColorPalette &palette = ColorPalette::global();
    gcfThemeColorsTop->setGridSize(ThemeGrid);
    gcfThemeColorsTop->setImage(
        ColorGradientFrame::paletteImage(palette, true, gcfThemeColorsTop->gridSize(), ThemeCell));
    gcfThemeColorsBottom->setGridSize(ShadeGrid);
    gcfThemeColorsBottom->setImage(ColorGradientFrame::paletteImage(
        palette, false, gcfThemeColorsBottom->gridSize(), SmallCell));
}

// Null is a normal argument: colorClicked() passes sender(), which is null when no signal led to
// the call.
bool ColorCtrlFrame::isThemeRow(const QObject *object) const
{
    return object && (object == gcfThemeColorsTop || object == gcfThemeColorsBottom);
}

// Receiver and function are replaced together; two nulls, as clearThemeEditorHook() passes,
// unregister the editor.
void ColorCtrlFrame::setThemeEditor(QObject *receiver, std::function<bool()> runEditor)
{
    themeEditorHook().receiver = receiver;
    themeEditorHook().runEditor = std::move(runEditor);
}

void ColorCtrlFrame::clearThemeEditorHook()
{
    setThemeEditor(nullptr, nullptr);
}

void ColorCtrlFrame::setColor(const QColor &colour, bool updateLineEdit)
{
    mColor = colour;
    colorHighlighted(colour, updateLineEdit);
    // The grids mark the colour the frame was opened with, so only the first valid colour is
    // handed over. Opened with red, they keep marking red after green becomes current. All four
    // are set together, which is why asking gcfColors is enough.
    if (!gcfColors->initialColor().isValid()) {
        for (ColorGradientFrame *grid :
             {gcfColors, gcfCustomColors, gcfThemeColorsTop, gcfThemeColorsBottom})
            grid->setInitialColor(mColor);
    }
}

void ColorCtrlFrame::colorHighlighted(const QColor &color, bool updateLineEdit)
{
    // An invalid colour arrives when the mouse leaves a grid or its cells; the display then falls
    // back to the current colour.
    const QColor shown = color.isValid() ? color : mColor;
    color_preview->setColor(shown);
    if (updateLineEdit) {
        edit_rgb->setText(shown.name());
        mEntryEdited = false;
    }
    const int percent = alphaPercent(shown);
    if (slider_opacity->value() != percent) {
        // Without the block, showing a highlighted colour would run
        // on_slider_opacity_valueChanged(), which makes a colour current and announces it.
        const bool blocked = slider_opacity->blockSignals(true);
        slider_opacity->setValue(percent);
        slider_opacity->blockSignals(blocked);
    }
}

void ColorCtrlFrame::colorClicked(const QColor &color)
{
    // Tells which grid was clicked. Calls from the pipette, the dialog or the transparent button
    // do not come from a theme row and so end as plain colours.
    const QObject *from = sender();
    colorHighlighted(color, true);
    // The plain colour is announced before the theme binding is made, because showing a plain
    // colour drops a button's binding. In the other order the binding would be lost.
    emit colorChanged(color);
    if (!isThemeRow(from)) {
        close();
        return;
    }
    int index = -1;
    int role = QPalette::NoRole;
    // The top row is searched among the plain palette colours, the bottom row among the shades.
    // For the top row the role stays NoRole.
    ColorGradientFrame::findThemeColor(color, ColorPalette::global(), from == gcfThemeColorsTop,
                                       &index, &role);
    // A swatch that matches no theme colour (an empty cell of a short
    // palette) stays the plain colour just announced.
    if (index >= 0 && mOwner)
        mOwner->setDynamicColorAndSendSignal(index, QPalette::ColorRole(role), alphaPercent(color));
    close();
}

void ColorCtrlFrame::validateEditRgb(bool emitSignal)
{
    QString text = edit_rgb->text();
    int position = 0;
    // An empty entry or a lone "#" is not acceptable yet. The preview returns to the current
    // colour, while the text is left alone so that typing can go on.
    if (mValidator->validate(text, position) != QValidator::Acceptable) {
        colorHighlighted(mColor, false);
        return;
    }
    if (!text.startsWith(QLatin1Char('#')))
        text.prepend(QLatin1Char('#'));
    // Missing digits are zeros at the end: #abc is #abc000.
    while (text.size() < 7)
        text.append(QLatin1Char('0'));
    // The text now has seven characters. Qt would read a three-digit form by doubling its digits,
    // #abc as #aabbcc, so the padding above also settles that meaning.
    QColor colour;
    colour.setNamedColor(text);
    if (mHasAlphaChoice)
        colour.setAlpha(percentAlpha(slider_opacity->value()));
    if (!colour.isValid())
        return;
    // The entry is not rewritten, since padding the text to six digits would disturb someone who
    // is still typing.
    setColor(colour, false);
    if (emitSignal) {
        // Cleared before announcing, so that a further close event does not announce the same text
        // again.
        mEntryEdited = false;
        emit colorChanged(mColor);
    }
}

void ColorCtrlFrame::on_edit_rgb_textEdited(const QString &text)
{
    Q_UNUSED(text)
    mEntryEdited = true;
    // Every keystroke that leaves an acceptable text moves the current colour and the preview, but
    // listeners hear nothing until the frame closes. Texts set by the program do not get here, as
    // textEdited reports user edits only.
    validateEditRgb(false);
}

void ColorCtrlFrame::on_butCustom_clicked()
{
    // The pop-up goes away before the dialog appears. The deletion this close schedules is not
    // carried out in the dialog's nested event loop; Qt waits until control is back in the loop
    // that was running here.
    close();
    const bool noColour = mOwner ? mOwner->isTransparent() : !mColor.isValid();
    const QColor start = noColour ? QColor(Qt::white) : mColor;
    // Qt's own dialog on every desktop, so that the custom colours and the
    // alpha channel behave alike everywhere.
    QColorDialog::ColorDialogOptions options = QColorDialog::DontUseNativeDialog;
    if (mHasTransparentChoice)
        options |= QColorDialog::ShowAlphaChannel;
    mRunningDialog = true;
    const QColor chosen = QColorDialog::getColor(start, this, QString(), options);
    mRunningDialog = false;
    // A cancelled dialog returns an invalid colour, and then nothing is announced.
    if (chosen.isValid()) {
        setColor(chosen, true);
        colorClicked(chosen);
    }
    // A close during the dialog leaves the deletion to this place. Calling deleteLater() more than
    // once is allowed.
    if (mClosed)
        deleteLater();
}

// From here on the mouse belongs to the frame: moves sample the screen, and a left press or a key
// takes the sample. closeEvent() undoes everything set up here.
void ColorCtrlFrame::on_butGrabColor_clicked()
{
    if (mGrabbing)
        return;
    // Forgets an earlier sample, so a press or key before the first mouse move chooses nothing.
    mPickedColor = QColor();
    setCursor(pipetteCursor());
    grabMouse();
    // Lets mouse events pass through the two parts, so that the frame's own handlers receive them
    // and no button or swatch reacts.
    fTop->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    fBottom->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    mGrabbing = true;
}

void ColorCtrlFrame::on_bt_theme_clicked()
{
    // Asked again at the click, because the receiver may have been destroyed since the button was
    // shown.
    const ThemeEditorHook &hook = themeEditorHook();
    if (!hook.isRegistered())
        return;
    if (hook.runEditor())
        fillThemeRows();
}

void ColorCtrlFrame::on_slider_opacity_valueChanged(int value)
{
    QColor owned = mOwner ? mOwner->color() : QColor();
    QColor current = mColor;
    // With alpha levelled on both sides the comparison covers the colour alone. Only while the
    // owner still has the frame's colour is its theme binding kept; otherwise the change makes a
    // plain colour.
    owned.setAlpha(0);
    current.setAlpha(0);
    if (mOwner && owned == current && mOwner->isDynamicColor()) {
        // The owner announces its theme colour with the new alpha.
        int index = -1;
        int role = QPalette::NoRole;
        mOwner->dynamicColor(&index, &role, nullptr);
        mOwner->setDynamicColorAndSendSignal(index, QPalette::ColorRole(role), value);
        setColor(mOwner->color(), true);
        return;
    }
    QColor colour = mColor;
    // A slider value of 25 becomes alpha 64, from 63.75. Unlike a click on a swatch, this
    // announces the colour and leaves the frame open.
    colour.setAlpha(percentAlpha(value));
    setColor(colour, true);
    emit colorChanged(colour);
}

void ColorCtrlFrame::on_butTransparent_clicked()
{
    // Red, green and blue are kept and only the alpha becomes 0; colorClicked() then announces the
    // result and closes.
    QColor colour = mColor;
    colour.setAlpha(0);
    setColor(colour, true);
    colorClicked(mColor);
}

void ColorCtrlFrame::mousePressEvent(QMouseEvent *event)
{
    if (!mGrabbing) {
        // The base class closes a pop-up when the press lies outside it.
        QFrame::mousePressEvent(event);
        return;
    }
    // Exactly the left button and no modifier key; other presses are swallowed and the sampling
    // goes on.
    if (event->buttons() == Qt::LeftButton && event->modifiers() == Qt::NoModifier
        && mPickedColor.isValid())
        colorClicked(mPickedColor);
}

void ColorCtrlFrame::mouseMoveEvent(QMouseEvent *event)
{
    if (!mGrabbing) {
        QFrame::mouseMoveEvent(event);
        return;
    }
    // While a button or modifier is held, the last sample stays as it is.
    if (event->buttons() != Qt::NoButton || event->modifiers() != Qt::NoModifier)
        return;
    const QPoint position = QCursor::pos();
    QScreen *screen = QGuiApplication::screenAt(position);
    if (!screen)
        screen = this->screen();
    if (!screen)
        return;
    // One pixel of the whole desktop; reading it needs an X11 desktop.
    const QPixmap pixel = screen->grabWindow(0, position.x(), position.y(), 1, 1);
    // A failed capture keeps the previous sample.
    if (pixel.isNull())
        return;
    mPickedColor = pixel.toImage().pixelColor(0, 0);
    mPickedColor.setAlpha(255);

    QString prompt = tr("Press a key to select a Color");
    // Non-breaking spaces keep the prompt on one line of the tool tip.
    prompt.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    // The arguments apply to the last literal only, so a percent sign in the translated prompt is
    // not taken for a place marker.
    const QString line = QStringLiteral("<b>") + prompt
        + QStringLiteral("</b><br>%1 (x:%2 y:%3)")
              .arg(mPickedColor.name())
              .arg(position.x())
              .arg(position.y());
    const QString tip = QStringLiteral("<span style=\"background-color:") + mPickedColor.name()
        + QStringLiteral(";\">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</span>&nbsp;<span>") + line
        + QStringLiteral("</span>");
    QToolTip::showText(position, tip, this);
    // Only displayed: mColor keeps its value until the sample is chosen, so leaving with Escape
    // changes nothing.
    colorHighlighted(mPickedColor, true);
}

void ColorCtrlFrame::keyPressEvent(QKeyEvent *event)
{
    // The base class closes a pop-up on Escape, also during sampling, where it thus cancels.
    if (event->key() == Qt::Key_Escape) {
        QFrame::keyPressEvent(event);
        return;
    }
    if (mGrabbing && mPickedColor.isValid()) {
        colorClicked(mPickedColor);
        return;
    }
    event->ignore();
}

void ColorCtrlFrame::closeEvent(QCloseEvent *event)
{
    // The grab has to end here, as each way out of the sampling passes through this handler.
    if (mGrabbing) {
        fTop->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        fBottom->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        releaseMouse();
        unsetCursor();
        mGrabbing = false;
    }
    // Only a typed colour is confirmed: after a swatch was chosen the entry
    // merely shows it, and emitting it again would undo a theme binding.
    if (edit_rgb->hasFocus() && mEntryEdited)
        validateEditRgb(true);
    QFrame::closeEvent(event);
    mClosed = true;
    // The toolkit dialog of butCustom still runs with this frame as parent.
    if (!mRunningDialog)
        deleteLater();
}
