#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class WebProject;

// What the end of a publication tells the owner of a shop that takes
// payment by cheque while its settings give no seller's address: the
// printed order and the buyer's mail would tell a buyer who chose it to
// send his cheque, and nowhere to send it, which nothing else would tell
// the owner.
class ChequeAddressNotice
{
    Q_DECLARE_TR_FUNCTIONS(ChequeAddressNotice)

public:
    ChequeAddressNotice() = default;
    // Reads, before the run, the ways to pay the shop of project takes and
    // the seller's address, in the shop settings the run publishes.
    explicit ChequeAddressNotice(WebProject *project);

    // What the end of a run that generated generatedFiles tells; empty
    // unless the site publishes a shop (its printed order) that takes
    // cheques without the seller's address.
    QString notice(const QStringList &generatedFiles) const;

private:
    bool m_addressMissing = false;
};
