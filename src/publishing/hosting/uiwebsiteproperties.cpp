/*
 * Runs the tabbed dialog in which a web space's publication record is edited. The constructor
 * gathers the pages and notes where the optional tabs belong; initializeProperties() then loads
 * the record into the pages and rebuilds the tabs, and does so again when another host is chosen.
 * OK validates the pages into a copy of the record, which replaces the working one only if they
 * all accept. Closing goes through done(), which waits for busy pages. The public address is
 * composed from what the pages currently hold, not from the stored record alone.
 */
#include "publishing/hosting/uiwebsiteproperties.h"

#include "model/settings/applicationsettings.h"
#include "help/helplauncher.h"
#include "core/foundation/filesystemutil.h"
#include "publishing/hosting/uichoosehost.h"
#include "model/publication/hostproviderdefinition.h"
#include "publishing/settings/publicationsettingsdatabase.h"
#include "publishing/settings/publicationsettingsemail.h"
#include "publishing/settings/publicationsettingsfolder.h"
#include "publishing/settings/publicationsettingsgeneral.h"
#include "widgets/styled/stylizedmessagebox.h"

#include "ui_uiwebsiteproperties.h"

#include <QColor>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

// Where a provider's address pattern contains this text, publicUrl() builds the address from the
// prefix, name and suffix of the General page instead of using the pattern.
const QString CustomPathMarker = QStringLiteral("($custom_path)");
// How long a close request waits for a page that is not ready.
const int CloseRetryDelay = 125;

} // namespace

UIWebSiteProperties::UIWebSiteProperties(QWidget *parent, const QString &webSpaceName,
                                         const CustomConnexionSettings &settings, int siteNumber)
    : QDialog(parent)
    , ui(std::make_unique<Ui::UIWebSiteProperties>())
    , mWebSpaceName(webSpaceName)
    , mSiteNumber(siteNumber)
{
    mPublicationSettings = settings;
    ui->setupUi(this);

    // Nothing but the buttons shows until the pages are filled.
    ui->wCentral->hide();

    QFont font = ui->twProperties->font();
    font.setPixelSize(13);
    ui->twProperties->setFont(font);

    // The position and title of these tabs are noted now, while every tab is still in place,
    // because initializeProperties() takes them out and needs both to put them back.
    const QList<PublicationSettingsPage *> ownOptional{ui->wDB, ui->wMail};
    for (PublicationSettingsPage *optional : ownOptional) {
        const int index = ui->twProperties->indexOf(optional);
        mOptionalTabs.append({optional, index, ui->twProperties->tabText(index), false});
    }
    const QList<ExtraPage> extras = extraPages();
    // Each dialog gets its own instance of every registered page. The object name set here is what
    // page() and setInitialPage() search for, and the window title becomes the tab's text.
    for (const ExtraPage &extra : extras) {
        PublicationSettingsPage *page = extra.create(ui->twProperties);
        page->setObjectName(extra.name);
        const int index = ui->twProperties->addTab(page, page->windowTitle());
        mExtraPages.append(page);
        mOptionalTabs.append({page, index, page->windowTitle(), extra.developmentOnly});
    }

    // Runs after the extra pages were added, so they are given the dialog and connected like the
    // form's own.
    for (PublicationSettingsPage *page : pages()) {
        page->setProperties(this);
        connect(page, &PublicationSettingsPage::updatePublicUrlRequested, this,
                &UIWebSiteProperties::updatePublicUrl);
        // A page can switch the whole button box off while it works. done() reads that same state,
        // so closing by other means, such as Escape, is blocked too.
        connect(page, &PublicationSettingsPage::setDialogButtonBoxEnabledRequested,
                ui->dbbButtons, &QWidget::setEnabled);
    }

    // Filled once the dialog runs, after the caller has named its first page.
    QTimer::singleShot(0, this, &UIWebSiteProperties::initializeProperties);
}

// Defined here because the header only declares the Ui class, and unique_ptr needs the complete
// type to delete it.
UIWebSiteProperties::~UIWebSiteProperties() = default;

// The list is a local static, created at its first use, so a registration made while other static
// objects are being set up still finds it ready.
QList<UIWebSiteProperties::ExtraPage> &UIWebSiteProperties::extraPages()
{
    static QList<ExtraPage> pages;
    return pages;
}

