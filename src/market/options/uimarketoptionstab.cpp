/*
 * Gives settings pages their shared behaviour: questions about language and countries are passed
 * to the dialog, and a language change reaches the page's own retranslateUi().
 */
#include "market/options/uimarketoptionstab.h"

#include "market/options/uimarketoptions.h"

#include <QEvent>

UIMarketOptionsTab::UIMarketOptionsTab(MarketOptions *options, UIMarketOptions *dialog)
    : QWidget(dialog)
    , mOptions(options)
    , mDialog(dialog)
{
}

UIMarketOptionsTab::~UIMarketOptionsTab() = default;

QString UIMarketOptionsTab::language() const
{
    return mDialog->currentLanguage();
}

QStringList UIMarketOptionsTab::shopCountryCodes() const
{
    return mDialog->shopCountryCodes();
}

void UIMarketOptionsTab::retranslateUi() {}

void UIMarketOptionsTab::changeEvent(QEvent *event)
{
    // The base class handles the event first; the virtual call then runs the page's override.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
