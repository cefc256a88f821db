/*
 * Edits the fancybox options of one image component: whether it is used, whether the image belongs
 * to a gallery, which group it joins and its place there. The constructor builds the form,
 * connects it and fills the group list; initMapProperties() then binds the widgets to the fields
 * of the selected image. Switching the fancybox on or off is passed on to the general page of the
 * same inspector. The default settings belong to the site rather than the image, and go through a
 * dialog of their own.
 */
#include "components/image/inspectorimage_fancybox.h"

#include "components/image/inspectorimage_general.h"
#include "components/image/trelmdataimage.h"
#include "components/image/trelmmoduleimage.h"
#include "editor/inspector/wysiwyginspector.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/view/wysiwygview.h"
#include "model/resources/generationresource.h"
#include "model/site/webproject.h"
#include "widgets/editors/fancyboxsettingsdialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The page's form: its object name is also the translation context of its
// texts.
struct ImageFancyboxForm
{
    static constexpr char name[] = "inspect_image_fancyboxClass";
    static QString translated(const char *text) { return QCoreApplication::translate(name, text); }
};

} // namespace

InspectorImage_fancybox::InspectorImage_fancybox(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    // Creates the widgets, so it comes before the connections and the group list.
    setupForm();
    connect(cb_fancy_box, &QGroupBox::toggled, this,
            &InspectorImage_fancybox::fancyboxStateChanged);
    connect(gb_grouped_fancybox, &QGroupBox::toggled, this,
            &InspectorImage_fancybox::groupedChanged);
    connect(bt_fancybox_default_settings, &QPushButton::clicked, this,
            &InspectorImage_fancybox::onEditDefaultSettings);

    // The default group carries an empty string, so an image with an empty group id matches this
    // entry.
    cb_group->addItem(tr("Default Fancy Group"), QString());
    // The entry's data is the number, compared later as text: the id "3" matches "Fancy Group n
    // 3", which is also at index 3 because the default group takes index 0.
    for (int group = 1; group <= 10; ++group)
        cb_group->addItem(tr("Fancy Group n %1").arg(group), group);
}

InspectorImage_fancybox::~InspectorImage_fancybox() = default;