bool UIWebSiteProperties::registerExtraPage(const ExtraPage &page, QString *error)
{
    QString refusal;
    // An empty refusal means the page is accepted. The name must be unique because pages are
    // looked up by it, and the factory must be set because the constructor calls it without a
    // further test.
    if (page.name.isEmpty() || !page.create)
        refusal = QStringLiteral("A page of the publication information dialog needs a name and "
                                 "a factory (\"%1\").").arg(page.name);
    else if (std::any_of(extraPages().cbegin(), extraPages().cend(),
                         [&page](const ExtraPage &known) { return known.name == page.name; }))
        refusal = QStringLiteral("The page \"%1\" of the publication information dialog is "
                                 "registered twice.").arg(page.name);
    if (!refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return false;
    }
    extraPages().append(page);
    return true;
}

QList<PublicationSettingsPage *> UIWebSiteProperties::pages() const
{
    // The form's pages in the order it made them (the tab widget's stack
    // reorders its children), then any other page below the tab widget.
    // Pages whose tab is taken out stay below it too.
    QList<PublicationSettingsPage *> found{ui->wGeneral, ui->wFolder, ui->wDB, ui->wMail};
    // The extra pages are below the tab widget as well, so the search that follows meets them
    // again; the contains() test keeps each page in the list once. Listing them here fixes their
    // place in the validation order.
    found += mExtraPages;
    const auto below = ui->twProperties->findChildren<PublicationSettingsPage *>();
    for (PublicationSettingsPage *page : below) {
        if (!found.contains(page))
            found.append(page);
    }
    return found;
}

QTabWidget *UIWebSiteProperties::tabWidget() const
{
    return ui->twProperties;
}

void UIWebSiteProperties::setInitialPage(const QString &pageName)
{
    // The index counts the tabs as they stand at the time of the call. A widget that is found but
    // is not itself a tab page also gives -1.
    int index = -1;
    if (auto *widget = ui->twProperties->findChild<QWidget *>(pageName))
        index = ui->twProperties->indexOf(widget);
    setProperty("tabIndex", index);
}

PublicationSettingsPage *UIWebSiteProperties::page(const QString &name) const
{
    // A page whose tab was removed remains a child of the tab widget, so it is found here although
    // pageAt() no longer reaches it.
    return ui->twProperties->findChild<PublicationSettingsPage *>(name);
}

QVariantMap UIWebSiteProperties::pageProperties(const QString &name, bool silent) const
{
    PublicationSettingsPage *found = page(name);
    return found ? found->pageValues(silent) : QVariantMap();
}

PublicationSettingsPage *UIWebSiteProperties::pageAt(int index) const
{
    return qobject_cast<PublicationSettingsPage *>(ui->twProperties->widget(index));
}

// Can run more than once: from the constructor's timer and after a change of host. Each run must
// therefore cope with tabs that an earlier run has already taken out.
void UIWebSiteProperties::initializeProperties()
{
    ui->leWebSpaceName->setText(mWebSpaceName);
    const bool hasHost = mPublicationSettings.hasHostCode();
    const bool preset = mPublicationSettings.usesHostPreset();
    if (hasHost && preset)
        ui->lHostName->setText(ui->wGeneral->hostProvider().displayName());
    if (!ui->wCentral->isVisible())
        ui->wCentral->show();

    for (int index = 0; index < ui->twProperties->count(); ++index) {
        if (PublicationSettingsPage *tabPage = pageAt(index))
            tabPage->loadSettings(&mPublicationSettings);
    }

    if (ui->wGeneral->isManualPage()) {
        // A host configured by hand has no provider to name.
        const bool custom = mPublicationSettings.usesCustomHost();
        // The host's name is shown only for a provider, while the address label is shown for every
        // manual page. updatePublicUrl() has to come after the pages were loaded, since it reads
        // their entries.
        ui->lCurrentHost->setVisible(!custom);
        ui->lHostName->setVisible(!custom);
        ui->lPublicUrlInformations->setVisible(hasHost);
        ui->lPublicUrl->setVisible(true);
        updatePublicUrl();
    } else {
        ui->lPublicUrlInformations->hide();
        ui->lPublicUrl->hide();
    }

    // All optional tabs are taken out before any is put back, so that each run starts from the
    // fixed tabs alone. removeTab() does not delete the page, and indexOf() gives -1 for one that
    // is already out.
    for (const OptionalTab &optional : qAsConst(mOptionalTabs)) {
        const int index = ui->twProperties->indexOf(optional.page);
        if (index >= 0)
            ui->twProperties->removeTab(index);
    }
    // Tabs return in ascending order of their noted index, which keeps their relative order when
    // some are missing. With two fixed tabs and optional ones noted at 2 and 3, leaving out the
    // first means the second is inserted at 3 into two tabs; Qt appends an index past the end, so
    // it lands at 2.
    for (const OptionalTab &optional : qAsConst(mOptionalTabs)) {
        if ((!optional.developmentOnly || developmentDataFolder()) && optional.page->isAvailable())
            ui->twProperties->insertTab(optional.index, optional.page, optional.text);
    }

    // Without setInitialPage() the property is unset and reads as 0. The bounds turn -1 into the
    // first tab and an index past the end into the last.
    const int wanted = property("tabIndex").toInt();
    ui->twProperties->setCurrentIndex(qBound(0, wanted, ui->twProperties->count() - 1));

    // Without a host code there is nothing to edit or accept. Only the OK button is disabled, not
    // the box, because done() would refuse even Cancel if the box were off.
    ui->wCentral->setVisible(hasHost);
    ui->dbbButtons->button(QDialogButtonBox::Ok)->setEnabled(hasHost);
}

