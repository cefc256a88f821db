/*
 * Edits how a web space is reached: protocol, host, port, login, password, remote folder, key file
 * and public address, or a local folder instead. loadSettings fills the widgets and shows only the
 * rows that suit the kind of host, while validateSettings reads them back, using small helpers
 * that clean or refuse single fields. The publication type and the local path have no widget here;
 * they live in members between loading, the advanced dialog and validation. The folder search and
 * the connection test first validate the whole dialog, then work from its settings. The test
 * reports back through signals, and an untrusted server can lead to a question and a second run.
 */
#include "publishing/settings/publicationsettingsgeneral.h"

#include "publishing/settings/acceptedkeyscontrol.h"

#include "publishing/hosting/asyncconnectiontest.h"
#include "publishing/hosting/uichoosevfsfolder.h"
#include "publishing/hosting/uiwebsiteadvancedproperties.h"
#include "model/publication/customconnexionsettings.h"
#include "publishing/publisher/servertrustquestion.h"
#include "publishing/publisher/webspaceconnection.h"
#include "publishing/vfs/vfsconnectioninfo.h"
#include "widgets/styled/stylizedmessagebox.h"

#include "ui_publicationsettingsgeneral.h"
#include "widgets/styled/refusedinputnotice.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QIntValidator>
#include <QRegExp>
#include <QRegExpValidator>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace {

// Stands in a provider's address pattern at the place of the part the user types; loadSettings
// splits the pattern there.
const QString CustomPathMarker = QStringLiteral("($custom_path)");
// The mail domain of the "free_adsl" provider's own addresses.
const QString FreeMailDomain = QStringLiteral("@free.fr");

// One row of the protocol list. The translated flag decides whether the text goes through tr(),
// and the code becomes the row's item data.
struct ProtocolEntry
{
    const char *text;
    bool translated;
    TransferProtocol code;
};

// "FTP" reads the same in every language. The entries hold the protocols'
// numbers, as the records store them.
const ProtocolEntry Protocols[] = {
    {"FTP", false, TransferProtocol::Ftp},
    {QT_TRANSLATE_NOOP("PublicationSettingsGeneral", "FTP Optimized"), true,
     TransferProtocol::CurlFtp},
    {QT_TRANSLATE_NOOP("PublicationSettingsGeneral", "FTPS Explicit (TLS)"), true,
     TransferProtocol::ExplicitFtps},
    {QT_TRANSLATE_NOOP("PublicationSettingsGeneral", "FTPS Implicit (TLS)"), true,
     TransferProtocol::ImplicitFtps},
    {QT_TRANSLATE_NOOP("PublicationSettingsGeneral", "SFTP"), true, TransferProtocol::Sftp},
};

} // namespace

