#pragma once

#include "publishing/publisher/customconnexionsettings.h"

#include <QDialog>
#include <QString>

class QTabWidget;

// The publication information of a web space, one page per subject
// (General, Multisite Management, Database, Mail, PrestaShop), edited on a
// working copy of its record that the caller reads back once accepted.
class UIWebSiteProperties : public QDialog
{
    Q_OBJECT

public:
    UIWebSiteProperties(QWidget *parent, const QString &webSpaceName,
                        const CustomConnexionSettings &settings, int siteNumber);
    ~UIWebSiteProperties() override;

    // Records, in the dynamic property "tabIndex", the tab of the page named
    // pageName (-1 when there is none), which the dialog shows first.
    void setInitialPage(const QString &pageName);

    // The working copy; the pages write into it.
    CustomConnexionSettings &publicationSettings() { return mPublicationSettings; }
    const CustomConnexionSettings &publicationSettings() const { return mPublicationSettings; }
    QString webSpaceName() const { return mWebSpaceName; }
    int siteNumber() const { return mSiteNumber; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString mWebSpaceName;
    CustomConnexionSettings mPublicationSettings;
    int mSiteNumber = -1;
    QTabWidget *m_tabs = nullptr;
};
