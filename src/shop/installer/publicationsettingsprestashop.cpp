/*
 * Runs a shop installation as a chain of steps: upload and run the tests, fetch the shop archive
 * if needed, upload the installer, unpack, install, add the extensions, clean up. setStep shows a
 * step's page and records the step. Transfers end in the step pages, which call the next method
 * here; service replies end in networkManager_jsonFinished, which chooses by mStep. The flags for
 * an api update, a cleared database and curl, and the run's secret, are shared by the methods that
 * build requests and upload lists. A page's error or cancel, or a failed reply, shows the message
 * page and has the remote folder removed.
 */
#include "shop/installer/publicationsettingsprestashop.h"

#include "ui_publicationsettingsprestashop.h"

#include "model/settings/applicationsettings.h"
#include "core/foundation/debugwidget.h"
#include "core/foundation/filesystemutil.h"
#include "model/site/webproject.h"
#include "publishing/hosting/uiwebsiteproperties.h"
#include "publishing/vfs/vfsconnectioninfo.h"
#include "core/foundation/prestashopjson.h"
#include "shop/components/prestashopnetworkmanager.h"
#include "shop/components/prestashopsynchronizer.h"
#include "shop/installer/prestashopresources.h"
#include "shop/installer/installerrunsecret.h"
#include "shop/installer/remotefileentry.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QNetworkReply>
#include <QPointer>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QUrlQuery>

namespace {

using Page = PrestaShopStepPage::Page;
using Step = PrestaShopStepPage::Step;
using Field = PrestaShopStepConfiguration::Field;

// The fields exchanged with the configuration step, in the order they are
// loaded and read back.
const Field exchangedFields[] = {
    PrestaShopStepConfiguration::FieldDbEngine,    PrestaShopStepConfiguration::FieldDbTablePrefix,
    PrestaShopStepConfiguration::FieldEmail,       PrestaShopStepConfiguration::FieldShopName,
    PrestaShopStepConfiguration::FieldShopActivity, PrestaShopStepConfiguration::FieldFirstName,
    PrestaShopStepConfiguration::FieldLastName,    PrestaShopStepConfiguration::FieldAdminPassword,
    PrestaShopStepConfiguration::FieldLanguage,    PrestaShopStepConfiguration::FieldCountry,
    PrestaShopStepConfiguration::FieldTimeZone,
};

// The total in the progress text; it must remain the highest Step value.
const int lastStep = PrestaShopStepPage::StepCleaningUp;

// Reads one field of the settings. A new field needs a case here and in setFieldValue, and an
// entry in exchangedFields, or it is not carried between the settings and the configuration step.
QString fieldValue(const ShopInstallSettings &shop, Field field)
{
    switch (field) {
    case PrestaShopStepConfiguration::FieldDbEngine: return shop.dbEngine;
    case PrestaShopStepConfiguration::FieldDbTablePrefix: return shop.dbTablePrefix;
    case PrestaShopStepConfiguration::FieldShopName: return shop.shopName;
    case PrestaShopStepConfiguration::FieldShopActivity: return shop.shopActivity;
    case PrestaShopStepConfiguration::FieldFirstName: return shop.firstName;
    case PrestaShopStepConfiguration::FieldLastName: return shop.lastName;
    case PrestaShopStepConfiguration::FieldAdminPassword: return shop.adminPassword.text();
    case PrestaShopStepConfiguration::FieldLanguage: return shop.languageCode;
    case PrestaShopStepConfiguration::FieldCountry: return shop.countryCode;
    case PrestaShopStepConfiguration::FieldTimeZone: return shop.timezoneCode;
    case PrestaShopStepConfiguration::FieldEmail: return shop.email;
    }
    return QString();
}

// The counterpart of fieldValue: each case writes the member that the other reads, so a value
// loaded and read back unchanged stays the same.
void setFieldValue(ShopInstallSettings &shop, Field field, const QString &value)
{
    switch (field) {
    case PrestaShopStepConfiguration::FieldDbEngine: shop.dbEngine = value; break;
    case PrestaShopStepConfiguration::FieldDbTablePrefix: shop.dbTablePrefix = value; break;
    case PrestaShopStepConfiguration::FieldShopName: shop.shopName = value; break;
    case PrestaShopStepConfiguration::FieldShopActivity: shop.shopActivity = value; break;
    case PrestaShopStepConfiguration::FieldFirstName: shop.firstName = value; break;
    case PrestaShopStepConfiguration::FieldLastName: shop.lastName = value; break;
    case PrestaShopStepConfiguration::FieldAdminPassword: shop.adminPassword.setText(value); break;
    case PrestaShopStepConfiguration::FieldLanguage: shop.languageCode = value; break;
    case PrestaShopStepConfiguration::FieldCountry: shop.countryCode = value; break;
    case PrestaShopStepConfiguration::FieldTimeZone: shop.timezoneCode = value; break;
    case PrestaShopStepConfiguration::FieldEmail: shop.email = value; break;
    }
}

// Puts the values in place of %1, %2, ... in one pass: a value put in is
// never scanned again, and %10 is one placeholder, not %1 and a digit.
// Each value goes in percent-encoded as a query value.
QString fillQuery(const QString &pattern, const QStringList &values)
{
    // The digits are matched greedily, so "%13" is found whole. For example "&a=%1&b=%2" with the
    // values "x y" and "%1" gives "&a=x%20y&b=%251": the second value is encoded and not filled in
    // again.
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+)"));
    QString result;
    int done = 0;
    auto match = placeholder.globalMatch(pattern);
    while (match.hasNext()) {
        const QRegularExpressionMatch found = match.next();
        // Copies the text between the previous placeholder and this one; done marks the end of
        // what has been copied from the pattern.
        result += pattern.midRef(done, found.capturedStart() - done);
        // Placeholders count from 1 and the list from 0. "%0", or a number beyond the list, has no
        // value and stays in the text as it is.
        const int index = found.captured(1).toInt() - 1;
        if (index >= 0 && index < values.size())
            result += QString::fromLatin1(QUrl::toPercentEncoding(values.at(index)));
        else
            result += found.captured(0);
        done = found.capturedEnd();
    }
    return result + pattern.midRef(done);
}

// The service name the scripts are asked for in a step. Steps that send them no request give an
// empty string, which buildServiceRequest takes as having no address.
QString installerService(Step step)
{
    switch (step) {
    case PrestaShopStepPage::StepExecutingAutotests: return QStringLiteral("execute_autotests");
    case PrestaShopStepPage::StepUncompressingPrestaShop: return QStringLiteral("uncompress_prestashop");
    case PrestaShopStepPage::StepExecutingInstaller: return QStringLiteral("execute_install");
    case PrestaShopStepPage::StepInstallingExtensions: return QStringLiteral("install_extensions");
    case PrestaShopStepPage::StepCleaningUp: return QStringLiteral("execute_clean");
    default: return QString();
    }
}

