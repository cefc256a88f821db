#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QDialogButtonBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QSortFilterProxyModel;
class QVBoxLayout;

// Asks how a web space is published: automatically, by one of the hosting
// providers of the installation's catalogue picked by country, or by a host
// the user configures by hand ("custom").
class UIChooseHost : public QDialog
{
    Q_OBJECT

public:
    UIChooseHost(QWidget *parent, const QString &currentHostCode);
    ~UIChooseHost() override;

    // Once accepted: the chosen provider's code, or "custom" for a manual
    // configuration. Null after a cancel.
    QString hostCode() const { return mHostCode; }

public slots:
    void onGbClicked(bool checked);
    // Rebuilds the provider list for a country code ("all": every country).
    void onChangeCountries(const QString &country);
    void onChangeCountries(int index);
    void onChangeProviders(int index);
    void on_dbbButtons_helpRequested();
    void reject() override;
    void accept() override;

private:
    void setupUi();
    void retranslateUi();
    void setOkEnabled(bool enabled);

    QGridLayout *gridLayout = nullptr;
    QLabel *lLogo = nullptr;
    QVBoxLayout *vboxLayout = nullptr;
    QLabel *lBigInformations = nullptr;
    QLabel *lSmallInformations = nullptr;
    QHBoxLayout *hboxLayout = nullptr;
    QGroupBox *gbAutomatic = nullptr;
    QVBoxLayout *vboxLayout1 = nullptr;
    QComboBox *cbCountries = nullptr;
    QComboBox *cbProviders = nullptr;
    QLabel *lAutomaticInformations = nullptr;
    QGroupBox *gbManual = nullptr;
    QVBoxLayout *vboxLayout2 = nullptr;
    QLabel *lManualInformations = nullptr;
    QDialogButtonBox *dbbButtons = nullptr;

    QString mHostCode;
    QSortFilterProxyModel *providerProxy = nullptr;
    // Kept for the callers' sake; neither the lists nor the result use it.
    QString mCurrentHostCode;
};
