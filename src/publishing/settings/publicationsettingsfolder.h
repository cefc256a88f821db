#pragma once

#include "publishing/settings/publicationsettingspage.h"

namespace Ui {
class PublicationSettingsFolder;
}

// The Multisite Management page: whether the web space holds several sites,
// how many (1 to 10), and the sub-folder each is published into, in which
// "(x)" stands for the site's number.
class PublicationSettingsFolder : public PublicationSettingsPage
{
    Q_OBJECT

public:
    explicit PublicationSettingsFolder(QWidget *parent = nullptr);
    ~PublicationSettingsFolder() override;

    bool loadSettings(CustomConnexionSettings *settings) override;
    bool validateSettings(CustomConnexionSettings *settings, bool silent) override;
    // "enabled", "count" and "path", as validation would store them.
    QVariantMap pageValues(bool silent) override;

    // Whether name is a sub-folder the sites may be published into: folder
    // names joined by "/", none of them "." or "..", not starting with "/".
    static bool isValidSubFolder(const QString &name);

public slots:
    virtual void retranslateUi();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_cbMultisiteCount_activated(int index);

private:
    Ui::PublicationSettingsFolder *ui = nullptr;
};