PublicationSettingsPage *createShopPage(QWidget *parent)
{
    auto *page = new PublicationSettingsPrestaShop(parent);
    page->setWindowTitle(PublicationSettingsPrestaShop::tr("PrestaShop"));
    return page;
}

} // namespace

UIWebSiteProperties::ExtraPage PublicationSettingsPrestaShop::extraPage()
{
    return {QStringLiteral("wPrestaShop"), &createShopPage, true};
}

PublicationSettingsPrestaShop::PublicationSettingsPrestaShop(QWidget *parent)
    : PublicationSettingsPage(parent)
    , ui(std::make_unique<Ui::PublicationSettingsPrestaShop>())
    , mSynchronizer(new PrestaShopSynchronizer(this))
{
    ui->setupUi(this);
    ui->hlBottom->setAlignment(ui->tbTools, Qt::AlignRight);
    ui->gbUpdate->hide();
    QFont stepsFont = ui->lSteps->font();
    stepsFont.setPointSize(stepsFont.pointSize() - 2);
    ui->lSteps->setFont(stepsFont);

    auto *tools = new QMenu(ui->tbTools);
    tools->addAction(ui->actionRepairPrestaShop);
    tools->addAction(ui->actionRepairAPI);
    ui->tbTools->setMenu(tools);

    // The pages are found through the stack, so a step page added to the form is wired without a
    // change here.
    for (PrestaShopStepPage *step : ui->swHome->findChildren<PrestaShopStepPage *>()) {
        connect(step, &PrestaShopStepPage::showRequested, this,
                &PublicationSettingsPrestaShop::page_showRequested);
        connect(step, &PrestaShopStepPage::cancelRequested, this,
                &PublicationSettingsPrestaShop::page_cancelRequested);
        connect(step, &PrestaShopStepPage::error, this, &PublicationSettingsPrestaShop::page_error);
        connect(step, &PrestaShopStepPage::message, this,
                &PublicationSettingsPrestaShop::page_message);
        connect(step, &PrestaShopStepPage::currentInstallationChanged, this,
                &PublicationSettingsPrestaShop::page_currentInstallationChanged);
    }
    // Replies to the service requests arrive through this one signal; nothing in the connection
    // tells them apart, so the handler goes by mStep.
    connect(networkManager(),
            QOverload<QNetworkReply *, const QVariantMap &>::of(
                &PrestaShopNetworkManager::jsonFinished),
            this, &PublicationSettingsPrestaShop::networkManager_jsonFinished);
    connect(ui->lUpdateInformations, &QLabel::linkActivated, this,
            &PublicationSettingsPrestaShop::updateVersions);
}

PublicationSettingsPrestaShop::~PublicationSettingsPrestaShop() = default;

bool PublicationSettingsPrestaShop::loadSettings(CustomConnexionSettings *settings)
{
    const ShopInstallSettings &shop = settings->shopInstallSettings;
    for (Field field : exchangedFields)
        ui->wConfiguration->setValue(field, fieldValue(shop, field));
    // Empty settings get a usable default in the widget right away, so the configuration step
    // doesn't open with a blank language or table prefix.
    if (shop.languageCode.isEmpty())
        ui->wConfiguration->setValue(PrestaShopStepConfiguration::FieldLanguage,
                                     defaultInstallLanguage());
    if (shop.dbTablePrefix.isEmpty())
        ui->wConfiguration->setValue(PrestaShopStepConfiguration::FieldDbTablePrefix,
                                     defaultTablePrefix());
    // Requests and upload lists are built from this copy, not from the widgets. It doesn't hold
    // the two defaults just put into the widgets; validateInstallSettings passes it to the
    // dialog's validation to be refreshed.
    mSettings = *settings;
    return true;
}

// Copies the fields back without judging them, so the dialog can be accepted with the shop's data
// incomplete. The rules that an installation needs are in validateInstallSettings.
bool PublicationSettingsPrestaShop::validateSettings(CustomConnexionSettings *settings, bool)
{
    for (Field field : exchangedFields)
        setFieldValue(settings->shopInstallSettings, field, ui->wConfiguration->value(field));
    return true;
}

bool PublicationSettingsPrestaShop::canClose()
{
    // Without a development data folder the page agrees at once: no step page is asked and no
    // request is sent.
    if (!developmentDataFolder())
        return true;
    // Asks the pages in their order in the stack and stops at the first that refuses. A busy page
    // cancels its work when asked, so a later attempt can succeed.
    for (int index = 0; index < ui->swHome->count(); ++index) {
        auto *step = qobject_cast<PrestaShopStepPage *>(ui->swHome->widget(index));
        if (step && !step->canClose())
            return false;
    }
    // Reached when no page is busy; it waits for the server's answer or the time-out, so closing
    // can take a moment.
    deleteAutotests();
    return true;
}

bool PublicationSettingsPrestaShop::isAvailable()
{
    const CustomConnexionSettings *settings = dialogSettings();
    return settings->hasHostCode() && settings->usesCustomHost();
}

int PublicationSettingsPrestaShop::currentPage() const
{
    return ui->swHome->currentIndex();
}

PrestaShopNetworkManager *PublicationSettingsPrestaShop::networkManager() const
{
    return mSynchronizer->networkManager();
}

// The one place where mStep changes and the stack turns. A null message leaves the message page's
// text as it was, while an empty string that is not null clears it.
void PublicationSettingsPrestaShop::setStep(Page page, Step step, const QString &message)
{
    // Works because a Page value is the index of its page in the stack, so the form's order and
    // the enum have to agree.
    ui->swHome->setCurrentIndex(page);
    mStep = step;
    // Messages name files and quote servers and transfers: shown as text,
    // so that no reply can format the page or put a link into it.
    if (!message.isNull())
        ui->wMessage->setPlainText(message);
    // Idle ends a run, so both options of that run are dropped. A caller that wants one of them
    // for the next run has to set it after this call, as on_actionRepairPrestaShop_triggered does.
    if (step == PrestaShopStepPage::StepIdle) {
        mUpdatingApi = false;
        mClearDatabase = false;
        if (page == PrestaShopStepPage::PageConfiguration)
            ui->wConfiguration->setValue(PrestaShopStepConfiguration::FieldDbTablePrefix,
                                         defaultTablePrefix());
    }
    ui->lSteps->setText(progressText());
    const bool idle = mStep == PrestaShopStepPage::StepIdle;
    ui->gbSteps->setVisible(!idle);
    ui->tbTools->setVisible(idle);
    // While a step runs the dialog's buttons are disabled; they return with the idle step, so each
    // run has to end there.
    emit setDialogButtonBoxEnabledRequested(idle);
}