// Builds the form, fills the protocol list and wires the connection test to its label and button.
// The record's values come later, with loadSettings.
PublicationSettingsGeneral::PublicationSettingsGeneral(QWidget *parent)
    : PublicationSettingsPage(parent)
    , ui(std::make_unique<Ui::PublicationSettingsGeneral>())
{
    connectionTest = new AsyncConnectionTest(this);
    ui->setupUi(this);
    RefusedInputNotice::watch(ui->leGeneralManualHostPort,
                              tr("A port is a number from 1 to 65535."));
    RefusedInputNotice::watch(ui->leGeneralManualImposedUrl,
                              tr("This part of the address takes only what the host allows in it."));

    for (const ProtocolEntry &entry : Protocols) {
        const QString text = entry.translated ? tr(entry.text) : QLatin1String(entry.text);
        // The protocol's number travels as item data, so lookups do not depend on the order of the
        // rows or on the language of their text.
        ui->cbGeneralManualProtocol->addItem(QIcon(), text, int(entry.code));
    }

    connect(ui->pbGeneralManualSearchRemoteFolder, &QPushButton::clicked, this,
            &PublicationSettingsGeneral::searchRemoteFolder);
    connect(ui->pbGeneralManualConnectionTest, &QPushButton::clicked, this,
            &PublicationSettingsGeneral::testConnection);
    connect(ui->leGeneralManualImposedUrl, &QLineEdit::textChanged, this,
            &PublicationSettingsPage::updatePublicUrlRequested);
    connect(ui->leGeneralManualLogin, &QLineEdit::textChanged, this,
            &PublicationSettingsPage::updatePublicUrlRequested);
    connect(ui->leGeneralManualRemoteFolder, &QLineEdit::textChanged, this,
            &PublicationSettingsGeneral::showRemoteFolderMeaning);
    connect(ui->pbGeneralManualSshKeyFileBrowse, &QPushButton::clicked, this,
            &PublicationSettingsGeneral::browseSshKeyFile);
    // Connected after the list is filled: adding the first row changes the current index, which
    // would otherwise run protocolChanged during construction.
    connect(ui->cbGeneralManualProtocol, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PublicationSettingsGeneral::protocolChanged);
    // Typed away, or typed as the transport's own default (the "22" a
    // host's help gives for SFTP), the port is none of the owner's.
    connect(ui->leGeneralManualHostPort, &QLineEdit::textEdited, this, [this](const QString &text) {
        const QString typed = text.trimmed();
        // textEdited is emitted for typing but not for setText, so ports written by the code never
        // count as chosen. With SFTP selected, typing "2222" sets the flag, while "22" or an
        // emptied field clears it.
        portChosen =
            !typed.isEmpty() && typed.toInt() != VFSConnectionInfo::defaultPort(protocolCode());
    });
    // A failure may quote the server (its reply, its certificate's names):
    // the label, which shows markup of its own, shows it as it stands.
    ui->lGeneralManualConnectionTest->setTextFormat(Qt::RichText);
    connect(connectionTest, &AsyncConnectionTest::error, this, [this](const QString &text) {
        ui->lGeneralManualConnectionTest->setText(text.toHtmlEscaped());
    });
    connect(connectionTest, &AsyncConnectionTest::clearLabel, ui->lGeneralManualConnectionTest,
            &QLabel::clear);
    connect(connectionTest, &AsyncConnectionTest::setMovieLabel, ui->lGeneralManualConnectionTest,
            &QLabel::setMovie);
    connect(connectionTest, &AsyncConnectionTest::connexionTestFinished, this,
            &PublicationSettingsGeneral::onConnexionTestFinished);
    connect(connectionTest, &AsyncConnectionTest::setCheckedButton,
            ui->pbGeneralManualConnectionTest, &QPushButton::setChecked);
    connect(connectionTest, &AsyncConnectionTest::setTextButton, this,
            &PublicationSettingsGeneral::setTextButton);
    connect(connectionTest, &AsyncConnectionTest::untrustedServer, this,
            &PublicationSettingsGeneral::offerServerTrust);

    // Below the connection's fields, what was accepted of its servers.
    acceptedKeys = new AcceptedKeysControl(this);
    ui->verticalLayout_2->insertWidget(ui->verticalLayout_2->indexOf(ui->swGeneral) + 1,
                                       acceptedKeys);

    // The form's own logo and texts are kept here, because loadSettings puts them back each time
    // it fills the connection form, which also clears the result of an earlier test.
    defaultLogo = ui->lGeneralLogo->pixmap(Qt::ReturnByValue).copy();
    defaultInformations = ui->lGeneralInformations->text();
    defaultSmallInformations = ui->lGeneralSmallInformations->text();
    defaultConnectionTestText = ui->lGeneralManualConnectionTest->text();
    showRemoteFolderMeaning();
    showProtocolRows();
}

PublicationSettingsGeneral::~PublicationSettingsGeneral()
{
    // Nothing the stopped test still sends may reach the widgets going away.
    connectionTest->abort();
    // The test is a child object and is deleted only after the members, ui among them, are gone.
    // Blocking its signals covers that gap.
    connectionTest->blockSignals(true);
}

