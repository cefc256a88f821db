#pragma once

#include "app/dialogs/websitepropertiesdlgform.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/sitelanguagesettings.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QTreeWidgetItem;

// The site-wide settings of the open site: search-engine texts per
// language, site map, analytics and robots file; the site's languages and
// the language of its generated messages; the access password of protected
// pages; head code, favicon, screenshot and page-file options; the Apache
// access files; a debug switch. Works on copies of the two settings records
// that the opener takes back after OK. The access-file and robots editors
// and the screenshot chooser act on the open site at once.
class WebSitePropertiesDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int language_code_role = Qt::UserRole;

    WebSitePropertiesDlg(QWidget *parent, const QString &tab,
                         const SiteGlobalSettings &generalSettings,
                         const SiteLanguageSettings &languageSettings,
                         const QString &editLanguage);
    ~WebSitePropertiesDlg() override;

    SiteGlobalSettings generalSettings() const;
    SiteLanguageSettings languageSettings() const;
    // Whether one of the site's files was edited while the dialog was open;
    // those edits stay whatever the dialog's result.
    bool siteFilesEdited() const { return mSiteFilesEdited; }

    void storeSiteTexts();
    void showSiteTexts(const QString &language);
    void refreshLanguageCombos();
    QStringList listedLanguageCodes() const;
    // The language list the dialog shows for a site's codes: at least two
    // where the interface has them, English first among the added.
    static QStringList completedLanguages(QStringList codes);

public slots:
    void changePage();
    void onCheckIE7Rendering(bool on);
    void edit_HTACCESS_file();
    void edit_HTPASSWORD_file();
    void edit_ROBOTS_TXT_file();
    void accept() override;
    void screenshotChange();
    void chooseScreenshot();
    void onCurrentLanguageChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void currentIndexMessageLanguageChanged(int row);
    void onAddLang();
    void onRemoveLang();
    void onUpLang();
    void onDownLang();
    void checkboxLanguageChange(bool on);
    void onDefaultGenerationLanguageChange(int row);
    void onLanguageChange(const QString &language);
    void checkboxBlockMouseRightClicChange(bool on);
    void onEditPasswordChange(const QString &password);

private:
    void addLanguageItem(const QString &code);
    void fillTextLanguageCombo();
    void fillMessageLanguageCombo();
    // Tells of the languages chosen for the site that the texts the site
    // writes itself have no translation into.
    void showUntranslatedSiteTexts();
    // A row per code; the empty code's row, when defaultLabel is given,
    // shows that label.
    void fillCombo(QComboBox *combo, const QStringList &codes, const QString &defaultLabel);
    static QString comboCode(const QComboBox *combo, int row);
    void moveCurrentLanguage(int step);
    void editAccessFile(const QString &key, bool passwordFile);
    QString screenshotPath() const;

    Ui_WebSitePropertiesDlgClass ui;
    SiteGlobalSettings mGeneralSettings;
    SiteLanguageSettings mLanguageSettings;
    QString mEditLanguage;
    bool mSiteFilesEdited = false;
};