QString PublicationSettingsPrestaShop::stepName(Step step)
{
    switch (step) {
    case PrestaShopStepPage::StepIdle: return tr("IDLE");
    case PrestaShopStepPage::StepCheckingInstallation: return tr("Checking Installation");
    case PrestaShopStepPage::StepUploadingAutotests: return tr("Uploading Autotests");
    case PrestaShopStepPage::StepExecutingAutotests: return tr("Executing Autotests");
    case PrestaShopStepPage::StepDownloadingPrestaShop: return tr("Downloading PrestaShop");
    case PrestaShopStepPage::StepUploadingInstaller: return tr("Uploading Installer");
    case PrestaShopStepPage::StepUncompressingPrestaShop: return tr("Uncompressing PrestaShop");
    case PrestaShopStepPage::StepExecutingInstaller: return tr("Executing Installer");
    case PrestaShopStepPage::StepInstallingExtensions: return tr("Installing Extensions");
    case PrestaShopStepPage::StepCleaningUp: return tr("Cleaning Up");
    }
    return QString();
}

// Gives for instance "Step 3 / 9 ( Executing Autotests )". The name is filled in last, so nothing
// in it can be taken for a placeholder.
QString PublicationSettingsPrestaShop::progressText() const
{
    return tr("Step %1 / %2 ( %3 )").arg(int(mStep)).arg(lastStep).arg(stepName(mStep));
}

// Builds the address for a step: the shop client's own for the check, the archive's for the
// download, and for the service steps the script's address with its parameters. For the other
// steps, such as the uploads, the result is empty.
QString PublicationSettingsPrestaShop::buildServiceRequest(Step step) const
{
    if (step == PrestaShopStepPage::StepCheckingInstallation)
        return mSynchronizer->installStateUrl();
    if (step == PrestaShopStepPage::StepDownloadingPrestaShop)
        return PrestaShopResources::prestaShopDownloadUrl(
            PrestaShopResources::supportedPrestaShopVersion());
    const QString service = installerService(step);
    if (service.isEmpty())
        return QString();

    QString address = properties() ? properties()->publicUrl(true, false) : QString();
    // Ensures one slash before the folder name, whether or not the public address ends with one.
    if (!address.endsWith(QLatin1Char('/')))
        address += QLatin1Char('/');
    // The folder is the one that autotestsRemoteFolder names for the transfer; the two names must
    // stay equal, or the request misses the uploaded scripts.
    address += QStringLiteral("autotests/index.php?service=") + service;

    const SqlSettings &sql = mSettings.sqlSettings;
    const ShopInstallSettings &shop = mSettings.shopInstallSettings;
    const WebProject *project = WebProject::currentIfOpen();
    // The values stand in the order of their numbers, thirteen of each, so a parameter added in
    // the middle shifts all that follow. Host and port travel as one value: "localhost" and 3306
    // become "localhost%3A3306".
    address += fillQuery(
        QStringLiteral("&mode=%1&dbServer=%2&dbName=%3&dbLogin=%4&dbPassword=%5&dbEngine=%6"
                       "&dbPrefix=%7&admin_email=%8&presta_version=%9&current_install=%10"
                       "&updating_api=%11&dbClear=%12&zuSecret=%13"),
        {QStringLiteral("1"), QStringLiteral("%1:%2").arg(sql.sqlHost).arg(sql.sqlPort),
         sql.sqlDatabase, sql.sqlLogin, sql.sqlPassword.text(), shop.dbEngine,
         shop.dbTablePrefix, shop.email, PrestaShopResources::supportedPrestaShopVersion(),
         project ? project->shopInstallName() : QString(),
         mUpdatingApi ? QStringLiteral("1") : QStringLiteral("0"),
         mClearDatabase ? QStringLiteral("1") : QStringLiteral("0"), mSecret.value()});

    if (step == PrestaShopStepPage::StepUncompressingPrestaShop) {
        address += QStringLiteral("&mode=1");
    } else if (step != PrestaShopStepPage::StepExecutingAutotests) {
        // Sent with the install, extensions and cleanup steps. "%5" stands twice, so the password
        // and its confirmation come from the same value and can't differ.
        address += fillQuery(
            QStringLiteral("&language=%1&admin_firstname=%2&admin_lastname=%3"
                           "&send_informations=%4&admin_password=%5&admin_password_confirm=%5"
                           "&shop_country=%6&shop_timezone=%7&shop_activity=%8"),
            {shop.languageCode, shop.firstName, shop.lastName, QStringLiteral("on"),
             shop.adminPassword.text(), shop.countryCode, shop.timezoneCode,
             shop.shopActivity});
    }
    // The time in milliseconds makes repeated requests differ. arg is called on this short piece
    // alone, because the address already holds encoded text such as "%20", which arg would take
    // for a placeholder.
    return address
        + QStringLiteral("&tmp=%1").arg(QDateTime::currentDateTimeUtc().toMSecsSinceEpoch());
}

// Derives the prefix from the supported version: "a.b" gives "zu_ps_a_b_". The second placeholder
// is filled with nothing and just leaves the closing underscore.
QString PublicationSettingsPrestaShop::defaultTablePrefix()
{
    static const QRegularExpression unwanted(QStringLiteral("[^a-zA-Z0-9_]"));
    QString prefix = QStringLiteral("zu_ps_%1_%2")
                         .arg(PrestaShopResources::supportedPrestaShopVersion(), QString())
                         .replace(QLatin1Char('.'), QLatin1Char('_'));
    // The decomposition splits an accented letter into its base letter and a mark; removing the
    // unwanted characters then keeps the "e" of an "é" instead of dropping it whole.
    prefix = prefix.normalized(QString::NormalizationForm_KD).remove(unwanted);
    return prefix.left(64);
}

// Tries the project's message language, then the language part of the widget's locale ("fr" from
// "fr_FR"), and ends with English. A negative index means that the configuration step doesn't
// offer the code.
QString PublicationSettingsPrestaShop::defaultInstallLanguage() const
{
    const WebProject *project = WebProject::currentIfOpen();
    QString code = project ? project->messageLanguage() : QString();
    if (ui->wConfiguration->languageIndex(code) < 0)
        code = locale().name().section(QLatin1Char('_'), 0, 0);
    if (ui->wConfiguration->languageIndex(code) < 0)
        code = QStringLiteral("en");
    return code;
}

