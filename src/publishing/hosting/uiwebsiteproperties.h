#pragma once

#include "model/publication/customconnexionsettings.h"

#include <QDialog>
#include <QString>
#include <QVariantMap>

#include <memory>

class PublicationSettingsPage;
class QAbstractButton;
class QTabWidget;

namespace Ui {
class UIWebSiteProperties;
}

// The publication information of a web space, one page per subject
// (General, Multisite Management, Database, Mail, then the pages the floors
// above register, such as the shop's), edited on a working copy of its
// record that the caller reads back once accepted. OK takes the record only
// when every page accepts its fields.
class UIWebSiteProperties : public QDialog
{
    Q_OBJECT

public:
    // A page every dialog shows after its own, in the order they
    // registered; its tab is named by the page's window title.
    struct ExtraPage
    {
        // The page's object name, by which callers ask for it.
        QString name;
        PublicationSettingsPage *(*create)(QWidget *parent) = nullptr;
        // Shown in the development layout only.
        bool developmentOnly = false;
    };
    // Registers a page for every dialog made afterwards. Refuses (false,
    // error set) a page without a name or a factory and a name registered
    // before.
    static bool registerExtraPage(const ExtraPage &page, QString *error = nullptr);

    UIWebSiteProperties(QWidget *parent, const QString &webSpaceName,
                        const CustomConnexionSettings &settings, int siteNumber);
    ~UIWebSiteProperties() override;

    // Records, in the dynamic property "tabIndex", the tab of the page named
    // pageName (-1 when there is none), which the dialog shows first.
    void setInitialPage(const QString &pageName);

    // The page of that object name, shown or not; null when there is none.
    PublicationSettingsPage *page(const QString &name) const;
    // The entries of the page of that name; empty when there is none.
    QVariantMap pageProperties(const QString &name, bool silent) const;
    // The page of a tab shown now; null out of range.
    PublicationSettingsPage *pageAt(int index) const;

    // The working copy; the pages write into it.
    CustomConnexionSettings &publicationSettings() { return mPublicationSettings; }
    const CustomConnexionSettings &publicationSettings() const { return mPublicationSettings; }
    QString webSpaceName() const { return mWebSpaceName; }
    int siteNumber() const { return mSiteNumber; }
    QTabWidget *tabWidget() const;

    // The public address of the site as the pages' entries make it, ending
    // with "/"; withSitePath adds the multisite folder. Empty when there is
    // none.
    QString publicUrl(bool silent, bool withSitePath) const;

public slots:
    // Closes only when every page agrees, and never while the pages have
    // switched the buttons off.
    void done(int result) override;
    void initializeProperties();
    // Every page checks its fields and writes them into settings; false at
    // the first that refuses, whose tab is shown unless silent.
    bool validateProperties(bool silent, CustomConnexionSettings *settings);
    void updatePublicUrl();

private slots:
    void on_pbChooseHost_clicked();
    void on_lHostName_linkActivated(const QString &link);
    void on_twProperties_currentChanged(int index);
    void on_dbbButtons_clicked(QAbstractButton *button);

private:
    // Every page, in the order they are validated.
    QList<PublicationSettingsPage *> pages() const;
    void showHelp();

    std::unique_ptr<Ui::UIWebSiteProperties> ui;
    QString mWebSpaceName;
    CustomConnexionSettings mPublicationSettings;
    int mSiteNumber = -1;
    // A page whose tab shows only when it is available.
    struct OptionalTab
    {
        PublicationSettingsPage *page = nullptr;
        int index = -1;
        QString text;
        bool developmentOnly = false;
    };
    static QList<ExtraPage> &extraPages();

    QList<PublicationSettingsPage *> mExtraPages;
    QList<OptionalTab> mOptionalTabs;
};
