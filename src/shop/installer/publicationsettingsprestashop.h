#pragma once

#include "model/publication/customconnexionsettings.h"
#include "publishing/hosting/uiwebsiteproperties.h"
#include "publishing/settings/publicationsettingspage.h"
#include "shop/installer/installerrunsecret.h"
#include "shop/installer/installerscriptcopies.h"
#include "shop/installer/prestashopsteppage.h"
#include "shop/installer/remotefilestate.h"

#include <QFileInfo>
#include <QString>
#include <QVariantMap>

#include <memory>

class PrestaShopNetworkManager;
class PrestaShopSynchronizer;
class QNetworkReply;
class QUrl;
class VFSConnectionInfo;
namespace Ui {
class PublicationSettingsPrestaShop;
}

// The PrestaShop page of the publication information dialog: checks whether
// the web space can carry a shop, drives the installation of PrestaShop and
// of the shop-side module step by step, records the installed shop in the
// site, and offers updates, repair and the adoption of a shop found there.
//
// Every installer request goes through the page's own synchronizer and
// carries the run's secret, which the run's upload leaves beside the
// installer scripts; without it the scripts answer nothing.
class PublicationSettingsPrestaShop : public PublicationSettingsPage
{
    Q_OBJECT

public:
    explicit PublicationSettingsPrestaShop(QWidget *parent = nullptr);
    ~PublicationSettingsPrestaShop() override;

    // The shop's page of every publication information dialog, shown in the
    // development layout, where the shop exists; the program registers it
    // with the dialog.
    static UIWebSiteProperties::ExtraPage extraPage();

    bool loadSettings(CustomConnexionSettings *settings) override;
    bool validateSettings(CustomConnexionSettings *settings, bool silent) override;
    // Outside the development layout always; otherwise only once every step
    // page agrees, after the installer's folders were removed.
    bool canClose() override;
    // Only a web space configured by hand can receive the shop.
    bool isAvailable() override;
    // Checks the installation on the web space.
    void pageShown() override;
    // In the development layout, the open site's shop connection follows
    // the shop's address.
    void settingsValidated() override;

    int currentPage() const;
    PrestaShopStepPage::Step currentStep() const { return mStep; }
    PrestaShopSynchronizer *synchronizer() const { return mSynchronizer; }
    // The network manager of the page's own synchronizer.
    PrestaShopNetworkManager *networkManager() const;
    CustomConnexionSettings *publicationSettings() { return &mSettings; }
    bool isUpdatingApi() const { return mUpdatingApi; }
    bool isClearingDatabase() const { return mClearDatabase; }

    // Shows page, makes step the current one and, unless message is null,
    // puts message on the message page, as plain text.
    void setStep(PrestaShopStepPage::Page page, PrestaShopStepPage::Step step,
                 const QString &message = QString());
    static QString stepName(PrestaShopStepPage::Step step);
    QString progressText() const;
    // The address of the request of step; empty for a step that sends none.
    QString buildServiceRequest(PrestaShopStepPage::Step step) const;
    // "zu_ps_" and the target version with "." as "_", then "_".
    static QString defaultTablePrefix();
    QString defaultInstallLanguage() const;
    QString autotestsRemoteFolder() const;
    VFSConnectionInfo autotestsConnectionInfo() const;
    // The address of the open site's shop on the web space: the public
    // address without the multisite folder, followed by the shop's install
    // name; empty without an open site or an address.
    QString shopUrl() const;
    QString configurationSummary() const;
    // The installer's files for the auto-tests folder, the run's secret
    // included; archives, lists and shell scripts stay home.
    RemoteFileState autotestsUploadState() const;
    // Every installer script, each sent and overwritten: the payload but
    // its archives, lists and shell scripts; the PHP ones from copies.
    static QList<RemoteFileEntry> scriptEntries(InstallerScriptCopies &copies);
    // The installer's files for an installation or an update of the module:
    // the scripts (overwritten only by an update), the module package of
    // the target version and, when the web space can't fetch it itself,
    // the local PrestaShop archive.
    RemoteFileState installerUploadState() const;
    // The secret of the current run, as sent in "zuSecret"; empty before
    // the first upload.
    QString runSecret() const { return mSecret.value(); }

    // Checks the page's working record before an installation; false, and
    // unless silent the user is told why, when it can't be used.
    bool validateInstallSettings(bool silent);

public slots:
    void checkInstallation();
    void handleCheckInstallation(const QVariantMap &map);
    void uploadAutotests();
    void executeAutotests();
    void downloadPrestaShop();
    void uploadInstaller();
    void uncompressPrestaShop();
    void executeInstaller();
    void installExtensions();
    void executeClean();
    void updateVersions(const QString &link);
    // Has the installer remove its folder; waits for the answer at most the
    // network manager's installer time-out.
    void deleteAutotests();
    // Posts the address's query to the installer and waits for the answer,
    // at most the network manager's installer time-out; the answer is not
    // looked at.
    void postAndWait(const QUrl &address);
    void on_actionRepairAPI_triggered();
    void on_actionRepairPrestaShop_triggered();
    void page_showRequested(PrestaShopStepPage::Page fromPage, PrestaShopStepPage::Page toPage,
                            PrestaShopStepPage::Step step);
    void page_cancelRequested(PrestaShopStepPage::Page fromPage, PrestaShopStepPage::Step step);
    void page_error(PrestaShopStepPage::Page page, const QString &error,
                    PrestaShopStepPage::Step step);
    void page_message(PrestaShopStepPage::Page page, const QString &message,
                      PrestaShopStepPage::Step step);
    void page_currentInstallationChanged(PrestaShopStepPage::Page page,
                                         const QString &installName);
    void networkManager_jsonFinished(QNetworkReply *reply, const QVariantMap &map);
    void importPrestaShopInstallationAction_triggered();
    void importer_importableShopsReceived(const QVariantMap &shops);
    void importer_importedShop(const QVariantMap &shop);

private:
    // Sends the request of step through the page's network manager.
    void sendServiceRequest(PrestaShopStepPage::Step step, const QString &message);
    void decideAfterAutotests(const QVariantMap &map);
    void recordInstallation(const QVariantMap &map);
    // The local PrestaShop archive the installer upload needs; a default
    // file information when the web space fetches the archive itself.
    QFileInfo neededLocalArchive() const;
    void warn(const QString &text);

    std::unique_ptr<Ui::PublicationSettingsPrestaShop> ui;
    PrestaShopStepPage::Step mStep = PrestaShopStepPage::StepIdle;
    PrestaShopSynchronizer *mSynchronizer = nullptr;
    bool mCurlAvailable = false;
    bool mUpdatingApi = false;
    bool mClearDatabase = false;
    CustomConnexionSettings mSettings;
    InstallerRunSecret mSecret;
    // Written while an upload's files are listed.
    mutable InstallerScriptCopies mScripts;
};