void UIWebSiteProperties::on_lHostName_linkActivated(const QString &)
{
    showHelpTopic(mPublicationSettings.hostCode());
}

void UIWebSiteProperties::on_twProperties_currentChanged(int index)
{
    // Removing tabs can also change the current one, down to index -1 when none is left; pageAt()
    // then returns null and nothing is called.
    if (PublicationSettingsPage *shown = pageAt(index))
        shown->pageShown();
}

bool UIWebSiteProperties::validateProperties(bool silent, CustomConnexionSettings *settings)
{
    // The pages write into the same settings one after another, so a refusal by a later page
    // leaves the entries of the earlier ones in it. A caller that must keep its record intact
    // passes a copy.
    for (PublicationSettingsPage *each : pages()) {
        if (!each->validateSettings(settings, silent)) {
            if (!silent)
                ui->twProperties->setCurrentWidget(each);
            return false;
        }
    }
    settings->renewDynamicPageId();
    // A second pass, so that no page is told of success before all of them have accepted.
    for (PublicationSettingsPage *each : pages())
        each->settingsValidated();
    return true;
}

void UIWebSiteProperties::done(int result)
{
    if (!ui->dbbButtons->isEnabled())
        return;
    bool ready = true;
    // canClose() stands on the left of && so that every page is asked, even after one has said no.
    for (PublicationSettingsPage *each : pages())
        ready = each->canClose() && ready;
    if (ready) {
        QDialog::done(result);
        return;
    }
    // A page still busy: the same close is asked again shortly.
    if (result == QDialog::Accepted)
        QTimer::singleShot(CloseRetryDelay, this, &QDialog::accept);
    else if (result == QDialog::Rejected)
        QTimer::singleShot(CloseRetryDelay, this, &QDialog::reject);
}

// Returns an empty string when no host is chosen, when the General page is not a manual one, or
// when the provider's pattern needs a name that has not been typed.
QString UIWebSiteProperties::publicUrl(bool silent, bool withSitePath) const
{
    if (!mPublicationSettings.hasHostCode() || !ui->wGeneral->isManualPage())
        return QString();

    const QVariantMap general = ui->wGeneral->pageValues(silent);
    const QVariantMap folder = ui->wFolder->pageValues(silent);
    // The login now in the form goes into a copy, so the address can be composed with it while the
    // working record stays unchanged.
    CustomConnexionSettings working = mPublicationSettings;
    working.ftpSettings.login = general.value(QStringLiteral("protocol_login")).toString();
    const QString url = general.value(QStringLiteral("url")).toString();

    QString address;
    if (working.usesHostPreset()) {
        const QString pattern = ui->wGeneral->hostProvider().urlRootInternetAdress();
        if (pattern.contains(CustomPathMarker)) {
            if (url.isEmpty())
                return QString();
            // With prefix "a.", name "b" and suffix ".c" this gives "a.b.c". The steps below make
            // it "a.b.c/", and with a site path of "fr" enabled, "a.b.c/fr/".
            address = general.value(QStringLiteral("url_prefix")).toString() + url
                      + general.value(QStringLiteral("url_suffix")).toString();
        } else {
            address = pattern;
        }
    } else {
        address = url;
    }
    const bool local = ui->wGeneral->isLocalPublication();
    // The local folder replaces the address built above. It must be set before the site path is
    // added, so that the path ends up below that folder.
    if (local)
        address = general.value(QStringLiteral("local_path")).toString();
    address = FileSystemUtil::withTrailingSlash(address);
    if (withSitePath && folder.value(QStringLiteral("enabled")).toBool())
        address = FileSystemUtil::withTrailingSlash(
            address + folder.value(QStringLiteral("path")).toString());
    // A local folder is named as the system reaches it: a ".." after a
    // link leads beside the link's target, where its letters would not.
    if (local) {
        // Resolved only once the site path is attached, so that links within it are followed too.
        // When no path comes back, the address stays as typed.
        const QString real = FileSystemUtil::reachedPath(address);
        if (!real.isEmpty())
            address = FileSystemUtil::withTrailingSlash(real);
    }
    // The address is shown and handed on: passwords stay out of it.
    return working.composeAddressFromHostPreset(address);
}

