/*
 * Builds the property page for an image component and connects its controls to the image being
 * edited. The constructor creates the form once; initMapProperties then points the controls at the
 * selected image. Shadow, border, opacity, reflection and both pictures go through the properties
 * manager's bindings, while the corner choice and the tooltip have slots of their own that work on
 * mImage. The tooltip slot also depends on mLanguage, so both members have to come from the same
 * initMapProperties call. Reflection and lightbox additionally decide which controls are enabled.
 */
#include "components/image/inspectorimage_general.h"

#include "widgets/colors/colorcontrolpicker.h"
#include "widgets/colors/transparencyslider.h"
#include "components/image/trelmdataimage.h"
#include "components/image/trelmlanguagedataimage.h"
#include "components/image/trelmmoduleimage.h"
#include "editor/panels/editcsscornerdialog.h"
#include "editor/inspector/inspectorhyperlink.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "widgets/editors/pickerdropshadowwidget.h"
#include "editor/resources/pickerimagewidget.h"
#include "widgets/styled/stylizedbuttonv2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

// The page's form: its object name is also the translation context of its
// texts.
struct ImageGeneralForm
{
    static constexpr char name[] = "inspect_image_generalClass";
    static QString translated(const char *text) { return QCoreApplication::translate(name, text); }
};

// File, e-mail, page, web address, 0x20, language switch and market card;
// neither "no link" nor blog links.
const int ImageLinkOptions = 0xEF;

} // namespace

InspectorImage_general::InspectorImage_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    // Has to come first: the control pointers are null until the form is built, and the lines
    // below use them.
    setupForm();
    slider_opacity->setWidgetAttribute(Qt::WA_MacSmallSize, true);
    slider_opacity->setLabelMode(TransparencySlider::NoLabel);
    bt_edit_corner->setThemePath(QStringLiteral(":/inspectors/theme-button-generic"));
    EditCssCornerDialog::fillComboBox(cb_corner);
    // activated is emitted for a choice made by the user, not when code changes the current entry.
    // Showing an image's corners in initMapProperties therefore does not come back here as an
    // edit.
    connect(cb_corner, QOverload<int>::of(&QComboBox::activated), this,
            &InspectorImage_general::onChangeCorner);
    connect(bt_edit_corner, &StylizedButtonV2::clicked, this, &InspectorImage_general::onEditCorner);
    // Widths 0 to 10 in single steps, then 15 to 45 in steps of five, 18 entries in all. Each
    // width is stored as the entry's data as well as its text, so the number can be read without
    // parsing the label or relying on the index.
    for (int width = 0; width <= 10; ++width)
        cb_border_size->addItem(QString::number(width), width);
    for (int width = 15; width <= 45; width += 5)
        cb_border_size->addItem(QString::number(width), width);
    bt_color_border->setHasAlphaChoice(true);
    // textChanged, unlike activated, also fires when code sets the text, which is why
    // initMapProperties blocks the field's signals while filling it.
    connect(edit_tooltip, &QLineEdit::textChanged, this, &InspectorImage_general::onTooltipChanged);
    connect(cb_reflexion, &QCheckBox::toggled, this, &InspectorImage_general::activateReflexion);
}

InspectorImage_general::~InspectorImage_general() = default;

