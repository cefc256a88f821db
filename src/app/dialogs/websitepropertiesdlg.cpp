#include "app/dialogs/websitepropertiesdlg.h"

#include "core/foundation/gui_validationutils.h"

#include <QCheckBox>
#include <QDebug>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

WebSitePropertiesDlg::WebSitePropertiesDlg(QWidget *parent, const QString &page,
                                           const SiteGlobalSettings *generalSettings,
                                           const SiteLanguageSettings *languageSettings,
                                           const QString &editedLanguage)
    : QDialog(parent)
{
    Q_UNUSED(editedLanguage)
    if (generalSettings)
        m_generalSettings = *generalSettings;
    if (languageSettings)
        m_languageSettings = *languageSettings;
    if (!page.isEmpty())
        qDebug("tab: %s", qPrintable(page));

    setWindowTitle(tr("Web site properties"));
    m_accessPassword = new QLineEdit(m_generalSettings.accessPassword(), this);
    m_accessPassword->setObjectName(QStringLiteral("leAccessPassword"));
    m_accessPassword->setEchoMode(QLineEdit::Password);
    m_messageLanguage = new QLineEdit(m_generalSettings.defaultMessageLanguage(), this);
    m_messageLanguage->setObjectName(QStringLiteral("leMessageLanguage"));
    m_favicon = new QLineEdit(m_generalSettings.img_favicon.imageName(), this);
    m_favicon->setObjectName(QStringLiteral("leFavicon"));
    m_multilanguage = new QCheckBox(tr("Multilingual site"), this);
    m_multilanguage->setObjectName(QStringLiteral("cbMultilanguage"));
    m_multilanguage->setChecked(m_languageSettings.isMultilanguage());
    m_languages = new QLineEdit(m_languageSettings.languageCodes().join(QLatin1Char(',')), this);
    m_languages->setObjectName(QStringLiteral("leLanguages"));

    auto *form = new QFormLayout;
    form->addRow(tr("Access password:"), m_accessPassword);
    form->addRow(tr("Language of the messages:"), m_messageLanguage);
    form->addRow(tr("Favicon:"), m_favicon);
    form->addRow(QString(), m_multilanguage);
    form->addRow(tr("Languages:"), m_languages);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

WebSitePropertiesDlg::~WebSitePropertiesDlg() = default;

void WebSitePropertiesDlg::accept()
{
    if (!GUI_ValidationUtils::validateField(m_accessPassword, GUI_ValidationUtils::Password))
        return;
    QDialog::accept();
}

SiteGlobalSettings WebSitePropertiesDlg::generalSettings() const
{
    SiteGlobalSettings settings = m_generalSettings;
    if (m_accessPassword->text() != settings.accessPassword())
        settings.setAccessPassword(m_accessPassword->text());
    if (m_messageLanguage->text() != settings.defaultMessageLanguage())
        settings.setDefaultMessageLanguage(m_messageLanguage->text());
    if (m_favicon->text() != settings.img_favicon.imageName())
        settings.img_favicon.setImageName(m_favicon->text());
    return settings;
}

SiteLanguageSettings WebSitePropertiesDlg::languageSettings() const
{
    SiteLanguageSettings settings = m_languageSettings;
    QStringList codes;
    const QStringList parts = m_languages->text().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &code : parts)
        codes.append(code.trimmed());
    if (codes != settings.languageCodes())
        settings.setLanguages(codes);
    settings.setMultilanguage(m_multilanguage->isChecked());
    return settings;
}
