#pragma once

#include "core/values/languagedependantdatalist.h"
#include "core/values/pageproperties.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class QAction;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class QToolBar;
class WebPageData;
class WebProject;

// The modal dialog in which the user sets the properties of one page or
// template: the name of its published file, its password protection,
// whether it takes part in the site's languages, code added to its head,
// and its site-map and under-construction marks. It edits copies of the
// page's settings and per-language list, which the opener reads back and
// applies after an accepted run; only the two marks are written into the
// page itself, and only by an OK that passed every check.
class WebPagePropertiesDlg : public QDialog
{
    Q_OBJECT

public:
    // tabName "tab_multilangage" opens the language page; empty opens the
    // dialog's first page.
    WebPagePropertiesDlg(QWidget *parent, const QString &tabName, WebPageData *page,
                         const PageProperties &properties, bool multilanguage,
                         const QString &language, const LanguageDependantDataList &languageData);
    ~WebPagePropertiesDlg() override;

    PageProperties &pageProperties() { return mPageProperties; }
    bool isProtectedPage() const { return mProtectedPage; }
    bool isMultilanguage() const { return mMultilanguage; }
    LanguageDependantDataList &languageDataList() { return mLanguageDataList; }

    // The page shown in the stack.
    QWidget *currentPage() const;

public slots:
    void changePage();
    void checkboxEnabledMultilangage(bool on);
    void accept() override;

private:
    QAction *addPage(const QString &objectName, const QString &text, QWidget *page);
    // Whether another page (not template) already carries name, letter case
    // aside.
    bool isPageNameTaken(const QString &name) const;

    QToolBar *toolBar;
    QStackedWidget *stackedWidget;
    QAction *aReferencement = nullptr;
    QAction *aProtection = nullptr;
    QAction *aMultilanguage = nullptr;
    QAction *aAdvanced = nullptr;
    QLineEdit *edit_page_name_0;
    QCheckBox *checkbox_page_is_protected;
    QCheckBox *checkBox_multilangage;
    QPlainTextEdit *edit_head_code;
    QCheckBox *cb_ignore_page_by_sitemap;
    QCheckBox *cbUnderConstruction;

    QPointer<WebProject> mProject;
    PageProperties mPageProperties;
    PageProperties mInitialPageProperties;
    bool mProtectedPage = false;
    bool mMultilanguage = false;
    WebPageData *mPage;
    QString mLanguage;
    LanguageDependantDataList mLanguageDataList;
    bool mPageNameEditable = true;
};