// Builds two nested checkable boxes: the outer one holds the settings button and the gallery box,
// which in turn holds the group list and the order field. As Qt disables the contents of an
// unchecked group box, switching the fancybox off disables everything inside it.
void InspectorImage_fancybox::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(ImageFancyboxForm::name));
    resize(248, 554);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    setWindowTitle(ImageFancyboxForm::translated("inspect_image_fancyboxClass"));

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    cb_fancy_box = new QGroupBox(ImageFancyboxForm::translated("Enable fancybox on image"), this);
    cb_fancy_box->setObjectName(QStringLiteral("cb_fancy_box"));
    cb_fancy_box->setFlat(true);
    cb_fancy_box->setCheckable(true);
    // A group box becomes checked when it is made checkable, so the off state has to be set
    // explicitly. No slot is connected yet, so nothing reacts to it.
    cb_fancy_box->setChecked(false);
    auto *verticalLayout_3 = new QVBoxLayout(cb_fancy_box);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(20);
    verticalLayout_3->setContentsMargins(10, 10, 0, 0);

    auto *widget = new QWidget(cb_fancy_box);
    widget->setObjectName(QStringLiteral("widget"));
    auto *verticalLayout_4 = new QVBoxLayout(widget);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setSpacing(0);
    verticalLayout_4->setContentsMargins(0, 0, 0, 0);
    bt_fancybox_default_settings = new QPushButton(
        ImageFancyboxForm::translated("Default fancybox settings"), widget);
    bt_fancybox_default_settings->setObjectName(QStringLiteral("bt_fancybox_default_settings"));
    // Keeps the button from growing wider than its text needs.
    bt_fancybox_default_settings->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    verticalLayout_4->addWidget(bt_fancybox_default_settings);
    verticalLayout_3->addWidget(widget);

    gb_grouped_fancybox = new QGroupBox(ImageFancyboxForm::translated("Group fancybox as gallery"),
                                        cb_fancy_box);
    gb_grouped_fancybox->setObjectName(QStringLiteral("gb_grouped_fancybox"));
    gb_grouped_fancybox->setMinimumSize(0, 100);
    gb_grouped_fancybox->setFlat(true);
    gb_grouped_fancybox->setCheckable(true);
    gb_grouped_fancybox->setChecked(false);
    auto *verticalLayout_2 = new QVBoxLayout(gb_grouped_fancybox);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(9);
    verticalLayout_2->setContentsMargins(10, 10, 10, 0);

    lInfos = new QLabel(
        ImageFancyboxForm::translated("You can group multiple image by activating this option.\n"
                                      "You can force the image ordering by giving a value in the "
                                      "field below."),
        gb_grouped_fancybox);
    lInfos->setObjectName(QStringLiteral("lInfos"));
    lInfos->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    lInfos->setWordWrap(true);
    lInfos->setIndent(0);
    verticalLayout_2->addWidget(lInfos);

    // Created without a parent; addLayout() below hands it to the enclosing layout, which then
    // owns it.
    auto *horizontalLayout_3 = new QHBoxLayout;
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(0);
    cb_group = new QComboBox(gb_grouped_fancybox);
    cb_group->setObjectName(QStringLiteral("cb_group"));
    horizontalLayout_3->addWidget(cb_group);
    // Takes up the remaining width, so that the list stays at the left.
    horizontalLayout_3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_2->addLayout(horizontalLayout_3);

    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    edit_fancybox_order = new QSpinBox(gb_grouped_fancybox);
    edit_fancybox_order->setObjectName(QStringLiteral("edit_fancybox_order"));
    edit_fancybox_order->setButtonSymbols(QAbstractSpinBox::PlusMinus);
    edit_fancybox_order->setAccelerated(true);
    // The spin box holds its value within 0 to 10000. Steps of 10 leave room between neighbours:
    // with images at 10 and 20, another can be typed in at 15.
    edit_fancybox_order->setRange(0, 10000);
    edit_fancybox_order->setSingleStep(10);
    edit_fancybox_order->setValue(0);
    horizontalLayout->addWidget(edit_fancybox_order);
    horizontalLayout->addItem(new QSpacerItem(0, 8, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_2->addLayout(horizontalLayout);

    verticalLayout_3->addWidget(gb_grouped_fancybox);
    verticalLayout->addWidget(cb_fancy_box);
    // Takes up the spare height, so that the form stays at the top of the page.
    verticalLayout->addItem(new QSpacerItem(8, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

int InspectorImage_fancybox::minimumSheetHeight() const
{
    return 250;
}

QString InspectorImage_fancybox::iconName() const
{
    return QStringLiteral("inspect_image_fancybox.png");
}

bool InspectorImage_fancybox::acceptsMultipleSelection() const
{
    // The page keeps a single image pointer and binds its widgets to that image's fields.
    return false;
}

void InspectorImage_fancybox::initMapProperties(WysiwygDataGeneric *data,
                                                WysiwygModuleGeneric *module)
{
    // Reset before the checks, so that a selection which is not an image does not leave the
    // previous one behind.
    mImage = nullptr;
    if (!qobject_cast<TrelmModuleImage *>(module))
        return;
    mImage = dynamic_cast<TrelmDataImage *>(data);
    if (!mImage)
        return;
    WysiwygPropertiesManager *manager = propertiesManager();
    // The manager gets the addresses of the image's own fields, so these bindings concern this one
    // object and are made anew for each selected image.
    manager->bindGroupBox(cb_fancy_box, &mImage->use_fancybox);
    manager->bindGroupBox(gb_grouped_fancybox, &mImage->fancybox_grouped);
    manager->bindSpinBox(edit_fancybox_order, &mImage->fancybox_index);
    manager->bindComboBoxString(cb_group, &mImage->fancybox_group_id);
    // A group that is not listed shows no entry rather than the last one.
    if (cb_group->currentData().toString() != mImage->fancybox_group_id) {
        // Clearing the list is no choice of the user, so its signals are held back. An image with
        // the id "12" has no entry in the list and ends here with nothing selected.
        const QSignalBlocker blocker(cb_group);
        cb_group->setCurrentIndex(-1);
    }
    // Called directly because toggled() is emitted only when the state changes: the box starts
    // unchecked, so a first image without grouping would otherwise leave the order field visible.
    groupedChanged(mImage->fancybox_grouped);
}

void InspectorImage_fancybox::groupedChanged(bool grouped)
{
    // Only the order field is hidden; the group list stays in place.
    edit_fancybox_order->setVisible(grouped);
}

void InspectorImage_fancybox::fancyboxStateChanged(bool on)
{
    WysiwygInspector *window = inspector();
    if (!window)
        return;
    // The page is looked up by its class name as text, so renaming the class means changing this
    // string too. When it is not found, the cast gives null and the switch has no further effect.
    if (auto *general = qobject_cast<InspectorImage_general *>(
            window->sheetByClassName(QStringLiteral("InspectorImage_general"))))
        general->fancyboxStateChange(on);
}

void InspectorImage_fancybox::onEditDefaultSettings()
{
    FancyBoxSettingsDialog dialog(view());
    // Reuses the button's translated text, so that the button and the dialog title agree.
    dialog.setWindowTitle(bt_fancybox_default_settings->text());
    // The dialog blocks until it is closed. Cancelling it leaves the settings script untouched and
    // reports no change.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The defaults reach the published pages through the site's settings
    // script, which must be built and sent again.
    if (WebProject *project = WebProject::current()) {
        // The site may have no settings container, in which case there is nothing to touch.
        if (GenerationResource *settings = project->globalSettingsContainer())
            settings->touch();
    }
    // Reported after every accepted dialog, even when there is no current project.
    propertiesManager()->notifyPropertyChanged();
}