// A running connection test does not hold the dialog open; the destructor stops it.
bool PublicationSettingsGeneral::canClose()
{
    return true;
}

void PublicationSettingsGeneral::retranslateUi()
{
    ui->retranslateUi(this);
    // This label's text is composed from the folder field, so the form's retranslation cannot
    // produce it.
    showRemoteFolderMeaning();
}

void PublicationSettingsGeneral::changeEvent(QEvent *event)
{
    PublicationSettingsPage::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

bool PublicationSettingsGeneral::isManualPage() const
{
    return ui->swGeneral->currentWidget() == ui->wGeneralManual;
}

// Type 1 publishes into a local folder and type 0 to a host. The helpers below use this to let an
// empty host or login pass when no server is involved.
bool PublicationSettingsGeneral::isLocalPublication() const
{
    return typePublication == 1;
}

TransferProtocol PublicationSettingsGeneral::protocolCode() const
{
    return TransferProtocol(ui->cbGeneralManualProtocol->currentData().toInt());
}

// Gives a usable port whatever the field holds: an empty text converts to 0, and like "0" or
// "70000" it yields the default of the selected protocol.
int PublicationSettingsGeneral::portNumber() const
{
    const int port = ui->leGeneralManualHostPort->text().toInt();
    if (port < 1 || port > 65535)
        return VFSConnectionInfo::defaultPort(protocolCode());
    return port;
}

// Brings the folder to one form: empty for the login folder, otherwise ending in "/". So " www "
// becomes "www/" and "/var/www" becomes "/var/www/", while a lone "/" counts as the login folder
// and not as the server's root.
QString PublicationSettingsGeneral::remoteFolder() const
{
    QString folder = ui->leGeneralManualRemoteFolder->text().trimmed();
    if (folder.isEmpty() || folder == QLatin1String("/"))
        return QString();
    if (!folder.endsWith(QLatin1Char('/')))
        folder.append(QLatin1Char('/'));
    return folder;
}

void PublicationSettingsGeneral::showRemoteFolderMeaning()
{
    // Works on the cleaned folder, so the explanation matches what validateSettings will store:
    // typing "www" shows "www/".
    const QString folder = remoteFolder();
    QString meaning;
    if (folder.isEmpty())
        meaning = tr("The site goes into the folder your login opens in.");
    else if (folder.startsWith(QLatin1Char('/')))
        meaning = tr("\"%1\" starts with \"/\": it is read from the server's root.").arg(folder);
    else
        meaning = tr("\"%1\" lies below the folder your login opens in.").arg(folder);
    ui->lGeneralManualRemoteFolderMeaning->setText(meaning);
}

// Returns an empty string for a preset host, whose name is not typed here, and for a missing host
// name. validateSettings takes an empty result as a refusal unless the publication is local.
QString PublicationSettingsGeneral::hostName(bool silent)
{
    if (dialogSettings()->usesHostPreset())
        return QString();
    if (!isLocalPublication() && !checkNotEmpty(ui->leGeneralManualHost, silent))
        return QString();

    // A host is often pasted as an address: only the server's name is kept,
    // after two slashes or one ("ftp:/myhost").
    QString host = ui->leGeneralManualHost->text().trimmed().toLower();
    static const QRegularExpression scheme(QStringLiteral("^(ftp|ftps|sftp):/{1,2}"));
    host.remove(scheme);
    const int slash = host.indexOf(QLatin1Char('/'));
    if (slash >= 0)
        host.truncate(slash);
    return host;
}

void PublicationSettingsGeneral::warn(const QString &message)
{
    QWidget *top = window();
    StylizedMessageBox::warning(top, top->windowTitle(), message, QString(), QString(),
                                QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

// Returns the trimmed login, or an empty string when it is refused; the empty string is the only
// sign of failure the caller gets. A custom host accepts whatever is typed, while a preset
// provider's rules are tried in turn and the first one broken decides the message.
QString PublicationSettingsGeneral::validatedLogin(bool silent)
{
    const CustomConnexionSettings *settings = dialogSettings();
    if (!settings->hasHostCode())
        return QString();
    if (!isLocalPublication() && !checkNotEmpty(ui->leGeneralManualLogin, silent))
        return QString();

    const QString login = ui->leGeneralManualLogin->text().trimmed();
    if (!settings->usesHostPreset())
        return login;

    const HostProviderDefinition provider = hostProvider();
    // Shows the reason unless silent and gives the empty result, so that each rule below can
    // refuse in a single return.
    const auto reject = [this, silent](const QString &message) {
        if (!silent)
            warn(message);
        return QString();
    };
    const QString lowerLogin = login.toLower();

    const QString pattern = provider.identifierValidation();
    // exactMatch needs the pattern to cover the whole login, not just a part of it. A provider
    // without a pattern skips this rule.
    if (!pattern.isEmpty()
        && !QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp).exactMatch(login)) {
        const QString sample = provider.sampleIdentifier();
        return reject(sample.isEmpty() ? tr("login is not valid")
                                       : tr("login is not valid sample=%1").arg(sample));
    }
    const QString suffix = provider.forbiddenLoginSuffixFound(login);
    if (!suffix.isEmpty())
        return reject(tr("login is not valid, can't be terminated by %1").arg(suffix));
    // The two provider rules below catch an identifier of the internet access typed in place of
    // the mail address. They compare in lower case, so "FTI/abc" is caught like "fti/abc".
    if (provider.code() == QLatin1String("wanadoo") && lowerLogin.startsWith(QLatin1String("fti/")))
        return reject(tr("Ceci est votre identifiant de connexion Wanadoo, vous devez entrer "
                         "votre adresse email Wanadoo principale"));
    if (provider.code() == QLatin1String("free_adsl") && lowerLogin.endsWith(FreeMailDomain))
        return reject(tr("Ceci est votre identifiant de connexion FREE, vous devez entrer le "
                         "debut de votre adresse email FREE principale"));
    if (provider.isArrobaForbiddenInFtpLogin() && login.contains(QLatin1Char('@')))
        return reject(tr("arroba is forbidden in login"));
    return login;
}

// Fills the page from settings, but asks the base class for the provider and the site name. It may
// run repeatedly, so it replaces validators and resets visibility instead of relying on the form's
// first state.
bool PublicationSettingsGeneral::loadSettings(CustomConnexionSettings *settings)
{
    // These two have no field on the page: on_pbAdvanced_clicked changes them and validateSettings
    // writes them back.
    typePublication = settings->typePublication();
    localPath = settings->localPath();
    acceptedKeys->setWebSpace(siteName());

    // No record yields the withdrawn transport: the connection form is the
    // page's only form.
    if (settings->vfsProtocol() != TransportKind::Withdrawn)
        ui->swGeneral->setCurrentWidget(ui->wGeneralManual);

    const bool preset = settings->usesHostPreset();
    const HostProviderDefinition provider = hostProvider();
    if (isManualPage()) {
        ui->lGeneralLogo->setPixmap(defaultLogo);
        ui->lGeneralInformations->setText(defaultInformations);
        ui->lGeneralSmallInformations->setText(defaultSmallInformations);
        ui->lGeneralManualConnectionTest->setText(defaultConnectionTestText);

        const FtpSettings &ftp = settings->ftpSettings;
        {
            // The record's port comes with its transport.
            const QSignalBlocker loading(ui->cbGeneralManualProtocol);
            // The row is found by the protocol's number. With the signal blocked, protocolChanged
            // does not run, so the port is set below and the protocol's rows are updated at the
            // end.
            ui->cbGeneralManualProtocol->setCurrentIndex(
                ui->cbGeneralManualProtocol->findData(int(ftp.vfsProtocol), Qt::UserRole,
                                                      Qt::MatchExactly | Qt::MatchCaseSensitive));
        }
        ui->leGeneralManualHost->setText(ftp.host);

        // A field does not own its validator, and each load creates a new one as a child of the
        // page. The old one is deleted here, after its replacement is in place, or they would pile
        // up with every load.
        QValidator *previousPortValidator =
            const_cast<QValidator *>(ui->leGeneralManualHostPort->validator());
        ui->leGeneralManualHostPort->setValidator(new QIntValidator(1, 65535, this));
        delete previousPortValidator;
        ui->leGeneralManualHostPort->setText(QString::number(ftp.port));
        // A stored port that differs from the default counts as the owner's choice. An SFTP record
        // with port 2222 keeps it when the protocol changes, while one with port 22 follows the
        // new protocol's default.
        portChosen = ftp.port != VFSConnectionInfo::defaultPort(ftp.vfsProtocol);

        ui->cbGeneralManualHostPassive->setChecked(ftp.passiveMode);
        ui->leGeneralManualLogin->setText(ftp.login);
        ui->leGeneralManualPassword->setText(ftp.password.text());
        // Setting the text also refreshes the explanation below the field, through
        // showRemoteFolderMeaning.
        ui->leGeneralManualRemoteFolder->setText(ftp.path);
        ui->leGeneralManualSshKeyFile->setText(ftp.sshKeyFile);

        QValidator *previousAddressValidator =
            const_cast<QValidator *>(ui->leGeneralManualImposedUrl->validator());
        if (preset) {
            const QString pattern = provider.urlRootInternetAdress();
            // The marker's position splits the pattern: for "pre/($custom_path)/post" it is 4, the
            // prefix is "pre/" and the suffix "/post". A position of -1 means that the provider
            // leaves nothing to type.
            const int marker = pattern.indexOf(CustomPathMarker);
            if (marker >= 0) {
                ui->leGeneralManualImposedUrl->setValidator(new QRegExpValidator(
                    QRegExp(provider.customPathValidation(), Qt::CaseSensitive, QRegExp::RegExp),
                    this));
                // The typed part goes between what stands around the marker,
                // wherever the marker stands.
                urlPrefix = pattern.left(marker);
                urlSuffix = pattern.mid(marker + CustomPathMarker.size());
            } else {
                ui->leGeneralManualImposedUrl->setValidator(nullptr);
            }
            // The field is filled even when its row is hidden below, because validateSettings
            // reads the address back from it.
            ui->leGeneralManualImposedUrl->setText(settings->internetAdress());
            ui->lGeneralManualImposedUrl->setVisible(marker >= 0);
            ui->leGeneralManualImposedUrl->setVisible(marker >= 0);
        } else if (settings->usesCustomHost()) {
            // A whole address is typed here: no provider's rule applies.
            ui->leGeneralManualImposedUrl->setValidator(nullptr);
            const QString address = settings->internetAdress();
            ui->leGeneralManualImposedUrl->setText(address.isEmpty() ? QStringLiteral("http://")
                                                                     : address);
            ui->lGeneralManualImposedUrl->setVisible(true);
            ui->leGeneralManualImposedUrl->setVisible(true);
        }
        // The old validator is deleted only if a branch above replaced it; otherwise the field
        // still uses it.
        if (previousAddressValidator != ui->leGeneralManualImposedUrl->validator())
            delete previousAddressValidator;
    }

    // A custom host always shows the password row; a preset one shows it only if its provider lets
    // a password be entered.
    const bool passwordShown = !preset || provider.isEnterPasswordEnabled();
    ui->lGeneralManualPassword->setVisible(passwordShown);
    ui->leGeneralManualPassword->setVisible(passwordShown);

    const bool custom = settings->usesCustomHost();
    // These rows matter only for a host the user describes; with a preset provider they are
    // hidden.
    const QList<QWidget *> customHostRows{ui->lGeneralManualHost,
                                          ui->leGeneralManualHost,
                                          ui->label_ftp_port,
                                          ui->leGeneralManualHostPort,
                                          ui->cbGeneralManualHostPassive,
                                          ui->lGeneralManualImposedUrlInformations,
                                          ui->lGeneralManualRemoteFolder,
                                          ui->leGeneralManualRemoteFolder,
                                          ui->lGeneralManualRemoteFolderMeaning,
                                          ui->pbGeneralManualSearchRemoteFolder};
    for (QWidget *widget : customHostRows)
        widget->setVisible(custom);
    customHost = custom;
    // Has to follow the loop above, which shows the passive mode box for every custom host; SFTP
    // hides it again here.
    showProtocolRows();
    return true;
}

// Shows the key file rows for SFTP only. The passive mode box depends on the kind of host as well,
// which is why loadSettings remembers it in customHost.
void PublicationSettingsGeneral::showProtocolRows()
{
    const bool sftp = protocolCode() == TransferProtocol::Sftp;
    for (QWidget *widget : {static_cast<QWidget *>(ui->lGeneralManualSshKeyFile),
                            static_cast<QWidget *>(ui->leGeneralManualSshKeyFile),
                            static_cast<QWidget *>(ui->pbGeneralManualSshKeyFileBrowse)})
        widget->setVisible(sftp);
    // SFTP has no data connection to open either way.
    ui->cbGeneralManualHostPassive->setVisible(customHost && !sftp);
}

void PublicationSettingsGeneral::browseSshKeyFile()
{
    const QString typed = ui->leGeneralManualSshKeyFile->text().trimmed();
    // The dialog opens in the folder of the key already entered, or in the home folder's ".ssh"
    // when the field is empty.
    const QString folder =
        typed.isEmpty() ? QDir::homePath() + QStringLiteral("/.ssh") : QFileInfo(typed).path();
    const QString file = QFileDialog::getOpenFileName(this, tr("SSH private key file"), folder);
    // A cancelled dialog returns an empty name, and the field then keeps its text.
    if (!file.isEmpty())
        ui->leGeneralManualSshKeyFile->setText(QDir::toNativeSeparators(file));
}

// Writes the fields into settings as it goes and stops at the first refusal, so a false result
// leaves settings partly updated. Callers that must not change the dialog's settings pass a copy,
// as pageValues does.
bool PublicationSettingsGeneral::validateSettings(CustomConnexionSettings *settings, bool silent)
{
    if (isManualPage()) {
        FtpSettings &ftp = settings->ftpSettings;
        ftp.port = portNumber();
        ftp.vfsProtocol = protocolCode();
        ftp.passiveMode = ui->cbGeneralManualHostPassive->isChecked();
        ftp.login = validatedLogin(silent);
        // Blanks can belong to a password: it is kept exactly as typed.
        ftp.password.setText(ui->leGeneralManualPassword->text());
        ftp.path = remoteFolder();
        // Only SFTP logs in with a key.
        ftp.sshKeyFile = protocolCode() == TransferProtocol::Sftp
                             ? ui->leGeneralManualSshKeyFile->text().trimmed()
                             : QString();
        // An empty login stands for a missing or refused one, and also for settings without a host
        // code. None of these matters for a local publication.
        if (!isLocalPublication() && ftp.login.isEmpty())
            return false;
        if (settings->usesCustomHost()) {
            ftp.host = hostName(silent);
            if (!isLocalPublication() && ftp.host.isEmpty())
                return false;
        }
    }

    // For a local publication the address field is neither checked nor stored, so settings keeps
    // the address it had.
    if (typePublication == 0) {
        QLineEdit *addressEdit = ui->leGeneralManualImposedUrl;
        QString text = addressEdit->text().trimmed();
        const CustomConnexionSettings *working = dialogSettings();
        const HostProviderDefinition provider = hostProvider();
        if (working->usesHostPreset() && provider.usesCustomPath()) {
            if (!checkNotEmpty(addressEdit, silent))
                return false;
            const QString forbidden = provider.forbiddenAddressTextFound(text);
            // The provider names the forbidden text it found, and an empty answer means there is
            // none. The text found is quoted to the user.
            if (!forbidden.isEmpty()) {
                if (!silent) {
                    warn(tr("adress is not valid, can't contains %1").arg(forbidden));
                    addressEdit->setFocus(Qt::OtherFocusReason);
                }
                return false;
            }
        } else if (working->usesCustomHost()) {
            if (!checkNotEmpty(addressEdit, silent))
                return false;
            if (text.size() > 7 && text.endsWith(QLatin1Char('/')))
                text.chop(1);
        }
        // With a custom path this is only the typed part; pageValues hands out the prefix and
        // suffix that belong around it.
        settings->setInternetAdress(text);
    }

    // Written last, so a refusal above leaves the type and the local path in settings untouched.
    settings->setTypePublication(typePublication);
    settings->setLocalPath(localPath);
    return true;
}

// Describes the page as it stands, valid or not, by validating into a scratch copy and ignoring
// the result. After a refused login, for example, "protocol_login" is empty and "url" is still the
// address from the dialog's settings, because validation stopped before the address.
QVariantMap PublicationSettingsGeneral::pageValues(bool silent)
{
    CustomConnexionSettings scratch = *dialogSettings();
    validateSettings(&scratch, silent);
    const FtpSettings &ftp = scratch.ftpSettings;
    QVariantMap values;
    values.insert(QStringLiteral("protocol"), int(ftp.vfsProtocol));
    values.insert(QStringLiteral("protocol_host"), ftp.host);
    values.insert(QStringLiteral("protocol_port"), ftp.port);
    values.insert(QStringLiteral("protocol_passive"), ftp.passiveMode);
    values.insert(QStringLiteral("protocol_login"), ftp.login);
    values.insert(QStringLiteral("protocol_password"), ftp.password.text());
    values.insert(QStringLiteral("protocol_folder"), ftp.path);
    values.insert(QStringLiteral("url"), scratch.internetAdress());
    values.insert(QStringLiteral("url_prefix"), urlPrefix);
    values.insert(QStringLiteral("url_suffix"), urlSuffix);
    // The local path and the type come from the members, since a refused validation returns before
    // it copies them into scratch.
    values.insert(QStringLiteral("local_path"), localPath);
    values.insert(QStringLiteral("type_publication"), typePublication);
    return values;
}

// Runs when the selected protocol changes, except during loading. Going to SFTP turns an unchosen
// port into "22" and leaves a chosen "2222" alone; setText emits no textEdited, so the new default
// remains unchosen.
void PublicationSettingsGeneral::protocolChanged(int index)
{
    const auto code = TransferProtocol(ui->cbGeneralManualProtocol->itemData(index).toInt());
    QLineEdit *port = ui->leGeneralManualHostPort;
    const QString defaultPort = QString::number(VFSConnectionInfo::defaultPort(code));
    // Seen when the user empties the field, this is the port that portNumber then returns.
    port->setPlaceholderText(defaultPort);
    // The port the owner chose stays, whatever its number; else the new
    // transport's default is shown as a value.
    if (!portChosen)
        port->setText(defaultPort);
    showProtocolRows();
}

// The advanced dialog works on the two values held in members. Accepting it changes only those,
// and settings follows at the next validateSettings; cancelling leaves both as they were.
void PublicationSettingsGeneral::on_pbAdvanced_clicked()
{
    UIWebSiteAdvancedProperties advanced(parentWidget(), typePublication, localPath);
    if (advanced.exec() != QDialog::Accepted)
        return;
    typePublication = advanced.publishLocally() ? 1 : 0;
    localPath = advanced.localPath();
    emit updatePublicUrlRequested();
}

void PublicationSettingsGeneral::searchRemoteFolder()
{
    // The connection is built from the dialog's settings, so the fields have to be taken over
    // first. If a page refuses, there is nothing to connect with and the search ends.
    if (!validateDialog(false))
        return;
    const CustomConnexionSettings &settings = *dialogSettings();
    const VFSConnectionInfo connection =
        WebSpaceConnection::connectionInfoFromSettings(settings, siteName());
    UIChooseVFSFolder chooser(this, settings.vfsProtocol(), connection);
    // A server met for the first time is offered for the web space.
    chooser.setWebSpaceName(siteName());
    chooser.setSpecialFolders(
        QStringLiteral("www,httpdocs,htdocs,public_html,html,public,web").split(QLatin1Char(',')));
    if (chooser.exec() == QDialog::Accepted)
        ui->leGeneralManualRemoteFolder->setText(chooser.selectedFolder());
}

// Serves as start and stop for a button that stays pressed during a test. A click while idle
// arrives with checked true and starts the test; the next click releases the button, arrives with
// false and aborts it.
void PublicationSettingsGeneral::testConnection(bool checked)
{
    // The test runs on what the dialog holds: every page is taken first.
    if (!validateDialog(false)) {
        ui->pbGeneralManualConnectionTest->setChecked(false);
        return;
    }
    ui->lGeneralManualConnectionTest->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    if (connectionTest->isRunning() && !checked) {
        connectionTest->abort();
        return;
    }
    // What remains is a press during a running test or a release without one. Neither may start a
    // test, so the button just goes back to released.
    if (connectionTest->isRunning() || !checked) {
        ui->pbGeneralManualConnectionTest->setChecked(false);
        return;
    }
    connectionTest->start(siteName(), *dialogSettings());
}

// Asks whether to accept a server the test did not trust and, if so, repeats the test. The list of
// accepted keys is refreshed after either answer.
void PublicationSettingsGeneral::offerServerTrust(const UntrustedServer &server)
{
    QString error;
    const bool accepted = ServerTrustQuestion::ask(this, siteName(), server, &error);
    acceptedKeys->refresh();
    if (!accepted) {
        // An empty error means the user simply declined, which needs no message; otherwise
        // accepting failed and the reason is shown.
        if (!error.isEmpty())
            warn(error);
        return;
    }
    // The test that met the certificate is ending; its end reaches the
    // button before the new test starts.
    connectionTest->wait();
    // With this page as context, the queued call is dropped if the page is destroyed before it
    // runs.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // setChecked emits no clicked signal, so the test has to be started by the direct call
            // that follows.
            ui->pbGeneralManualConnectionTest->setChecked(true);
            testConnection(true);
        },
        Qt::QueuedConnection);
}