// The path "/www" and the path "/www/" both give "/www/autotests"; an empty path gives
// "/autotests".
QString PublicationSettingsPrestaShop::autotestsRemoteFolder() const
{
    QString folder = mSettings.ftpSettings.path;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("autotests");
}

VFSConnectionInfo PublicationSettingsPrestaShop::autotestsConnectionInfo() const
{
    const FtpSettings &ftp = mSettings.ftpSettings;
    VFSConnectionInfo info(ftp.login, ftp.password.text());
    info.setHost(ftp.host, quint16(ftp.port));
    info.setPassiveMode(ftp.passiveMode);
    // The connection's path is the scripts' folder itself, not the site's folder from the
    // settings.
    info.setPath(autotestsRemoteFolder());
    // libcurl serves the protocols from its own FTP to SFTP; any other
    // number becomes its FTP.
    const int code = int(ftp.vfsProtocol);
    const bool served =
        code >= int(TransferProtocol::CurlFtp) && code <= int(TransferProtocol::Sftp);
    info.setProtocol(served ? ftp.vfsProtocol : TransferProtocol::CurlFtp);
    return info;
}

// The public address, one slash and the project's install name. Empty when no project is open, the
// page has no dialog, or there is no public address.
QString PublicationSettingsPrestaShop::shopUrl() const
{
    WebProject *project = WebProject::currentIfOpen();
    if (!project || !properties())
        return QString();
    QString address = properties()->publicUrl(true, false);
    if (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    // Tested after the slash is cut off, so that a public address of just "/" also counts as none
    // and doesn't yield a bare folder name.
    if (address.isEmpty())
        return address;
    return address + QLatin1Char('/') + project->shopInstallName();
}

QString PublicationSettingsPrestaShop::configurationSummary() const
{
    return ui->wConfiguration->summary();
}

// Lists the scripts for an upload of the tests. Archives are left out here, as
// installerUploadState adds those that the installation needs.
QList<RemoteFileEntry> PublicationSettingsPrestaShop::scriptEntries(InstallerScriptCopies &copies)
{
    const QStringList leftOut{QStringLiteral("zip"), QStringLiteral("xml"), QStringLiteral("sh")};
    QList<RemoteFileEntry> entries;
    const QString root = PrestaShopResources::installerPath(false);
    for (const QFileInfo &file : FileSystemUtil::listFiles(root, QStringList(), true)) {
        if (leftOut.contains(file.suffix().toLower()))
            continue;
        // Overwrite makes this upload replace scripts that an earlier run left in the folder.
        RemoteFileEntry entry(RemoteFileEntry::Upload | RemoteFileEntry::Overwrite);
        // The entry is completed before it is appended, because the list keeps a copy and later
        // changes to entry would not reach it.
        copies.place(entry, root, file);
        entries << entry;
    }
    return entries;
}

RemoteFileState PublicationSettingsPrestaShop::autotestsUploadState() const
{
    QList<RemoteFileEntry> entries = scriptEntries(mScripts);
    // Belongs after mSecret.renew(): the requests of this run send the same secret's value as
    // zuSecret, and the upload has to match it.
    mSecret.appendUploadEntry(entries);
    RemoteFileState state;
    state.setLocalRoot(PrestaShopResources::installerPath(false));
    state.setConnectionInfo(autotestsConnectionInfo());
    state.setEntries(entries);
    return state;
}

// The local shop archive that has to be uploaded. In an api update, or when the server's curl test
// passed, none is needed, and the empty QFileInfo then answers false to exists().
QFileInfo PublicationSettingsPrestaShop::neededLocalArchive() const
{
    if (mUpdatingApi || mCurlAvailable)
        return QFileInfo();
    return PrestaShopResources::localPrestaShopArchive(
        PrestaShopResources::supportedPrestaShopVersion());
}

// Lists what the installer needs on the server: the scripts, the module archive for the right shop
// version, and the shop archive when the server has no curl. Reads mUpdatingApi and
// mCurlAvailable, so both must be settled before the call.
RemoteFileState PublicationSettingsPrestaShop::installerUploadState() const
{
    const WebProject *project = WebProject::currentIfOpen();
    // The install name "prestashop_a.b" gives "a.b".
    const QString installedVersion = project
        ? project->shopInstallName().remove(QStringLiteral("prestashop_"))
        : QString();
    // The module has to fit the shop it goes into: the one already installed for an api update, or
    // the supported version for a new installation.
    const QString targetVersion =
        mUpdatingApi ? installedVersion : PrestaShopResources::supportedPrestaShopVersion();
    const QString root = PrestaShopResources::installerPath(false);
    QFileInfoList files = FileSystemUtil::listFiles(root, QStringList(), true);
    const QFileInfo archive = neededLocalArchive();
    // Added by hand, so that the archive is sent even when it lies outside the scripts' folder.
    if (archive.exists())
        files << archive;

    const QStringList leftOut{QStringLiteral("xml"), QStringLiteral("sh")};
    const QString apiPrefix = QStringLiteral("zu-api-");
    QList<RemoteFileEntry> entries;
    for (const QFileInfo &file : qAsConst(files)) {
        const QString suffix = file.suffix().toLower();
        if (leftOut.contains(suffix))
            continue;
        const bool isShopArchive =
            QDir::match(QStringLiteral("prestashop_*.zip"), file.fileName());
        // Also catches a shop archive that lies among the scripts, which the test in
        // neededLocalArchive doesn't cover.
        if (isShopArchive && (mCurlAvailable || mUpdatingApi))
            continue;
        // Of the module archives, the one for the target version passes: "zu-api-a.b.zip" has the
        // complete base name "zu-api-a.b", which leaves "a.b". baseName would stop at the first
        // dot and lose part of the version.
        if (QDir::match(QStringLiteral("zu-api-*.zip"), file.fileName())
            && file.completeBaseName().remove(apiPrefix) != targetVersion) {
            continue;
        }
        int flags = RemoteFileEntry::Upload;
        // Archives replace a remote file of the same name in any run, scripts just in an api
        // update. In a new installation the upload of the tests already sends the scripts with
        // Overwrite.
        if (suffix == QLatin1String("zip") || mUpdatingApi)
            flags |= RemoteFileEntry::Overwrite;
        RemoteFileEntry entry(flags);
        mScripts.place(entry, root, file);
        // Comes after place, so that this name stands: the shop archive goes directly into the
        // scripts' folder, whatever local folder it came from.
        if (isShopArchive && !mCurlAvailable)
            entry.setRemoteName(
                QDir::cleanPath(autotestsRemoteFolder() + QLatin1Char('/') + file.fileName()));
        entries << entry;
    }
    mSecret.appendUploadEntry(entries);
    RemoteFileState state;
    state.setLocalRoot(root);
    state.setConnectionInfo(autotestsConnectionInfo());
    state.setEntries(entries);
    return state;
}

void PublicationSettingsPrestaShop::sendServiceRequest(Step step, const QString &message)
{
    const QString address = buildServiceRequest(step);
    // The step is recorded before the request goes out, because the reply's handler chooses what
    // to do next by mStep.
    setStep(PrestaShopStepPage::PageMessage, step, message);
    networkManager()->post(QNetworkRequest(QUrl(address)));
}

// Begins a new installation. When the transfer is done, the uploader page calls executeAutotests.
void PublicationSettingsPrestaShop::uploadAutotests()
{
    if (ui->wUploader->isBusy())
        return;
    // Renewed after the busy test and before the list is built. A change during a transfer would
    // leave the scripts on the server with another secret than the requests send.
    mSecret.renew();
    const RemoteFileState state = autotestsUploadState();
    // Set before the upload starts, because the uploader page reads the step at the end to choose
    // what follows.
    setStep(PrestaShopStepPage::PageUploader, PrestaShopStepPage::StepUploadingAutotests,
            tr("Uploading autotests..."));
    ui->wUploader->start(QVariant::fromValue(state));
}

// Sends the installer's files, for a new installation after the tests or directly for an api
// update. After the tests the run's secret is kept, since the scripts on the server already work
// with it; an update, which skips the tests, gets a new one.
void PublicationSettingsPrestaShop::uploadInstaller()
{
    if (ui->wUploader->isBusy())
        return;
    // The server can't do without the archive when it has no curl, so the run ends here, before
    // anything more is sent, and the uploaded scripts are removed.
    if (!mUpdatingApi && !mCurlAvailable && !neededLocalArchive().exists()) {
        setStep(PrestaShopStepPage::PageMessage, PrestaShopStepPage::StepIdle,
                tr("Prestashop archive not found."));
        deleteAutotests();
        return;
    }
    // An update of the module uploads into a folder of its own run.
    if (mUpdatingApi || mSecret.value().isEmpty())
        mSecret.renew();
    const RemoteFileState state = installerUploadState();
    setStep(PrestaShopStepPage::PageUploader, PrestaShopStepPage::StepUploadingInstaller,
            tr("Uploading installer..."));
    ui->wUploader->start(QVariant::fromValue(state));
}

// Follows the upload of the scripts; the reply goes to decideAfterAutotests.
void PublicationSettingsPrestaShop::executeAutotests()
{
    sendServiceRequest(PrestaShopStepPage::StepExecutingAutotests, tr("Executing autotests..."));
}

// Follows the installer's upload in a new installation; a successful reply leads to
// executeInstaller.
void PublicationSettingsPrestaShop::uncompressPrestaShop()
{
    sendServiceRequest(PrestaShopStepPage::StepUncompressingPrestaShop,
                       tr("Uncompressing PrestaShop..."));
}

// The reply holds the address of the web installer, which the installer page then loads. That
// page, not a further reply, leads on to the extensions.
void PublicationSettingsPrestaShop::executeInstaller()
{
    sendServiceRequest(PrestaShopStepPage::StepExecutingInstaller, tr("Installing PrestaShop..."));
}

// Reached in two ways: from the installer page after a new installation, and from the uploader
// page in an api update. Both continue with executeClean.
void PublicationSettingsPrestaShop::installExtensions()
{
    sendServiceRequest(PrestaShopStepPage::StepInstallingExtensions,
                       tr("Installing extensions..."));
}

// The last request of a run. Its reply names the installed shop and goes to recordInstallation.
void PublicationSettingsPrestaShop::executeClean()
{
    sendServiceRequest(PrestaShopStepPage::StepCleaningUp, tr("Executing cleanup..."));
}

// Fetches the shop archive to this computer, for servers whose curl test failed. The local file
// takes its name from the download address.
void PublicationSettingsPrestaShop::downloadPrestaShop()
{
    const QString address = buildServiceRequest(PrestaShopStepPage::StepDownloadingPrestaShop);
    QString folder = PrestaShopResources::localPrestaShopArchivePath();
    if (folder.isEmpty()) {
        setStep(PrestaShopStepPage::PageMessage, PrestaShopStepPage::StepIdle,
                tr("Can't create PrestaShop folder."));
        return;
    }
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    const QString localFile =
        folder + QLatin1Char('/') + PrestaShopResources::archiveFileName(QUrl(address));
    // An older or partial file of that name is removed first, so that it can't be taken for the
    // new download. If it can't be removed, the run ends with a message.
    if (QFile::exists(localFile) && !QFile::remove(localFile)) {
        setStep(PrestaShopStepPage::PageMessage, PrestaShopStepPage::StepIdle,
                tr("Can't remove PrestaShop file."));
        return;
    }
    setStep(PrestaShopStepPage::PageDownloader, PrestaShopStepPage::StepDownloadingPrestaShop,
            tr("Downloading PrestaShop..."));
    // The downloader page gets a list of two strings, the address first and the local file second.
    ui->wDownloader->start(QStringList{address, localFile});
}

// Asks the scripts to remove their folder. The request is the cleanup step's, with its secret and
// other parameters, but with a service name that installerService doesn't know.
void PublicationSettingsPrestaShop::deleteAutotests()
{
    QUrl address(buildServiceRequest(PrestaShopStepPage::StepCleaningUp));
    QUrlQuery query(address);
    // The old name is taken out before the new one goes in; otherwise the query would hold service
    // twice.
    query.removeAllQueryItems(QStringLiteral("service"));
    query.addQueryItem(QStringLiteral("service"),
                       QStringLiteral("unexisting_service_to_delete_autotests_folder"));
    address.setQuery(query);

    postAndWait(address);
}

// Posts and returns once the reply has finished, was destroyed or has run out of time. Events
// other than user input are still handled meanwhile, so slots of this page can run before it
// returns.
void PublicationSettingsPrestaShop::postAndWait(const QUrl &address)
{
    PrestaShopNetworkManager *manager = networkManager();
    QNetworkRequest request(address);
    request.setTransferTimeout(manager->postTransferTimeout());
    // The network manager deletes its replies once handled, which the
    // nested loop below may carry out: the reply is only used while it lives.
    QPointer<QNetworkReply> reply = postQuery(manager, request);
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(reply, &QObject::destroyed, &loop, &QEventLoop::quit);
    // The transfer time-out ends a silent host's reply; this one ends a
    // host that keeps trickling data.
    QTimer::singleShot(manager->postTransferTimeout(), &loop, &QEventLoop::quit);
    // Skipped for a reply that has already finished: its signal is past, and the loop would sit
    // until the timer ends it. Clicks and keys are held back, so the user can't start another step
    // during the wait.
    if (reply && !reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Still unfinished here means that the timer ended the loop, so the request is given up.
    if (reply && !reply->isFinished())
        reply->abort();
    if (reply)
        reply->deleteLater();
}

void PublicationSettingsPrestaShop::on_actionRepairAPI_triggered()
{
    updateVersions(QStringLiteral("update_api"));
}

void PublicationSettingsPrestaShop::on_actionRepairPrestaShop_triggered()
{
    setStep(PrestaShopStepPage::PageConfiguration, PrestaShopStepPage::StepIdle);
    // Set after setStep, which clears it on idle. It stays set until the next idle step, so the
    // requests of the coming run carry dbClear=1.
    mClearDatabase = true;
}

void PublicationSettingsPrestaShop::page_showRequested(Page, Page toPage, Step step)
{
    setStep(toPage, step);
}

// No message is passed, so the message page appears with the text it had last.
void PublicationSettingsPrestaShop::page_cancelRequested(Page, Step step)
{
    setStep(PrestaShopStepPage::PageMessage, step);
    deleteAutotests();
}

void PublicationSettingsPrestaShop::page_error(Page, const QString &error, Step step)
{
    // The message is shown first, because deleteAutotests waits for the server and the user would
    // otherwise look at the failed page meanwhile.
    setStep(PrestaShopStepPage::PageMessage, step, error);
    deleteAutotests();
}

// Unlike page_error, this leaves the remote folder in place.
void PublicationSettingsPrestaShop::page_message(Page, const QString &message, Step step)
{
    setStep(PrestaShopStepPage::PageMessage, step, message);
}

// Takes each reply a step further: a failure ends the run, a success starts the action that
// follows mStep. The reply doesn't say which request it answers, so the step must not change
// between a request and its reply.
void PublicationSettingsPrestaShop::networkManager_jsonFinished(QNetworkReply *reply,
                                                                const QVariantMap &map)
{
    // A reply without a success value counts as a failure, because an absent value converts to
    // false.
    if (!map.value(QStringLiteral("success")).toBool()) {
        const QString content = map.value(QStringLiteral("content")).toString();
        if (!content.isEmpty()) {
            const QString origin = QString::fromLatin1(Q_FUNC_INFO);
            // The query travelled as the form body: no value of it is logged.
            const QUrl address =
                reply ? reply->request().url().adjusted(QUrl::RemoveQuery) : QUrl();
            DebugWidget::log(address.toString(), origin);
            DebugWidget::log(content, origin);
        }
        const QVariant message = map.value(QStringLiteral("message"));
        // Without a message in the reply a null string goes on, and setStep then keeps the text
        // already shown.
        setStep(PrestaShopStepPage::PageMessage, PrestaShopStepPage::StepIdle,
                message.isNull() ? QString() : message.toString());
        deleteAutotests();
        return;
    }
    switch (mStep) {
    case PrestaShopStepPage::StepExecutingAutotests:
        decideAfterAutotests(map);
        break;
    case PrestaShopStepPage::StepUncompressingPrestaShop:
        executeInstaller();
        break;
    case PrestaShopStepPage::StepExecutingInstaller:
        // The step remains the same while the page changes: the web installer's loading still
        // belongs to the install step, and the dialog's buttons stay disabled.
        setStep(PrestaShopStepPage::PageInstaller, mStep, tr("Installing PrestaShop..."));
        ui->wInstaller->start(map.value(QStringLiteral("url")).toString());
        break;
    case PrestaShopStepPage::StepInstallingExtensions:
        executeClean();
        break;
    case PrestaShopStepPage::StepCleaningUp:
        recordInstallation(map);
        break;
    default:
        break;
    }
}

// Ends the run with a report when a required test failed; otherwise notes whether the server has
// curl and chooses between download and upload.
void PublicationSettingsPrestaShop::decideAfterAutotests(const QVariantMap &map)
{
    if (map.value(QStringLiteral("failRequired")).toBool()) {
        const QString report = PrestaShopResources::autoTestsReport(
            map, PrestaShopResources::FailedTests | PrestaShopResources::RequiredTests
                     | PrestaShopResources::OptionalTests);
        setStep(PrestaShopStepPage::PageMessage, PrestaShopStepPage::StepIdle, report);
        return;
    }
    // The test must read "ok", in upper or lower case. A missing entry gives an empty string and
    // counts as no curl.
    const QVariantMap optional = map.value(QStringLiteral("testsOptional")).toMap();
    mCurlAvailable =
        optional.value(QStringLiteral("curl_test")).toString().toLower() == QLatin1String("ok");
    // With curl, or with the archive already on this computer, the upload comes next. With
    // neither, the archive is downloaded first.
    if (!mCurlAvailable
        && !PrestaShopResources::localPrestaShopArchive(
                PrestaShopResources::supportedPrestaShopVersion())
                .exists())
        downloadPrestaShop();
    else
        uploadInstaller();
}

// Stores the finished installation in the project, passes its address on, and checks the shop
// afresh.
void PublicationSettingsPrestaShop::recordInstallation(const QVariantMap &map)
{
    const QString installName = map.value(QStringLiteral("installName")).toString();
    const QString token = map.value(QStringLiteral("securityToken")).toString();
    // Without both the site would lose the shop it names now.
    if (installName.isEmpty() || token.isEmpty()) {
        setStep(PrestaShopStepPage::PageMessage, PrestaShopStepPage::StepIdle,
                tr("The installer did not name the installed shop."));
        deleteAutotests();
        return;
    }
    if (WebProject *project = WebProject::currentIfOpen()) {
        // The token is filed under the install name, so the project can hold tokens of several
        // installations.
        project->setShopSecurityToken(installName, token);
        project->setShopInstallName(installName);
        project->touchGlobalResource(QStringLiteral("_.config.php"));
        project->save();
    }
    // Comes after the project has its new install name, because shopUrl builds the address from
    // that name.
    if (PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current())
        synchronizer->setShopUrl(shopUrl());
    else
        qWarning("%s: No PrestaShopSynchronizer available.", Q_FUNC_INFO);
    // The step has to be idle before the next call: checkInstallation returns at once while a run
    // is in progress.
    setStep(PrestaShopStepPage::PageMessage, PrestaShopStepPage::StepIdle);
    checkInstallation();
}

// Shows the installed shop with the versions the server reported and offers what can be updated.
// Both offers can appear together, and their link words are the ones updateVersions understands.
void PublicationSettingsPrestaShop::handleCheckInstallation(const QVariantMap &map)
{
    const WebProject *project = WebProject::currentIfOpen();
    const QVariantMap data = map.value(QStringLiteral("data")).toMap();
    const QStringList installed = data.value(QStringLiteral("installedVersions")).toStringList();
    const bool tokenFile = data.value(QStringLiteral("tokenFileAvailable")).toBool();
    const QString prestaVersion = data.value(QStringLiteral("prestaVersion")).toString();
    const QString apiVersion = data.value(QStringLiteral("apiVersion")).toString();

    const QString target = PrestaShopResources::supportedPrestaShopVersion();
    // Looks up the local module that goes with the shop's own version, not with the newest
    // supported one.
    const QString localApi = PrestaShopResources::getLocalApiVersion(prestaVersion);

    setStep(PrestaShopStepPage::PageInstalled, PrestaShopStepPage::StepIdle);
    ui->wInstalled->start(QStringList{prestaVersion, apiVersion});
    ui->wInstalled->setInstallations(installed, project ? project->shopInstallName() : QString());

    QStringList offers;
    // Offered when the shop is older than the supported version and that version isn't installed
    // beside it; if it is, the user can pick it in the list of installations instead.
    if (PrestaShopResources::compareVersions(prestaVersion, target) < 0
        && !installed.contains(QStringLiteral("prestashop_") + target))
        offers << QStringLiteral("<a href=\"update_prestashop\">%1</a>")
                      .arg(tr("A PrestaShop update (%1) is available, click here to install it.")
                               .arg(target));
    // The shop's version is the server's word: text, within the links.
    if (PrestaShopResources::compareVersions(apiVersion, localApi) < 0 || !tokenFile)
        offers << QStringLiteral("<a href=\"update_api\">%1</a>")
                      .arg(tr("An api update (%1) is available for your shop (%2), click here "
                              "to install it.")
                               .arg(localApi, prestaVersion.toHtmlEscaped()));
    ui->lUpdateInformations->setText(offers.join(QStringLiteral("<br />\n")));
    // Offers need an installation to apply to: when the server lists none, the box stays hidden
    // even if the comparisons produced some.
    ui->gbUpdate->setVisible(!offers.isEmpty() && !installed.isEmpty());
}

void PublicationSettingsPrestaShop::warn(const QString &text)
{
    QWidget *top = window();
    StylizedMessageBox::warning(top, top->windowTitle(), text, QString(), QString(),
                                QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

// Checks all that an installation needs and stops at the first problem. When silent it shows no
// message and moves no focus, but mSettings is still handed to the dialog's validation, which
// checkInstallation relies on.
bool PublicationSettingsPrestaShop::validateInstallSettings(bool silent)
{
    if (!validateDialog(silent, &mSettings))
        return false;
    UIWebSiteProperties *dialog = properties();

    // Type 1 is local publication, which has no server for the shop; the user is taken to the page
    // where it can be switched off.
    if (mSettings.typePublication() == 1) {
        if (!silent) {
            warn(tr("You can not use local publication for installing the emarket, please "
                    "deactivate the local publication and retry."));
            if (dialog && dialog->page(QStringLiteral("wGeneral")))
                dialogTabWidget()->setCurrentWidget(dialog->page(QStringLiteral("wGeneral")));
        }
        return false;
    }

    const SqlSettings &sql = mSettings.sqlSettings;
    // Driver 0 is MySQL. Every part of the connection must be filled in, the password too, since
    // the scripts get them all in the request.
    if (sql.sqlDriver != 0 || sql.sqlHost.isEmpty() || sql.sqlPort <= 0
        || sql.sqlDatabase.isEmpty() || sql.sqlLogin.isEmpty() || sql.sqlPassword.text().isEmpty()) {
        if (!silent) {
            warn(tr("Your SQL settings are not valid, you must use a correctly configured MySQL "
                    "connector for installing the emarket, please change the connector to MySQL "
                    "and set correct properties then retry."));
            if (PublicationSettingsPage *database =
                    dialog ? dialog->page(QStringLiteral("wDB")) : nullptr) {
                // Selects MySQL in the database page's list for the user, who then finds the
                // remaining fields to fill in.
                if (auto *driver = database->findChild<QComboBox *>(QStringLiteral("cbDBDriver")))
                    driver->setCurrentIndex(driver->findData(0));
                dialogTabWidget()->setCurrentWidget(database);
            }
        }
        return false;
    }

    const ShopInstallSettings &shop = mSettings.shopInstallSettings;
    if (shop.email.isEmpty()) {
        if (!silent)
            warn(tr("Your default email is set and is required as it will be your shop admin "
                    "email."));
        return false;
    }

    const QString administrator =
        tr("Please fill all the 'Administrator' fields (password need 8 characters minimum).");
    // A table of rules in the order they are checked. Each has its outcome, the field to focus and
    // the message; a password of 8 characters passes, one of 7 doesn't.
    const struct
    {
        bool ok;
        Field field;
        QString message;
    } rules[] = {
        {!shop.shopName.isEmpty(), PrestaShopStepConfiguration::FieldShopName,
         tr("The name of your shop is mandatory, please fill it.")},
        {!shop.shopActivity.isEmpty(), PrestaShopStepConfiguration::FieldShopActivity,
         tr("The activity of your shop is mandatory, please fill it.")},
        {!shop.firstName.isEmpty(), PrestaShopStepConfiguration::FieldFirstName, administrator},
        {!shop.lastName.isEmpty(), PrestaShopStepConfiguration::FieldLastName, administrator},
        {shop.adminPassword.text().length() >= 8, PrestaShopStepConfiguration::FieldAdminPassword,
         administrator},
    };
    // Just the first broken rule is reported, so the user is led through the fields one at a time.
    for (const auto &rule : rules) {
        if (rule.ok)
            continue;
        if (!silent) {
            if (auto *widget =
                    PrestaShopStepConfiguration::fieldWidget<QWidget *>(ui->wConfiguration,
                                                                        rule.field))
                widget->setFocus(Qt::OtherFocusReason);
            warn(rule.message);
        }
        return false;
    }
    return true;
}

// Looks for an installed shop on the web space. It runs when the page is shown, after an
// installation, and when another installation is picked.
void PublicationSettingsPrestaShop::checkInstallation()
{
    // Keeps a run in progress untouched, for instance when the user leaves the page during an
    // upload and comes back.
    if (mStep != PrestaShopStepPage::StepIdle)
        return;
    if (!validateDialog(true)) {
        setStep(PrestaShopStepPage::PageMessage, PrestaShopStepPage::StepIdle,
                tr("Please fill correctly the general properties first."));
        return;
    }
    // Asks the general page for its current properties, so a change the user has made there counts
    // before the dialog is accepted.
    const QVariantMap general = properties()
        ? properties()->pageProperties(QStringLiteral("wGeneral"), true)
        : QVariantMap();
    if (general.value(QStringLiteral("type_publication")).toInt() == 1) {
        setStep(PrestaShopStepPage::PageMessage, PrestaShopStepPage::StepIdle,
                tr("Disable local publication for the checking tool to work."));
        return;
    }
    // Called for its effect on mSettings, so the result is not used: a shop can be looked for even
    // if the data for a new installation is incomplete.
    validateInstallSettings(true);
    // Looks for shops to import alongside the check; the first call uploads the importer's own
    // scripts, later ones just ask again.
    ui->wImporter->start();
    // Set before the state address is asked for, so that the check goes to the shop the project
    // names now.
    mSynchronizer->setShopUrl(shopUrl());
    const QString address = mSynchronizer->installStateUrl();
    setStep(PrestaShopStepPage::PageChecker, PrestaShopStepPage::StepCheckingInstallation);
    ui->wChecker->start(address);
}

void PublicationSettingsPrestaShop::page_currentInstallationChanged(Page,
                                                                    const QString &installName)
{
    WebProject *project = WebProject::currentIfOpen();
    if (!project)
        return;
    // The name is stored first, because shopUrl below reads it from the project. With no project
    // open the pick has no effect.
    project->setShopInstallName(installName);
    project->save();
    if (PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current())
        synchronizer->setShopUrl(shopUrl());
    else
        qWarning("%s: No PrestaShopSynchronizer available.", Q_FUNC_INFO);
    checkInstallation();
}

void PublicationSettingsPrestaShop::importPrestaShopInstallationAction_triggered()
{
    // The menu entry that was triggered carries the shop's folder as its data, so one slot serves
    // all the import entries.
    if (auto *action = qobject_cast<QAction *>(sender()))
        ui->wImporter->importShop(action->data().toString());
}

// Carries out an offer by its link word; the repair action and the importer come here with the
// same words. An unknown word merely hides the offers.
void PublicationSettingsPrestaShop::updateVersions(const QString &link)
{
    ui->gbUpdate->hide();
    const QString name = link.toLower();
    if (name == QLatin1String("update_prestashop")) {
        page_showRequested(PrestaShopStepPage::PageChecker, PrestaShopStepPage::PageConfiguration,
                           PrestaShopStepPage::StepIdle);
    } else if (name == QLatin1String("update_api")) {
        // Not silent here, as the user asked for the update and has to learn what is missing.
        if (validateInstallSettings(false)) {
            // Must be set before the upload, whose file list, target version and secret depend on
            // it.
            mUpdatingApi = true;
            uploadInstaller();
        } else {
            page_showRequested(Page(currentPage()), PrestaShopStepPage::PageConfiguration,
                               PrestaShopStepPage::StepIdle);
            // After the switch to idle, which clears it: the configuration
            // step's install button then goes straight to the update.
            mUpdatingApi = true;
        }
    }
}

// Rebuilds the import entries of the tools menu from the shops found. The map's key is the shop's
// folder, and its value holds the shop's version.
void PublicationSettingsPrestaShop::importer_importableShopsReceived(const QVariantMap &shops)
{
    QMenu *menu = ui->tbTools->menu();
    // actions() returns a list of its own, so entries can be removed from the menu while it is
    // walked. Everything but the two repair actions goes, including the separator of an earlier
    // call.
    for (QAction *action : menu->actions()) {
        if (action != ui->actionRepairAPI && action != ui->actionRepairPrestaShop) {
            menu->removeAction(action);
            action->deleteLater();
        }
    }
    if (!shops.isEmpty())
        menu->addSeparator();
    for (auto it = shops.cbegin(); it != shops.cend(); ++it) {
        const QString version = it.value().toMap().value(QStringLiteral("_PS_VERSION_")).toString();
        QAction *action =
            menu->addAction(tr("Import PrestaShop %1 installation (%2)").arg(version, it.key()));
        // The folder is kept as data, because the visible text is translated and also holds the
        // version.
        action->setData(it.key());
        connect(action, &QAction::triggered, this,
                &PublicationSettingsPrestaShop::importPrestaShopInstallationAction_triggered);
    }
    // The button is hidden while a step runs, and an open menu shows the change by itself; the
    // hint appears in neither case.
    if (ui->tbTools->isVisible() && !menu->isVisible())
        QToolTip::showText(ui->tbTools->mapToGlobal(ui->tbTools->rect().bottomLeft()),
                           tr("Importable versions list has been updated"), ui->tbTools);
}

void PublicationSettingsPrestaShop::importer_importedShop(const QVariantMap &shop)
{
    WebProject *project = WebProject::currentIfOpen();
    if (!project)
        return;
    // Version "a.b" becomes "prestashop_a.b", the form from which installerUploadState later takes
    // the version back.
    project->setShopInstallName(
        QStringLiteral("prestashop_%1").arg(shop.value(QStringLiteral("_PS_VERSION_")).toString()));
    project->save();
    // Goes on as if the user had chosen the api update, which puts the module into the imported
    // shop.
    updateVersions(QStringLiteral("update_api"));
}

// Each time the page is shown the shop is checked again, unless a step is running.
void PublicationSettingsPrestaShop::pageShown()
{
    checkInstallation();
}

void PublicationSettingsPrestaShop::settingsValidated()
{
    if (!developmentDataFolder())
        return;
    if (PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current()) {
        // The address is set before the cache is loaded, so the client already points at the
        // project's shop when it reads its data.
        synchronizer->setShopUrl(shopUrl());
        synchronizer->loadCacheFromDisk();
    } else {
        // Logged as the dialog's validation always logged it.
        qWarning("%s: No PrestaShopSynchronizer available.",
                 "bool UIWebSiteProperties::validateProperties(bool, CustomConnexionSettings*)");
    }
}
