#pragma once

#include "model/publication/hostproviderdefinition.h"

#include <QString>
#include <QVariantMap>
#include <QWidget>

class CustomConnexionSettings;
class QLineEdit;
class QTabWidget;
class UIWebSiteProperties;

// One tab page of the publication information dialog. The dialog drives its
// pages without knowing their classes: it loads them from its working
// record, asks them to check and write their fields, reads their current
// entries, and asks whether it may close and whether a page's tab is shown.
class PublicationSettingsPage : public QWidget
{
    Q_OBJECT

public:
    explicit PublicationSettingsPage(QWidget *parent = nullptr);
    ~PublicationSettingsPage() override;

    // Called by the dialog once, when it binds its pages.
    void setProperties(UIWebSiteProperties *dialog);
    UIWebSiteProperties *properties() const { return owner; }

    // Fills the page's widgets from settings.
    virtual bool loadSettings(CustomConnexionSettings *settings) = 0;
    // Checks the page's widgets and writes their values into settings;
    // false, and unless silent the user is told why, when they can't be
    // taken.
    virtual bool validateSettings(CustomConnexionSettings *settings, bool silent) = 0;
    // The page's current entries under string keys; empty here.
    virtual QVariantMap pageValues(bool silent);
    // Whether the dialog may close now.
    virtual bool canClose();
    // Whether the page's tab is shown.
    virtual bool isAvailable();
    // The page's tab became the current one; nothing here.
    virtual void pageShown();
    // Every page of the dialog took its fields; nothing here.
    virtual void settingsValidated();

    // The provider preset the working record names; an empty definition for
    // a custom host, no host or a code the catalogue doesn't know.
    HostProviderDefinition hostProvider() const;

signals:
    void updatePublicUrlRequested();
    void setDialogButtonBoxEnabledRequested(bool enabled);

protected:
    QTabWidget *dialogTabWidget() const;
    // The dialog's working record, which the pages were loaded from.
    CustomConnexionSettings *dialogSettings() const;
    QString siteName() const;
    int siteNumber() const;
    // Validates every page of the dialog into settings, or into the working
    // record when settings is null.
    bool validateDialog(bool silent, CustomConnexionSettings *settings = nullptr);
    // Whether edit holds more than blanks; when not, and unless silent, the
    // page's tab is shown, the user is warned and edit gets the focus.
    bool checkNotEmpty(QLineEdit *edit, bool silent);

private:
    UIWebSiteProperties *owner = nullptr;
};
