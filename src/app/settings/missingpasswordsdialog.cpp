#include "app/settings/missingpasswordsdialog.h"

#include "model/market/marketoptions.h"
#include "model/resources/currentwebspace.h"
#include "model/resources/webspacesession.h"
#include "model/settings/applicationsettings.h"
#include "model/settings/usersettings.h"
#include "model/site/siteglobalsettings.h"
#include "model/site/webproject.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

MissingPasswordsDialog::MissingPasswordsDialog(const QList<Entry> &entries, QWidget *parent)
    : QDialog(parent)
    , m_entries(entries)
{
    setObjectName(QStringLiteral("MissingPasswordsDialog"));
    setWindowTitle(tr("Passwords to enter again"));
    auto *layout = new QVBoxLayout(this);
    auto *explanation = new QLabel(
        tr("The desktop's secret store did not give these passwords: it is locked, it refused "
           "them, or this computer has none (the site may come from another computer). Enter "
           "them again to publish."),
        this);
    explanation->setObjectName(QStringLiteral("explanation"));
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    auto *form = new QFormLayout;
    for (int index = 0; index < m_entries.size(); ++index) {
        auto *field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("password%1").arg(index));
        field->setEchoMode(QLineEdit::Password);
        connect(field, &QLineEdit::textChanged, this, &MissingPasswordsDialog::updateAcceptButton);
        form->addRow(m_entries.at(index).label, field);
        m_fields.append(field);
    }
    layout->addLayout(form);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &MissingPasswordsDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &MissingPasswordsDialog::reject);
    layout->addWidget(m_buttons);
    updateAcceptButton();
}

MissingPasswordsDialog::~MissingPasswordsDialog() = default;

void MissingPasswordsDialog::updateAcceptButton()
{
    bool complete = true;
    for (const QLineEdit *field : qAsConst(m_fields))
        complete = complete && !field->text().isEmpty();
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(complete);
}

void MissingPasswordsDialog::accept()
{
    for (const QLineEdit *field : qAsConst(m_fields)) {
        if (field->text().isEmpty())
            return;
    }
    for (int index = 0; index < m_entries.size(); ++index)
        m_entries.at(index).enter(m_fields.at(index)->text());
    QDialog::accept();
}

QList<MissingPasswordsDialog::Entry>
MissingPasswordsDialog::missingForPublication(const QString &webSpaceName, WebProject *site)
{
    QList<Entry> entries;
    UserSettings *webSpace = ApplicationSettings::instance().userSettings(webSpaceName, false);
    if (webSpace) {
        CustomConnexionSettings &publication = webSpace->publicationSettings();
        if (publication.ftpSettings.password.isMissing()
            && publication.typePublication() != 1) {
            entries.append({tr("Password of the connection to the server"),
                            [webSpace](const QString &password) {
                                webSpace->publicationSettings().ftpSettings.password.setText(password);
                            }});
        }
        if (publication.sqlSettings.sqlPassword.isMissing() && publication.sqlSettings.enabled) {
            entries.append({tr("Password of the database"), [webSpace](const QString &password) {
                                webSpace->publicationSettings().sqlSettings.sqlPassword.setText(
                                    password);
                            }});
        }
    }
    if (site && site->generalSettings()->isAccessPasswordMissing()) {
        entries.append({tr("Password of the protected pages"), [site](const QString &password) {
                            SiteGlobalSettings settings = *site->generalSettings();
                            settings.setAccessPassword(password);
                            site->setGeneralSettings(settings);
                        }});
    }
    if (site) {
        MarketOptions *shop = MarketOptions::options(site);
        if (shop->pagseguro_security_token.isMissing()) {
            entries.append({tr("PagSeguro security token"), [shop](const QString &token) {
                                shop->pagseguro_security_token.setText(token);
                            }});
        }
    }
    return entries;
}

bool MissingPasswordsDialog::askBeforePublishing(QWidget *parent, const QString &webSpaceName,
                                                 WebProject *site)
{
    const QList<Entry> entries = missingForPublication(webSpaceName, site);
    if (entries.isEmpty())
        return true;
    MissingPasswordsDialog dialog(entries, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;

    // Saved as every password is: into the store, or the owner's file.
    if (UserSettings *webSpace = ApplicationSettings::instance().userSettings(webSpaceName, false)) {
        webSpace->save();
        CurrentWebSpace &current = CurrentWebSpace::instance();
        WebSpaceSession &session = WebSpaceSession::instance();
        if (current.name() == webSpaceName && session.loadWebSpaceIntoSession(webSpaceName)) {
            const int siteNumber = current.siteNumber();
            current.assign(webSpaceName, session.descriptor());
            current.selectSite(siteNumber);
        }
    }
    if (site) {
        site->save();
        MarketOptions::save();
    }
    return true;
}