// Creates the controls from top to bottom in one column. The containers are local variables
// because their parent widgets own them; the controls that other methods need are kept as members.
void InspectorImage_general::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(ImageGeneralForm::name));
    resize(208, 486);
    // The width stops at 250 pixels, while the height is left without a limit.
    setMaximumSize(250, QWIDGETSIZE_MAX);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    setWindowTitle(ImageGeneralForm::translated("inspect_image_generalClass"));

    auto *verticalLayout_3 = new QVBoxLayout(this);
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    // The column itself has no spacing, so distances between sections come from these fixed 16
    // pixel spacers. A new section needs its own call, or it touches its neighbour.
    const auto gap = [verticalLayout_3] {
        verticalLayout_3->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));
    };

    // Pictures.
    auto *widget_3 = new QWidget(this);
    widget_3->setObjectName(QStringLiteral("widget_3"));
    // Two columns, one for each picture, with the caption in row 0 and its picker in row 1.
    auto *gridLayout = new QGridLayout(widget_3);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setHorizontalSpacing(20);
    gridLayout->setVerticalSpacing(6);
    label_4 = new QLabel(ImageGeneralForm::translated("Normal"), widget_3);
    label_4->setObjectName(QStringLiteral("label_4"));
    label_4->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(label_4, 0, 0);
    label_6 = new QLabel(ImageGeneralForm::translated("Over"), widget_3);
    label_6->setObjectName(QStringLiteral("label_6"));
    label_6->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(label_6, 0, 1);
    bt_image_0 = new PickerImageWidget(widget_3);
    bt_image_0->setObjectName(QStringLiteral("bt_image_0"));
    bt_image_0->setFixedSize(60, 60);
    gridLayout->addWidget(bt_image_0, 1, 0);
    bt_image_1 = new PickerImageWidget(widget_3);
    bt_image_1->setObjectName(QStringLiteral("bt_image_1"));
    bt_image_1->setFixedSize(60, 60);
    gridLayout->addWidget(bt_image_1, 1, 1);
    verticalLayout_3->addWidget(widget_3);
    gap();

    // Tooltip.
    auto *widget_2 = new QWidget(this);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    auto *verticalLayout = new QVBoxLayout(widget_2);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    label_5 = new QLabel(ImageGeneralForm::translated("Tooltip"), widget_2);
    label_5->setObjectName(QStringLiteral("label_5"));
    verticalLayout->addWidget(label_5);
    edit_tooltip = new QLineEdit(widget_2);
    edit_tooltip->setObjectName(QStringLiteral("edit_tooltip"));
    verticalLayout->addWidget(edit_tooltip);
    verticalLayout_3->addWidget(widget_2);
    gap();

    // Border.
    auto *groupBox = new QGroupBox(ImageGeneralForm::translated("Border"), this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setFlat(true);
    // Row 0 holds the corner controls and row 1 the border controls. The third column takes the
    // small 22 pixel buttons, so that the two rows line up.
    auto *gridLayout_3 = new QGridLayout(groupBox);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setSpacing(10);
    label = new QLabel(ImageGeneralForm::translated("Corner"), groupBox);
    label->setObjectName(QStringLiteral("label"));
    gridLayout_3->addWidget(label, 0, 0);
    cb_corner = new QComboBox(groupBox);
    cb_corner->setObjectName(QStringLiteral("cb_corner"));
    gridLayout_3->addWidget(cb_corner, 0, 1);
    bt_edit_corner = new StylizedButtonV2(groupBox);
    bt_edit_corner->setObjectName(QStringLiteral("bt_edit_corner"));
    bt_edit_corner->setFixedSize(22, 22);
    bt_edit_corner->setIcon(QIcon(QStringLiteral(":/inspectors/edit-corner.png")));
    gridLayout_3->addWidget(bt_edit_corner, 0, 2);
    lBorder = new QLabel(ImageGeneralForm::translated("Border"), groupBox);
    lBorder->setObjectName(QStringLiteral("lBorder"));
    gridLayout_3->addWidget(lBorder, 1, 0);
    cb_border_size = new QComboBox(groupBox);
    cb_border_size->setObjectName(QStringLiteral("cb_border_size"));
    gridLayout_3->addWidget(cb_border_size, 1, 1);
    bt_color_border = new ColorControlPicker(groupBox);
    bt_color_border->setObjectName(QStringLiteral("bt_color_border"));
    bt_color_border->setText(QString());
    bt_color_border->setFixedSize(22, 22);
    gridLayout_3->addWidget(bt_color_border, 1, 2);
    verticalLayout_3->addWidget(groupBox);
    gap();

    // Opacity.
    auto *groupBox_2 = new QGroupBox(ImageGeneralForm::translated("Image opacity"), this);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    groupBox_2->setFlat(true);
    auto *verticalLayout_4 = new QVBoxLayout(groupBox_2);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    slider_opacity = new TransparencySlider(groupBox_2);
    slider_opacity->setObjectName(QStringLiteral("slider_opacity"));
    verticalLayout_4->addWidget(slider_opacity);
    verticalLayout_3->addWidget(groupBox_2);
    gap();

    widget_drop_shadow = new PickerDropShadowWidget(this);
    widget_drop_shadow->setObjectName(QStringLiteral("widget_drop_shadow"));
    verticalLayout_3->addWidget(widget_drop_shadow);

    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    auto *verticalLayout_2 = new QVBoxLayout(widget);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_3->addWidget(widget);
    gap();

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    verticalLayout_3->addWidget(line);

    // Reflection.
    auto *wReflexion = new QWidget(this);
    wReflexion->setObjectName(QStringLiteral("wReflexion"));
    auto *verticalLayout_5 = new QVBoxLayout(wReflexion);
    verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
    // Stays outside the set of controls that activateReflexion disables; otherwise a reflection
    // could not be switched off again.
    cb_reflexion = new QCheckBox(ImageGeneralForm::translated("Has reflection"), wReflexion);
    cb_reflexion->setObjectName(QStringLiteral("cb_reflexion"));
    verticalLayout_5->addWidget(cb_reflexion);
    verticalLayout_3->addWidget(wReflexion);
    // Takes up surplus height at the bottom, so the sections stay together at the top of a tall
    // panel.
    verticalLayout_3->addStretch();
}

int InspectorImage_general::minimumSheetHeight() const
{
    return 0;
}

QString InspectorImage_general::iconName() const
{
    return QStringLiteral("general_image.png");
}

bool InspectorImage_general::acceptsMultipleSelection() const
{
    return true;
}

