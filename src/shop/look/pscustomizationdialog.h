#pragma once

#include <QDialog>
#include <QString>

class PSCustomizationPage;
class QAbstractButton;

namespace Ui {
class PSCustomizationDialog;
}

// The look of the site's four shop components, one tab each (product, cart,
// account, currency) with a property tree and a live preview of the shop's
// rendering. Ok stores every tab in the site's style records, renews the
// style script and saves the site; Cancel forgets every edit.
//
// Component index: 0 cart, 1 account, 2 currency, 3 product.
class PSCustomizationDialog : public QDialog
{
    Q_OBJECT

public:
    // Opens on the tab of componentIndex (product for an unknown one), the
    // product preview in layoutName (the shop's first layout when it has
    // none of that name). Needs the open site.
    PSCustomizationDialog(int componentIndex, const QString &layoutName, QWidget *parent = nullptr);
    ~PSCustomizationDialog() override;

    int currentIndex() const;
    PSCustomizationPage *currentPage() const;
    PSCustomizationPage *page(int tab) const;

    // The component a tab edits; 0 for a tab the dialog lacks.
    static int tabComponentTypes(int tab);

public slots:
    void accept() override;

private slots:
    void on_dbbButtons_clicked(QAbstractButton *button);
    void on_twPages_currentChanged(int tab);

private:
    Ui::PSCustomizationDialog *ui = nullptr;
};
