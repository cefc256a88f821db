#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class WebProject;

// What the end of a publication tells the owner of a shop whose settings
// give no address to mail its orders to (neither the orders' own nor the
// PayPal account's) while the publication settings give no default
// address either: the printed order would mail every order nowhere and
// tell the buyer the shop could not be told, which nothing else would tell
// the owner.
class OrderMailNotice
{
    Q_DECLARE_TR_FUNCTIONS(OrderMailNotice)

public:
    OrderMailNotice() = default;
    // Reads, before the run, the addresses the printed order mails orders
    // to: the shop settings' and the publication settings' default one.
    explicit OrderMailNotice(WebProject *project);

    // What the end of a run that generated generatedFiles tells; empty
    // unless the site publishes a shop (its printed order) whose orders go
    // to no address.
    QString notice(const QStringList &generatedFiles) const;

private:
    bool m_addressMissing = false;
};
