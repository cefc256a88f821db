#pragma once

#include "model/site/siteglobalsettings.h"
#include "model/site/sitelanguagesettings.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;

// The site's general settings and languages: access password of protected
// pages, language of the generated messages, favicon, and the site's
// languages. Works on copies of the two records; the caller takes the
// edited ones once the dialog is accepted.
//
// The other general settings keep their values; their pages come with the
// site properties themselves.
class WebSitePropertiesDlg : public QDialog
{
    Q_OBJECT

public:
    WebSitePropertiesDlg(QWidget *parent, const QString &page,
                         const SiteGlobalSettings *generalSettings,
                         const SiteLanguageSettings *languageSettings,
                         const QString &editedLanguage);
    ~WebSitePropertiesDlg() override;

    SiteGlobalSettings generalSettings() const;
    SiteLanguageSettings languageSettings() const;

public slots:
    // Refuses a password that storing would change.
    void accept() override;

private:
    SiteGlobalSettings m_generalSettings;
    SiteLanguageSettings m_languageSettings;
    QLineEdit *m_accessPassword = nullptr;
    QLineEdit *m_messageLanguage = nullptr;
    QLineEdit *m_favicon = nullptr;
    QCheckBox *m_multilanguage = nullptr;
    QLineEdit *m_languages = nullptr;
};
