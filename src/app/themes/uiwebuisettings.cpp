/*
 * Edits the colours of a site's web user interface in a dialog with a live preview. The
 * constructor copies the palette from the project's settings into mPalette, builds the form and
 * binds each picker to one field of that copy. The site's own palette stays untouched until OK,
 * when on_dbbButtons_clicked() writes the copy back, marks the dependent resources, refreshes the
 * page view and saves the project. Restoring the defaults changes the copy alone, so Cancel still
 * discards it.
 */
#include "app/themes/uiwebuisettings.h"

#include "components/button/trelmdatabutton.h"
#include "core/values/richtextstyle.h"
#include "core/foundation/htmlcsshelpers.h"
#include "editor/framework/applicationwindow.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/view/wysiwygview.h"
#include "model/output/htmlelementtemplatecontext.h"
#include "model/resources/siteglobalsettingsresource.h"
#include "model/site/webproject.h"
#include "widgets/editors/pickercolorwidget.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebView>

namespace {

const QString LabelStyle = QStringLiteral("*{font-size:11px;font-weight:normal}");
// The sample window inside the 300 × 250 preview.
const QRect PreviewBox(10, 10, 280, 230);
const QSize SampleButtonSize(80, 20);

// Null when there is no project or its container is of another type, so callers test the result.
// The constructor then goes on with the default palette, while OK stores nothing.
SiteGlobalSettingsResource *settingsResource()
{
    WebProject *project = WebProject::current();
    if (!project)
        return nullptr;
    return dynamic_cast<SiteGlobalSettingsResource *>(project->globalSettingsContainer());
}

QString css(const TrelmColor &colour)
{
    return HtmlCssHelpers::rgbaText(colour.color());
}

QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *shown = new QLabel(text, parent);
    shown->setObjectName(QLatin1String(name));
    shown->setStyleSheet(LabelStyle);
    return shown;
}

QGroupBox *flatGroup(QWidget *parent, const char *name, const QString &title)
{
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(QLatin1String(name));
    group->setFlat(true);
    return group;
}

} // namespace

UIWebUISettings::UIWebUISettings(ApplicationWindow *window, QWidget *parent)
    : QDialog(parent)
    , mWindow(window)
{
    if (const SiteGlobalSettingsResource *resource = settingsResource())
        mPalette = resource->uiPalette();
    setupForm();

    // Pairs each picker's object name with the field it edits. The names must match the ones given
    // in setupForm(), since the loop below relies on findChild() finding each of them. The
    // pointers lead into mPalette itself and stay valid as long as the dialog does, even when the
    // whole palette is assigned anew.
    const QList<QPair<const char *, TrelmColor *>> fields = {
        {"ccpColor0", &mPalette.color_bg},
        {"ccpColorText", &mPalette.color_text},
        {"ccpColorText2", &mPalette.color_text2},
        {"ccpButtonTextColor", &mPalette.color_button_text},
        {"ccpButtonBackgroundColor", &mPalette.color_button_background_1},
        {"ccpButtonBorderColor", &mPalette.color_button_border},
        {"ccpButtonTextColor_2", &mPalette.color_button_text_over},
        {"ccpButtonBackgroundColor_2", &mPalette.color_button_background_1_over},
        {"ccpButtonBorderColor_2", &mPalette.color_button_border_over},
        {"bt_dialog_background_color", &mPalette.color_overlay_popup},
    };
    for (const auto &field : fields) {
        // Adding a picker to a group's layout makes it a child of that group; findChild() searches
        // all levels, so it is still found from the dialog.
        auto *button = findChild<PickerColorWidget *>(QLatin1String(field.first));
        mPickers.insert(button, field.second);
        // The alpha rule comes first: changing it afterwards would drop the
        // theme link of a bound colour.
        button->setHasAlphaChoice(button->objectName()
                                  == QLatin1String("bt_dialog_background_color"));
        button->bindTrelmColor(field.second, this, &UIWebUISettings::updateGlobalUISettingsPreview);
        // Cleared after the calls above, so that no text they may have set is left on a button of
        // 20 or 30 pixels.
        button->setText(QString());
    }

    // The size hint is right only now that the form is built; it replaces the 636 × 529 set in
    // setupForm().
    setFixedSize(sizeHint());
    // The first preview waits until control is back in the event loop, after the constructor. With
    // the dialog as context, the call is dropped if the dialog is destroyed before.
    QTimer::singleShot(0, this, &UIWebUISettings::updateGlobalUISettingsPreview);
}

UIWebUISettings::~UIWebUISettings() = default;

// The object name is the key by which the constructor finds the picker again. A picker whose name
// is missing from the list there is shown but edits no field.
PickerColorWidget *UIWebUISettings::colourButton(const char *name, int side)
{
    auto *button = new PickerColorWidget(this);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(side, side);
    return button;
}