void PublicationSettingsGeneral::setTextButton(const QString &text)
{
    ui->pbGeneralManualConnectionTest->setText(text);
}

// Turns the outcome into an icon and a message. Full success needs both flags; a connection
// without a written file gets its own text, and anything else counts as a failed connection. The
// details appear only in the last two cases, escaped because the label reads its text as markup.
void PublicationSettingsGeneral::onConnexionTestFinished(bool connected, bool written,
                                                         const QString &details)
{
    // The failure icon is the default, and only a test that both connected and wrote its file
    // replaces it.
    QString icon = QStringLiteral(":/mod_backup/failed.png");
    QString message;
    if (connected && written) {
        icon = QStringLiteral(":/mod_backup/ok.png");
        message = tr("test Connection/publication success");
    } else if (connected) {
        message = tr("The connection to your host works, but the test file could not be written "
                     "into the remote folder:")
                  + QStringLiteral("<br>") + details.toHtmlEscaped();
    } else {
        message = tr("The connection to your host failed:") + QStringLiteral("<br>")
                  + details.toHtmlEscaped();
    }
    ui->lGeneralManualConnectionTest->setText(QStringLiteral("<img src=\"") + icon
                                              + QStringLiteral("\" width=\"16\" height=\"16\">")
                                              + message);
}
