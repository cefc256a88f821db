#pragma once

#include <QString>
#include <QVariant>
#include <QWidget>

class PrestaShopNetworkManager;
class PublicationSettingsPrestaShop;

// One page of the shop installer's wizard inside the installer settings
// page. A page asks the settings page, by signals, to show another page, to
// give up, or to report an error or a message; the settings page starts a
// page's work, asks whether it may be left and stops it.
class PrestaShopStepPage : public QWidget
{
    Q_OBJECT

public:
    // The value is the page's index among the settings page's step pages.
    enum Page {
        PageNone = -1,
        PageChecker = 0,
        PageInstalled = 1,
        PageConfiguration = 2,
        PageUploader = 3,
        PageDownloader = 4,
        PageInstaller = 5,
        PageMessage = 6,
        PageImporter = 7,
    };
    Q_ENUM(Page)

    // The step of an installation in progress; StepIdle when none runs.
    enum Step {
        StepIdle = 0,
        StepCheckingInstallation = 1,
        StepUploadingAutotests = 2,
        StepExecutingAutotests = 3,
        StepDownloadingPrestaShop = 4,
        StepUploadingInstaller = 5,
        StepUncompressingPrestaShop = 6,
        StepExecutingInstaller = 7,
        StepInstallingExtensions = 8,
        StepCleaningUp = 9,
    };
    Q_ENUM(Step)

    explicit PrestaShopStepPage(QWidget *parent = nullptr);
    ~PrestaShopStepPage() override;

    // The installer settings page this page belongs to; null outside one.
    PublicationSettingsPrestaShop *settingsPage() const;
    // The settings page's current step; StepIdle outside a settings page.
    Step currentStep() const;
    // The network manager of the settings page's own shop client, which
    // carries the installer's requests; null outside a settings page.
    PrestaShopNetworkManager *networkManager() const;
    static QString cancelByUserMessage();

public slots:
    // Begins the page's work; what data holds depends on the page.
    virtual void start(const QVariant &data);
    // Whether the wizard may leave the page now. A page with work in
    // progress cancels it and answers false.
    virtual bool canClose();
    // Stops the page's work in progress.
    virtual void cancel();

signals:
    void showRequested(PrestaShopStepPage::Page fromPage, PrestaShopStepPage::Page toPage,
                       PrestaShopStepPage::Step step);
    void cancelRequested(PrestaShopStepPage::Page fromPage, PrestaShopStepPage::Step step);
    void error(PrestaShopStepPage::Page page, QString error, PrestaShopStepPage::Step step);
    void message(PrestaShopStepPage::Page page, QString message, PrestaShopStepPage::Step step);
    void currentInstallationChanged(PrestaShopStepPage::Page fromPage, QString install);
};