// Runs in a fixed order: forget the old image, check the module, set the link choices, then find
// the image and its language, fill and bind the controls, and settle their enabled state last.
void InspectorImage_general::initMapProperties(WysiwygDataGeneric *data,
                                               WysiwygModuleGeneric *module)
{
    // Cleared before the early returns: if the selection turns out not to be an image,
    // onChangeCorner and onTooltipChanged find null and leave the former image alone.
    mImage = nullptr;
    auto *imageModule = qobject_cast<TrelmModuleImage *>(module);
    if (!imageModule)
        return;
    // The link page is a separate sheet of the same inspector, looked up by class name. When there
    // is no inspector or no such sheet, the step is skipped and the rest of the page still works.
    if (WysiwygInspector *window = inspector()) {
        if (auto *links = qobject_cast<InspectorHyperlink *>(
                window->sheetByClassName(QStringLiteral("InspectorHyperlink"))))
            links->setLinkOption(ImageLinkOptions);
    }
    mImage = dynamic_cast<TrelmDataImage *>(data);
    if (!mImage)
        return;
    // Remembered because onTooltipChanged later looks up the record by this code; the text shown
    // and the text written then belong to the same language.
    mLanguage = imageModule->getCurrentLangCode();
    TrelmLanguageDataImage *language = mImage->languageData(mLanguage);

    // The corner box is not bound through the manager: its entry is selected here, and a choice is
    // applied in onChangeCorner.
    EditCssCornerDialog::selectComboValue(mImage, cb_corner, mImage->background.cornerSizes());

    WysiwygPropertiesManager *manager = propertiesManager();
    // The manager receives the addresses of the image's own fields, so no slot of this class has
    // to store these values.
    manager->bindXmlValue(widget_drop_shadow, &mImage->background.shadow());
    manager->bindCheckBox(cb_reflexion, &mImage->has_reflexion);
    manager->bindComboBox(cb_border_size, &mImage->background.border_size);
    manager->bindColor(bt_color_border, &mImage->background.border_color);
    manager->bindCustomValue(slider_opacity, mImage->roll_over.opacityField());
    qWarning("InspectorImage_general::initMapProperties");
    // Of the two pickers, just the main picture's loses its remove button.
    bt_image_0->hideRemoveButton();
    manager->bindXmlValue(bt_image_0, &mImage->roll_over.image());
    manager->bindXmlValue(bt_image_1, &mImage->roll_over.rolloverImage());

    {
        // Without the blocker, merely selecting an image would run onTooltipChanged, which stores
        // the text again and reports a property change. The block ends with this scope, so later
        // typing is noticed.
        const QSignalBlocker blocker(edit_tooltip);
        // A missing language record shows as an empty field.
        edit_tooltip->setText(language ? language->tooltip : QString());
    }
    manager->updateWidgetEnabled(edit_tooltip);
    // Called directly because the check box emits toggled only when its state changes, and two
    // images in a row may have the same one. It sets bt_image_1 from the reflection alone, so the
    // statement that also considers the lightbox must follow: with a lightbox and no reflection,
    // the picker is enabled here and disabled right after.
    activateReflexion(mImage->has_reflexion);
    // Neither a lightbox nor a reflection shows a roll-over picture.
    bt_image_1->setEnabled(!mImage->use_fancybox && !mImage->has_reflexion);
}

// Only enabled states change; the stored border, corners, shadow and roll-over picture are kept
// and can be edited again once the reflection is off. The main picture, tooltip and opacity stay
// available throughout.
void InspectorImage_general::activateReflexion(bool on)
{
    for (QWidget *control : {static_cast<QWidget *>(lBorder), static_cast<QWidget *>(cb_border_size),
                             static_cast<QWidget *>(bt_edit_corner), static_cast<QWidget *>(cb_corner),
                             static_cast<QWidget *>(bt_color_border),
                             static_cast<QWidget *>(widget_drop_shadow),
                             static_cast<QWidget *>(bt_image_1)})
        control->setEnabled(!on);
}

// Leaves the stored roll-over picture in place, so switching the lightbox off brings the earlier
// choice back.
void InspectorImage_general::fancyboxStateChange(bool on)
{
    bt_image_1->setEnabled(!on);
}

void InspectorImage_general::onChangeCorner(int index)
{
    // The box can be used while no image is bound, for example after initMapProperties returned
    // early.
    if (!mImage)
        return;
    EditCssCornerDialog::applyComboValue(this, mImage, cb_corner, index);
}

void InspectorImage_general::onEditCorner()
{
    EditCssCornerDialog::popup(this, mImage, cb_corner, bt_edit_corner);
}

void InspectorImage_general::onTooltipChanged(const QString &text)
{
    if (!mImage)
        return;
    // Stores the text with outer blanks removed and inner runs reduced to one: "  My   photo "
    // becomes "My photo". The field itself is not rewritten, so a blank typed between two words
    // does not vanish under the cursor.
    if (TrelmLanguageDataImage *language = mImage->languageData(mLanguage))
        language->tooltip = text.simplified();
    propertiesManager()->notifyPropertyChanged();
}
