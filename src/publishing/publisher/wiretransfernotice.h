#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class WebProject;

// What the end of a publication tells the owner of a shop that takes
// payment by wire transfer while its settings give no bank account: the
// printed order and the buyer's mail would tell a buyer who chose it
// nothing he can pay with, which nothing else would tell the owner.
class WireTransferNotice
{
    Q_DECLARE_TR_FUNCTIONS(WireTransferNotice)

public:
    WireTransferNotice() = default;
    // Reads, before the run, the ways to pay the shop of project takes and
    // its bank account, in the shop settings the run publishes.
    explicit WireTransferNotice(WebProject *project);

    // What the end of a run that generated generatedFiles tells; empty
    // unless the site publishes a shop (its printed order) that takes wire
    // transfers without a bank account.
    QString notice(const QStringList &generatedFiles) const;

private:
    bool m_wireWithoutAccount = false;
};
