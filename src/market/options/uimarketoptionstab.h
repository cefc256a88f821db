#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class MarketOptions;
class UIMarketOptions;

// A page of the shop settings dialog that shows and writes a part of the
// dialog's working copy of the settings by itself. The dialog runs init()
// once per load, refresh() after each load and whenever the countries
// change, and apply() on acceptance.
class UIMarketOptionsTab : public QWidget
{
    Q_OBJECT

public:
    // Both outlive the page.
    UIMarketOptionsTab(MarketOptions *options, UIMarketOptions *dialog);
    ~UIMarketOptionsTab() override;

    virtual bool isValid() = 0;
    // Writes the page into the working copy; false keeps the dialog open
    // (the page has told the user why).
    virtual bool apply() = 0;
    // Reads the working copy into the page.
    virtual void init() = 0;
    // Rebuilds what depends on other pages' values.
    virtual void refresh() = 0;

    // The interface language the dialog was opened in.
    QString language() const;
    // The countries the shop serves, as the Countries page holds them.
    QStringList shopCountryCodes() const;

public slots:
    virtual void retranslateUi();

protected:
    void changeEvent(QEvent *event) override;

    MarketOptions *mOptions;
    UIMarketOptions *mDialog;
};
