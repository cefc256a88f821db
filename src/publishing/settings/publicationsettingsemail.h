#pragma once

#include "publishing/settings/publicationsettingspage.h"

class EmailVariablesModel;

namespace Ui {
class PublicationSettingsEmail;
}

// The Mail page: the settings of the published site's PHP mail code, that
// is the default address or addresses, the header variables, an additional
// mail header and whether the PHP mail warning is shown.
class PublicationSettingsEmail : public PublicationSettingsPage
{
    Q_OBJECT

public:
    explicit PublicationSettingsEmail(QWidget *parent = nullptr);
    ~PublicationSettingsEmail() override;

    bool loadSettings(CustomConnexionSettings *settings) override;
    // Refuses a default address list with an address that is not one, and
    // then writes nothing.
    bool validateSettings(CustomConnexionSettings *settings, bool silent) override;
    // "email", "variables" (name to value), "additionalHeader" and
    // "disableWarning".
    QVariantMap pageValues(bool silent) override;
    // False for a web space published into a local folder.
    bool isAvailable() override;

public slots:
    virtual void retranslateUi();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_bt_default_mail_header_clicked();
    void on_sbAddEmailVariable_clicked();
    void on_sbRemoveEmailVariable_clicked();
    void tvEmailVariables_selectionModel_selectionChanged();

private:
    Ui::PublicationSettingsEmail *ui = nullptr;
    EmailVariablesModel *variablesModel = nullptr;
};
