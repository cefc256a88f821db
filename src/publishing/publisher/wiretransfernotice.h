#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class WebProject;

// What the end of a publication tells the owner of a shop that takes
// payment by wire transfer while its settings give no bank account, or one
// without its IBAN or its BIC: the printed order and the buyer's mail
// would tell a buyer who chose it nothing (or not all) he needs to pay,
// which nothing else would tell the owner.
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
    // transfers without a whole bank account.
    QString notice(const QStringList &generatedFiles) const;

private:
    // What the account a shop that takes wire transfers gives lacks.
    enum class Account { NothingToTell, Missing, Incomplete };
    Account m_account = Account::NothingToTell;
};
