/*
 * Lets the user edit the interface colours of the current site through one colour button per
 * palette entry. The constructor copies the site's palette into mPalette and binds each button to
 * a field of that copy, so nothing reaches the site while the dialog is open. Only accept writes
 * the copy back; Cancel drops it with the dialog. Both ends find the settings through
 * settingsResource, which may yield nothing.
 */
#include "app/uiwebuisettings.h"

#include "generation/siteglobalsettingsresource.h"
#include "model/webproject.h"
#include "widgets/pickercolorwidget.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace {

// Null without a current project, and also when the project's settings container is of another
// class.
SiteGlobalSettingsResource *settingsResource()
{
    WebProject *project = WebProject::current();
    if (!project)
        return nullptr;
    return dynamic_cast<SiteGlobalSettingsResource *>(project->globalSettingsContainer());
}

} // namespace

UIWebUISettings::UIWebUISettings(MainWindow *mainWindow, QWidget *parent)
    : QDialog(parent)
    , mMainWindow(mainWindow)
{
    setObjectName(QStringLiteral("UIWebUISettings"));
    setWindowTitle(tr("Site interface colours"));
    // The copy is taken before the buttons are bound, so they start from the site's colours;
    // without settings the palette keeps its defaults.
    if (const SiteGlobalSettingsResource *resource = settingsResource())
        mPalette = resource->uiPalette();

    auto *form = new QFormLayout;
    // Each row points at a field of mPalette itself, so binding a button to it needs no further
    // lookup by name.
    const struct
    {
        const char *objectName;
        QString label;
        TrelmColor *colour;
    } rows[] = {
        {"color_bg", tr("Dialog background"), &mPalette.color_bg},
        {"color_1", tr("First colour"), &mPalette.color_1},
        {"color_2", tr("Second colour"), &mPalette.color_2},
        {"color_3", tr("Third colour"), &mPalette.color_3},
        {"color_text", tr("Text"), &mPalette.color_text},
        {"color_text2", tr("Secondary text"), &mPalette.color_text2},
        {"color_button_text", tr("Button text"), &mPalette.color_button_text},
        {"color_button_background_1", tr("Button background"),
         &mPalette.color_button_background_1},
        {"color_button_border", tr("Button border"), &mPalette.color_button_border},
        {"color_button_text_over", tr("Button text under the mouse"),
         &mPalette.color_button_text_over},
        {"color_button_background_1_over", tr("Button background under the mouse"),
         &mPalette.color_button_background_1_over},
        {"color_button_border_over", tr("Button border under the mouse"),
         &mPalette.color_button_border_over},
        {"color_overlay_popup", tr("Overlay behind dialogs"), &mPalette.color_overlay_popup},
    };
    for (const auto &row : rows) {
        auto *picker = new PickerColorWidget(this);
        picker->setObjectName(QLatin1String(row.objectName));
        picker->setFixedSize(30, 22);
        picker->setHasAlphaChoice(true);
        picker->bindTrelmColor(row.colour, nullptr, nullptr);
        form->addRow(row.label, picker);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &UIWebUISettings::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &UIWebUISettings::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

UIWebUISettings::~UIWebUISettings() = default;

void UIWebUISettings::accept()
{
    WebProject *project = WebProject::current();
    // Looked up again rather than kept from the constructor. A non-null resource implies a current
    // project, which is why project is used below without a check of its own; with no resource the
    // dialog just closes.
    if (SiteGlobalSettingsResource *resource = settingsResource()) {
        resource->uiPalette() = mPalette;
        resource->touch();
        // The resource and the style sheet are marked before the save, so the save comes after
        // every change made here.
        project->touchGlobalResource(QStringLiteral("zu_global_style.css"));
        project->save();
    }
    QDialog::accept();
}
