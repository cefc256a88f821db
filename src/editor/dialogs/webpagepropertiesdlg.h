#pragma once

#include "editor/dialogs/webpagepropertiesdlgform.h"
#include "model/values/languagedependantdatalist.h"
#include "model/values/pageproperties.h"

#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QString>

class TemplatePageBgPropertiesWidget;
class WebPageData;
class WebPageStandardBgPropsWidget;
class WebProject;

// The modal dialog in which the user sets the properties of one page or
// template: its texts for search engines in every site language, the name
// of its published file, its template or its background, its password
// protection, whether it takes part in the site's languages and which
// language stands in for its own, code added to its head, and its site-map
// and under-construction marks. It edits copies of the page's settings and
// per-language list, which the opener reads back and applies after an
// accepted run; only the two marks are written into the page itself, and
// only by an OK that passed every check.
class WebPagePropertiesDlg : public QDialog
{
    Q_OBJECT

public:
    // tabName "tab_multilangage" opens the language page; empty opens the
    // search-engine page of a page, the background page of a template.
    WebPagePropertiesDlg(QWidget *parent, const QString &tabName, WebPageData *page,
                         const PageProperties &properties, bool multilanguage,
                         const QString &language, const LanguageDependantDataList &languageData);
    ~WebPagePropertiesDlg() override;

    // Shows the texts of the language code.
    void loadLanguageTexts(const QString &code);
    // Writes the texts shown into the record of the language they were
    // loaded from: the language selector's current one, unless the dialog
    // opened on a language the site no longer has.
    void storeLanguageTexts();

    PageProperties &pageProperties() { return mPageProperties; }
    bool isProtectedPage() const { return mProtectedPage; }
    bool isMultilanguage() const { return mMultilanguage; }
    LanguageDependantDataList &languageDataList() { return mLanguageDataList; }

public slots:
    void changePage();
    void checkboxTemplateChange(bool on);
    void onLanguageChange(const QString &code);
    void checkboxEnabledMultilangage(bool on);
    void accept() override;

private:
    void fillAlternativeLanguages();
    void showAlternativeLanguage();
    void setupPageName();
    void showFirstPage(const QString &tabName);
    // The language codes whose published file names a page has.
    QStringList publishedLanguageCodes() const;
    // The published file names, lower-cased, of page in every language, in
    // the site and in its preview.
    QSet<QString> publishedFileNames(WebPageData *page) const;
    // Whether the published file of a page named name would be that of
    // another page (not template) or of the home page in some language.
    bool isPageNameTaken(const QString &name) const;

    Ui_WebPagePropertiesDlgClass ui;
    QPointer<WebProject> mProject;
    PageProperties mPageProperties;
    PageProperties mInitialPageProperties;
    bool mProtectedPage = false;
    bool mMultilanguage = false;
    WebPageData *mPage;
    QString mLanguage;
    QPointer<WebPageStandardBgPropsWidget> mStandardBgWidget;
    QPointer<TemplatePageBgPropertiesWidget> mTemplateBgWidget;
    LanguageDependantDataList mLanguageDataList;
    bool mPageNameEditable = true;
    // The language whose texts the edits show.
    QString mShownLanguage;
};
