#pragma once

#include <QStringListModel>

// A list of codes shown by name: the rows hold codes (languages, countries,
// time zones), the display and edit roles answer the code's name in the
// interface language of the moment, and Qt::UserRole answers the code.
class PrestaShopCodeModel : public QStringListModel
{
    Q_OBJECT

public:
    explicit PrestaShopCodeModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;

    // The code the row holds.
    QString code(const QModelIndex &index) const;
    // The name shown for a code.
    virtual QString name(const QString &code) const = 0;
    // The first row holding code, matched as a whole-row pattern in any
    // letter case; an invalid index when no row does.
    virtual QModelIndex indexOf(const QString &code) const;
    virtual void clear();
};
