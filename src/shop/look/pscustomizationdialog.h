#pragma once

#include <QDialog>
#include <QString>

class QTabWidget;

// The shop look customisation: one page per shop component kind, in the
// order product, cart, account, currency. Kinds: 0 cart, 1 account,
// 2 currency, 3 product; the product page works on one layout.
//
// Each page's style editors come with the shop look customisation itself;
// so far the dialog shows its pages and the layout it was opened for.
class PSCustomizationDialog : public QDialog
{
    Q_OBJECT

public:
    PSCustomizationDialog(int componentKind, const QString &layoutName, QWidget *parent = nullptr);
    ~PSCustomizationDialog() override;

    // The kind of the page shown.
    int currentKind() const;
    QString layoutName() const { return m_layoutName; }

    static int kindOfPage(int pageIndex);
    static int pageOfKind(int kind);

private:
    QTabWidget *m_pages = nullptr;
    QString m_layoutName;
};
