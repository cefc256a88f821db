#pragma once

#include "market/options/pairpromocode.h"
#include "market/options/uipromotionalcodesoptionsform.h"

#include <QDialog>
#include <QStringList>

class QListWidgetItem;
class StylizedButton;

// Edits the shop's promotional codes, given and returned as the stored
// lines "code=value". Each code is edited in place: the list follows every
// keystroke. OK refuses repeated (letter case aside) and empty names.
class UIPromotionalCodesOptions : public QDialog
{
    Q_OBJECT

public:
    UIPromotionalCodesOptions(const QStringList &codes, QWidget *parent = nullptr);
    ~UIPromotionalCodesOptions() override;

    // In list order; a percentage above 100 is returned as 100%.
    QStringList promotionalCodes() const;
    // Shows code in item and keeps it there.
    void updateItem(QListWidgetItem *item, const PairPromoCode &code);

    Ui_UIPromotionalCodesOptions ui;
    StylizedButton *sbAdd = nullptr;
    StylizedButton *sbRemove = nullptr;

public slots:
    void accept() override;
    void addEntry();
    void removeEntry();
    void on_lwCodes_itemSelectionChanged();
    void on_leCode_textChanged(const QString &text);
    void on_dsbValue_valueChanged(double value);
    void on_cbPercent_toggled(bool checked);

private:
    QListWidgetItem *editedItem() const;
    void selectItem(QListWidgetItem *item);
};
