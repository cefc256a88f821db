#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class WebProject;

// What the end of a publication tells the owner of a shop that takes
// PayPal, in a currency PayPal takes, while its settings give no PayPal
// account: the printed order would show a buyer who chose it no button to
// pay with, and his mail no address to pay at, which nothing else would
// tell the owner.
class PayPalAccountNotice
{
    Q_DECLARE_TR_FUNCTIONS(PayPalAccountNotice)

public:
    PayPalAccountNotice() = default;
    // Reads, before the run, the ways to pay the shop of project takes, its
    // currency and its PayPal account, in the shop settings the run
    // publishes.
    explicit PayPalAccountNotice(WebProject *project);

    // What the end of a run that generated generatedFiles tells; empty
    // unless the site publishes a shop (its printed order) that takes PayPal
    // without an account.
    QString notice(const QStringList &generatedFiles) const;

private:
    bool m_accountMissing = false;
};
