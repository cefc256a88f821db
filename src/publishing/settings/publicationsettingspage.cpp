/*
 * Gives the pages of the publication dialog their default answers and their way back to that
 * dialog. A page keeps a plain pointer to it, set by setProperties(), and the helpers that ask the
 * dialog for something go straight through that pointer, so they and hostProvider() need a page
 * already bound. checkNotEmpty() also works on one that is not.
 */
#include "publishing/settings/publicationsettingspage.h"

#include "publishing/hosting/uiwebsiteproperties.h"
#include "model/publication/customconnexionsettings.h"
#include "model/publication/hostconfig.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

PublicationSettingsPage::PublicationSettingsPage(QWidget *parent)
    : QWidget(parent)
{
}

PublicationSettingsPage::~PublicationSettingsPage() = default;

void PublicationSettingsPage::setProperties(UIWebSiteProperties *dialog)
{
    owner = dialog;
}

QVariantMap PublicationSettingsPage::pageValues(bool)
{
    return QVariantMap();
}

bool PublicationSettingsPage::canClose()
{
    return true;
}

bool PublicationSettingsPage::isAvailable()
{
    return true;
}

void PublicationSettingsPage::pageShown()
{
}

void PublicationSettingsPage::settingsValidated()
{
}

QTabWidget *PublicationSettingsPage::dialogTabWidget() const
{
    return owner->tabWidget();
}

CustomConnexionSettings *PublicationSettingsPage::dialogSettings() const
{
    return &owner->publicationSettings();
}

QString PublicationSettingsPage::siteName() const
{
    return owner->webSpaceName();
}

int PublicationSettingsPage::siteNumber() const
{
    return owner->siteNumber();
}

bool PublicationSettingsPage::validateDialog(bool silent, CustomConnexionSettings *settings)
{
    // Without settings from the caller, the pages are checked into the dialog's working record.
    return owner->validateProperties(silent, settings ? settings : dialogSettings());
}

bool PublicationSettingsPage::checkNotEmpty(QLineEdit *edit, bool silent)
{
    if (!edit)
        return false;
    // simplified() drops blanks, tabs and line ends at both sides, so an entry of two spaces
    // counts as empty.
    if (!edit->text().simplified().isEmpty())
        return true;

    // The General page keeps its fields on the pages of a stack: the one
    // holding the empty field is brought forward, even when nothing is said.
    if (inherits("PublicationSettingsGeneral")) {
        QWidget *holder = edit->parentWidget();
        // Climbs from the field to the ancestor that is itself a page of a stack. For a field
        // outside any stack the climb ends at the top-level window, for which indexOf() below
        // gives -1, and the stack is left as it is.
        while (holder && holder->parentWidget()
               && !qobject_cast<QStackedWidget *>(holder->parentWidget()))
            holder = holder->parentWidget();
        auto *stack = findChild<QStackedWidget *>(QStringLiteral("swGeneral"));
        if (stack && holder && stack->indexOf(holder) >= 0)
            stack->setCurrentWidget(holder);
    }

    if (!silent) {
        // A page not bound yet has no tab to raise; the warning is shown all the same.
        if (owner)
            dialogTabWidget()->setCurrentWidget(this);
        QWidget *top = window();
        StylizedMessageBox::warning(
            top, top->windowTitle(),
            QCoreApplication::translate("QDialog", "validation:Field can't be empty"), QString(),
            QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        // A field on a hidden page can't take the focus, so the tab and the stack page are changed
        // before this.
        edit->setFocus(Qt::OtherFocusReason);
    }
    return false;
}

HostProviderDefinition PublicationSettingsPage::hostProvider() const
{
    const CustomConnexionSettings *settings = dialogSettings();
    HostProviderDefinition definition;
    if (!settings->usesHostPreset())
        return definition;
    HostConfig::instance().findByCode(settings->hostCode(), definition);
    return definition;
}