void UIWebSiteProperties::updatePublicUrl()
{
    if (!mPublicationSettings.hasHostCode() || !ui->wGeneral->isManualPage())
        return;
    QString address = publicUrl(true, true);
    // Black is the normal address, dark green one built with a provider's custom path, and red the
    // hint shown while no address can be made.
    QColor color(Qt::black);
    if (mPublicationSettings.usesHostPreset() && !address.isEmpty()
        && ui->wGeneral->hostProvider().usesCustomPath())
        color = Qt::darkGreen;
    if (address.isEmpty()) {
        address = QLatin1Char('[') + tr("please type adress") + QLatin1Char(']');
        color = Qt::red;
    }
    // The label shows rich text, so the address is escaped to keep typed "<" or "&" from being
    // read as markup. Both values go into a single arg() call; with two chained calls, a "%2"
    // inside the first value would be replaced as well.
    ui->lPublicUrl->setText(QStringLiteral("<b><font color=\"%1\">%2</font></b>")
                                .arg(color.name(), address.toHtmlEscaped()));
}

void UIWebSiteProperties::on_dbbButtons_clicked(QAbstractButton *button)
{
    switch (ui->dbbButtons->standardButton(button)) {
    case QDialogButtonBox::Ok: {
        // Validation works on a copy, so if one page refuses, the working record keeps its earlier
        // values and the dialog stays open.
        CustomConnexionSettings edited = mPublicationSettings;
        if (validateProperties(false, &edited)) {
            mPublicationSettings = edited;
            accept();
        }
        break;
    }
    case QDialogButtonBox::Cancel:
        reject();
        break;
    case QDialogButtonBox::Help:
        showHelp();
        break;
    default:
        break;
    }
}

void UIWebSiteProperties::showHelp()
{
    QWidget *current = ui->twProperties->currentWidget();
    // Pages not listed here, such as the multisite folder or a registered extra page, leave the
    // section empty and get the message below.
    QString section;
    if (current == ui->wGeneral)
        section = mPublicationSettings.usesHostPreset() ? QStringLiteral("generalauto")
                                                        : QStringLiteral("general_manuelle");
    else if (current == ui->wDB)
        section = QStringLiteral("database");
    else if (current == ui->wMail)
        section = QStringLiteral("general_manuelle_mail");
    if (!section.isEmpty()) {
        showHelpTopic(section);
        return;
    }
    QMessageBox::information(this, QString(), tr("No help available for this section."),
                             QMessageBox::Ok, QMessageBox::NoButton);
}

void UIWebSiteProperties::on_pbChooseHost_clicked()
{
    const QString oldCode = mPublicationSettings.hostCode();
    UIChooseHost chooser(parentWidget(), oldCode);
    if (chooser.exec() != QDialog::Accepted) {
        // Without a provider the web space can't be edited at all.
        if (!mPublicationSettings.hasHostCode())
            reject();
        return;
    }
    const QString newCode = chooser.hostCode();
    // Choosing the same provider again changes nothing and keeps all entries.
    if (newCode.isEmpty() || newCode == oldCode)
        return;
    // The question is asked only when a provider was set before, as a first choice has no earlier
    // settings to lose. No is the default button.
    if (!oldCode.isEmpty()) {
        const int answer = StylizedMessageBox::information(
            parentWidget(), windowTitle(), tr("are you sure you want to change hosting ?"),
            QString(), QString(), QDialogButtonBox::Yes | QDialogButtonBox::No,
            QDialogButtonBox::No);
        if (answer == QDialogButtonBox::No)
            return;
    }
    // Everything typed for the previous provider goes with its record.
    CustomConnexionSettings fresh;
    fresh.setHostCode(newCode);
    mPublicationSettings = fresh;
    // Reloads the pages from the new record and decides again which optional tabs are shown, since
    // that can differ between hosts.
    initializeProperties();
}
