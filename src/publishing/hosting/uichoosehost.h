#pragma once

#include <QDialog>
#include <QString>

class QComboBox;

// Asks how a web space is published: by one of the hosting providers of the
// installation's catalogue, or by a host configured by hand ("custom").
class UIChooseHost : public QDialog
{
    Q_OBJECT

public:
    UIChooseHost(QWidget *parent, const QString &currentHostCode);
    ~UIChooseHost() override;

    // The chosen provider's code once accepted; "custom" for a manual
    // configuration; null before.
    QString hostCode() const { return m_hostCode; }

public slots:
    void accept() override;

private:
    QComboBox *m_providers = nullptr;
    QString m_hostCode;
};
