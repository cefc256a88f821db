#pragma once

#include "shop/installer/prestashopcodemodel.h"

#include <QHash>

// The time zones of the installer's "timezone.xml": ids such as
// "Europe_Paris" in file order, shown by zone name ("Europe/Paris").
class PrestaShopTimeZoneModel : public PrestaShopCodeModel
{
    Q_OBJECT

public:
    explicit PrestaShopTimeZoneModel(QObject *parent = nullptr);

    // Replaces the rows and names with the file's; false, keeping both, when
    // the file can't be read or its ids and names don't pair up.
    bool load(const QString &path);
    // The zone name of the id; empty for an unknown id.
    QString name(const QString &code) const override;
    void clear() override;

private:
    QHash<QString, QString> namesById;
};
