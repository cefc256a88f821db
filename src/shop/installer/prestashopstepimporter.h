#pragma once

#include "shop/installer/prestashopsteppage.h"

#include <QVariantMap>

// The wizard page that looks on the web space for PrestaShop installations
// the site can adopt, and adopts one.
//
// This version asks the web space nothing yet: it reports no installation.
class PrestaShopStepImporter : public PrestaShopStepPage
{
    Q_OBJECT

public:
    explicit PrestaShopStepImporter(QWidget *parent = nullptr);
    ~PrestaShopStepImporter() override;

    // Adopts the installation the web space knows under key.
    void importShop(const QString &key);
    // Has the importer's folder removed from the web space.
    void deleteAutotests();

public slots:
    // Looks for installations; data is not used.
    void start(const QVariant &data = QVariant()) override;

signals:
    void importableShopsReceived(const QVariantMap &shops);
    void importedShop(const QVariantMap &shop);
};