// Builds the form without any colours: the pickers stay unbound until the constructor's loop. The
// left column holds the three colour groups in rows 1 to 3, the right one the preview, and the
// button box lies below both.
void UIWebUISettings::setupForm()
{
    setObjectName(QStringLiteral("UIWebUISettings"));
    resize(636, 529);
    setWindowTitle(tr("Web UI Settings"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_4"));
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(30);
    grid->setContentsMargins(10, 10, 10, 12);

    QLabel *intro = label(this, "label_5",
                          tr("You can edit the colors used for the user interface.") + QLatin1Char('\n')
                              + tr("Use the 'reset' button to restore default colors."));
    intro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    intro->setWordWrap(true);
    intro->setMargin(10);
    grid->addWidget(intro, 0, 0, 1, 2);

    QGroupBox *colours = flatGroup(this, "gbColors", tr("Colors"));
    auto *colourGrid = new QGridLayout(colours);
    colourGrid->setObjectName(QStringLiteral("gridLayout"));
    colourGrid->setHorizontalSpacing(10);
    colourGrid->setVerticalSpacing(1);
    colourGrid->setContentsMargins(10, 10, 10, 0);
    colourGrid->addWidget(colourButton("ccpColor0", 20), 0, 0);
    colourGrid->addWidget(label(colours, "label_color0", tr("Color") + QStringLiteral(" 1")), 0,
                          1, 1, 2);
    colourGrid->addWidget(colourButton("ccpColorText", 20), 1, 0);
    colourGrid->addWidget(label(colours, "label_color3", tr("Text color")), 1, 1, 1, 2);
    colourGrid->addWidget(colourButton("ccpColorText2", 20), 2, 0);
    colourGrid->addWidget(label(colours, "label_color3_2", tr("Hightlight Text color")), 2, 1, 1,
                          2);
    grid->addWidget(colours, 1, 0);

    QGroupBox *buttons = flatGroup(this, "gbButtonsColor", tr("Buttons colors"));
    auto *buttonGrid = new QGridLayout(buttons);
    buttonGrid->setObjectName(QStringLiteral("gridLayout_2"));
    buttonGrid->setHorizontalSpacing(10);
    buttonGrid->setVerticalSpacing(1);
    buttonGrid->setContentsMargins(10, 10, 10, 0);
    buttonGrid->addWidget(colourButton("ccpButtonTextColor", 20), 0, 0);
    // The first column of pickers edits the normal state of a button, the second, with names
    // ending in _2, the palette fields ending in _over.
    buttonGrid->addWidget(colourButton("ccpButtonTextColor_2", 20), 0, 1);
    buttonGrid->addWidget(label(buttons, "label_7", tr("Text color")), 0, 2, 1, 3);
    buttonGrid->addWidget(colourButton("ccpButtonBackgroundColor", 20), 1, 0);
    buttonGrid->addWidget(colourButton("ccpButtonBackgroundColor_2", 20), 1, 1);
    buttonGrid->addWidget(label(buttons, "label_8", tr("Background")), 1, 2, 1, 3);
    buttonGrid->addWidget(colourButton("ccpButtonBorderColor", 20), 2, 0);
    buttonGrid->addWidget(colourButton("ccpButtonBorderColor_2", 20), 2, 1);
    buttonGrid->addWidget(label(buttons, "label_14", tr("Border color")), 2, 2, 1, 3);
    grid->addWidget(buttons, 2, 0);

    QGroupBox *overlay = flatGroup(this, "groupBox_2", tr("Dialog background color"));
    auto *overlayLayout = new QVBoxLayout(overlay);
    overlayLayout->setObjectName(QStringLiteral("verticalLayout"));
    overlayLayout->addWidget(colourButton("bt_dialog_background_color", 30));
    grid->addWidget(overlay, 3, 0);

    QGroupBox *preview = flatGroup(this, "groupBox", tr("Settings preview"));
    preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *previewLayout = new QHBoxLayout(preview);
    previewLayout->setObjectName(QStringLiteral("horizontalLayout"));
    previewLayout->setSpacing(0);
    previewLayout->setContentsMargins(10, 10, 10, 0);
    mPreview = new QWebView(preview);
    mPreview->setObjectName(QStringLiteral("label_ui_settings_preview"));
    mPreview->setFixedSize(300, 250);
    // Qt 5's antialiasing is the high-quality one, and its default pen is
    // non-cosmetic already.
    mPreview->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                             | QPainter::SmoothPixmapTransform);
    previewLayout->addWidget(mPreview);
    grid->addWidget(preview, 1, 1, 4, 1);

    mButtons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults, this);
    mButtons->setObjectName(QStringLiteral("dbbButtons"));
    grid->addWidget(mButtons, 6, 0, 1, 2);
    connect(mButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(mButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connects on_dbbButtons_clicked() to the button box by its object name, so the box must exist
    // and be named dbbButtons before this call; renaming either one cuts the link without a build
    // error.
    QMetaObject::connectSlotsByName(this);
}

QString UIWebUISettings::previewHtml() const
{
    // Both buttons and the 10 pixel gap are centred in the sample window: (280 - 160 - 10) / 2 =
    // 55 and 55 + 80 + 10 = 145. They end 10 pixels above its bottom edge, with their top at 230 -
    // 20 - 10 = 200.
    const int left1 = (PreviewBox.width() - 2 * SampleButtonSize.width() - 10) / 2;
    const int left2 = left1 + SampleButtonSize.width() + 10;
    const int top = PreviewBox.height() - SampleButtonSize.height() - 10;
    // The site's buttons in their normal state, drawn by the button writer
    // itself: background, border and bold text of the palette.
    ButtonGraphicProperties look;
    look.textStyle().setBold(true);
    look.textStyle().setFontSize(10);
    // Only the normal state is filled from the palette, so a change of an _over colour leaves this
    // preview as it is.
    look.state_normal.bg.color = mPalette.color_button_background_1;
    look.state_normal.border_color = mPalette.color_button_border;
    look.state_normal.inner_border_color = TrelmColor();
    look.state_normal.font_color = mPalette.color_button_text;
    HTMLElementTemplateContext sampleContext;
    const auto sampleButton = [&](const QString &text, int left) {
        return TrelmDataButton::buttonHtml(&sampleContext, &look, SampleButtonSize, text,
                                           QStringLiteral("tooltip"),
                                           QStringLiteral("position:absolute;left:")
                                               + QString::number(left) + QStringLiteral("px;top:")
                                               + QString::number(top) + QStringLiteral("px;"),
                                           QString());
    };

    // The page background shows the overlay colour, the one whose picker offers an alpha choice;
    // css() writes rgba text, which can carry it.
    QString html = QStringLiteral("<html><body style='background-color:")
        + css(mPalette.color_overlay_popup) + QStringLiteral(";'>");
    html += QStringLiteral("<div style='position:absolute;")
        + HtmlCssHelpers::absolutePositionCss(PreviewBox)
        + HtmlCssHelpers::boxShadowCss(true, 45, 2, 12, QColor(QStringLiteral("#555")))
        + HtmlCssHelpers::borderRadiusCss(3) + QStringLiteral("background-color:")
        + css(mPalette.color_bg) + QStringLiteral(";color:") + css(mPalette.color_text)
        + QStringLiteral(";'>");
    html += QStringLiteral("<div style='margin:20px;'>");
    html += QStringLiteral("My text");
    html += QStringLiteral("<div>");
    html += QStringLiteral("<br><br>") + tr("Price") + QStringLiteral(" : <span style='color:")
        + css(mPalette.color_text2) + QStringLiteral(";'>12 EUR</span>");
    html += sampleButton(QStringLiteral("Button1"), left1);
    html += sampleButton(QStringLiteral("Button2"), left2);
    html += QStringLiteral("</body></html>");
    return html;
}

void UIWebUISettings::updateGlobalUISettingsPreview()
{
    mPreview->setHtml(previewHtml(), QUrl());
}

void UIWebUISettings::updateColorControlPickerWidgets()
{
    // The pointers in mPickers still lead to the same fields, which may hold new colours by now,
    // so each picker is given its field's colour again. The preview is then built once for all of
    // them.
    for (auto it = mPickers.constBegin(); it != mPickers.constEnd(); ++it)
        it.key()->setColor(*it.value(), false);
    updateGlobalUISettingsPreview();
}

void UIWebUISettings::resetGlobalUISettings()
{
    // Assigning in place keeps the addresses that the pickers are bound to. Nothing reaches the
    // site before OK.
    mPalette = GlobalUIPalette();
    updateColorControlPickerWidgets();
}

void UIWebUISettings::on_dbbButtons_clicked(QAbstractButton *button)
{
    switch (mButtons->standardButton(button)) {
    case QDialogButtonBox::Ok: {
        WebProject *project = WebProject::current();
        SiteGlobalSettingsResource *resource = settingsResource();
        if (!project || !resource)
            break;
        // Assigned through the reference that uiPalette() returns, so the settings hold the new
        // colours before they and the style sheet are marked and the view reloads.
        resource->uiPalette() = mPalette;
        resource->touch();
        project->touchGlobalResource(QStringLiteral("zu_global_style.css"));
        if (project->hasShopInstall())
            project->touchGlobalResource(QStringLiteral("zu-ps-style-customization.js"));
        // The window, its view and the inspector may each be null; the colours are stored and the
        // project is saved in any case.
        if (WysiwygView *pageView = mWindow ? mWindow->view() : nullptr) {
            // The page editor's own view shows the site's colours again.
            pageView->reloadCurrentPageOrTemplate();
            pageView->refreshAllComponents();
            if (WysiwygInspector *inspector = pageView->inspector())
                inspector->refreshSheets();
        }
        project->save();
        accept();
        break;
    }
    case QDialogButtonBox::Cancel:
        reject();
        break;
    case QDialogButtonBox::RestoreDefaults:
        resetGlobalUISettings();
        break;
    default:
        break;
    }
}
