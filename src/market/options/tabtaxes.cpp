/*
 * Edits the tax mode of the shop and the tax of single countries. init() parses the stored groups
 * into one map by country code, refresh() lists the shop's countries from that map, the edit slot
 * changes the map through a dialog, and apply() groups the map back into the options. Nothing
 * reaches the options before apply(). The type decides what the rate means: 1 uses it, 2 is the
 * default tax with the rate held at -1, and 0 is no tax with the rate at 0.
 */
#include "market/options/tabtaxes.h"

#include "core/language/languagesupport.h"
#include "core/serialization/xmlmapping.h"
#include "model/market/marketoptions.h"
#include "market/options/tabtaxesform.h"
#include "market/options/uitvaoptions.h"
#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/stylizedmessagebox.h"

#include <QButtonGroup>
#include <QListWidget>
#include <QPixmap>
#include <QRadioButton>

namespace {

// "codes=value": the codes and the value text; none without codes.
QStringList groupCodes(const QStringList &parts)
{
    // "DE|FR=1", already split at "=", gives DE and FR; an empty entry gives no codes, so the
    // loops over it do nothing.
    return parts.value(0).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

} // namespace

TabTaxes::TabTaxes(MarketOptions *options, UIMarketOptions *dialog)
    : UIMarketOptionsTab(options, dialog)
    , ui(std::make_unique<Ui_TabTaxes>())
{
    ui->setupUi(this);
    setEmbossedButtonIcon(ui->pbEditTVA, QPixmap(QStringLiteral(":/normal_mac_icones/edit.png")));
    // The button ids are the values stored in global_tva_type, so renumbering them would change
    // the meaning of saved options.
    mModeGroup = new QButtonGroup(ui->wTVAMode);
    mModeGroup->addButton(ui->rbNoTVA, 0);
    mModeGroup->addButton(ui->rbTVAInPrice, 1);
    mModeGroup->addButton(ui->rbTVAInFinalPrice, 2);
    // The edit button itself is connected by its name in the form; this adds the double click as a
    // second way to the same slot.
    connect(ui->lwTVACountries, &QListWidget::itemDoubleClicked, this,
            &TabTaxes::on_pbEditTVA_clicked);
}

TabTaxes::~TabTaxes() = default;

void TabTaxes::init()
{
    mTaxes.clear();
    // Types are read before rates: this loop sets the rate of a type 1 country to 0, and the next
    // loop puts in the real one. In the other order the rates would be lost.
    for (const QString &entry : qAsConst(mOptions->tva_type)) {
        const QStringList parts = entry.split(QLatin1Char('='), Qt::SkipEmptyParts);
        const int type = parts.value(1).toInt();
        for (const QString &code : groupCodes(parts)) {
            CountryTax &tax = mTaxes[code];
            tax.type = type;
            if (type == 0 || type == 1)
                tax.rate = 0;
            else if (type == 2)
                tax.rate = -1;
        }
    }
    for (const QString &entry : qAsConst(mOptions->tva)) {
        const QStringList parts = entry.split(QLatin1Char('='), Qt::SkipEmptyParts);
        const double rate = parts.value(1).toDouble();
        for (const QString &code : groupCodes(parts))
            mTaxes[code].rate = rate;
    }
    if (QAbstractButton *mode = mModeGroup->button(mOptions->global_tva_type)) {
        mode->setChecked(true);
    } else {
        // A mode this version does not know checks none; apply() keeps it.
        mModeGroup->setExclusive(false);
        // An exclusive group does not let its checked button be unchecked, hence the switch around
        // this loop.
        for (QAbstractButton *button : mModeGroup->buttons())
            button->setChecked(false);
        mModeGroup->setExclusive(true);
    }
}

void TabTaxes::refresh()
{
    QListWidget *list = ui->lwTVACountries;
    const QList<QListWidgetItem *> selected = list->selectedItems();
    // The row number has to be taken before clear(), which deletes the selected items.
    const int row = selected.isEmpty() ? -1 : list->row(selected.first());
    const bool wasBlocked = list->blockSignals(true);
    list->clear();
    const QStringList shopCountries = shopCountryCodes();
    for (const QString &code : LanguageSupport::countryCodes()) {
        // Countries outside the shop are only hidden: their entries stay in the map, and apply()
        // still writes them.
        if (!shopCountries.contains(code))
            continue;
        const QString name = LanguageSupport::countryName(code, language());
        QString text = name;
        const auto found = mTaxes.constFind(code);
        if (found != mTaxes.constEnd()) {
            if (found->type == 1)
                text = QStringLiteral("%1 (%2%)").arg(name, XmlMapping::doubleToText(found->rate));
            else if (found->type == 2)
                text = QStringLiteral("%1 (%2)").arg(name, tr("Default Taxe"));
        }
        auto *item = new QListWidgetItem(text);
        // The code is set before the item joins the list, and the row is later identified by it,
        // because the text is translated and may include a rate.
        item->setData(Qt::UserRole, code);
        list->addItem(item);
    }
    list->blockSignals(wasBlocked);
    if (row != -1)
        list->setCurrentRow(row);
    ui->pbEditTVA->setEnabled(false);
}

void TabTaxes::on_lwTVACountries_itemSelectionChanged()
{
    ui->pbEditTVA->setEnabled(!ui->lwTVACountries->selectedItems().isEmpty());
}

void TabTaxes::on_pbEditTVA_clicked()
{
    const QList<QListWidgetItem *> selected = ui->lwTVACountries->selectedItems();
    if (selected.isEmpty())
        return;
    QStringList codes;
    for (const QListWidgetItem *item : selected)
        codes << item->data(Qt::UserRole).toString();
    // The dialog opens with the values of the first selected country, and the others are compared
    // with it. The lookup adds an entry for a country that has none.
    const CountryTax shown = mTaxes[codes.first()];
    // Asks at most once, at the first country that differs; agreeing leaves the loop, and any
    // other answer ends the edit with no tax changed.
    for (const QString &code : qAsConst(codes)) {
        const CountryTax &tax = mTaxes[code];
        if (tax.type == shown.type && tax.rate == shown.rate)
            continue;
        if (StylizedMessageBox::information(
                this, tr("Need Confirmation..."),
                tr("One or more selected countries have not the same properties, continue "
                   "anyway ?"),
                tr("Clicking no will cancel the edit, else if you validate the next dialog the "
                   "properties will be applyied to all selected countries."),
                QString(), QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No)
            != QDialogButtonBox::Yes)
            return;
        break;
    }
    UITVAOptions dialog(shown, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    CountryTax chosen;
    chosen.type = dialog.type();
    // The fixed rates match those set by init(), so two countries of type 0 or 2 compare equal
    // above whether they were loaded or edited.
    chosen.rate = chosen.type == 1 ? dialog.rate() : chosen.type == 2 ? -1 : 0;
    for (const QString &code : qAsConst(codes))
        mTaxes[code] = chosen;
    refresh();
}

// Turns the map around, from codes to groups. With DE and FR at the same rate and IT on the
// default tax, tva_type gets "DE|FR=1" and "IT=2", and tva gets one group for DE and FR. The map's
// order keeps the codes in a group ascending.
bool TabTaxes::apply()
{
    QMap<int, QStringList> typeGroups;
    QMap<double, QStringList> rateGroups;
    for (auto it = mTaxes.cbegin(); it != mTaxes.cend(); ++it) {
        if (it->type == 0)
            continue;
        typeGroups[it->type] << it.key();
        // Only type 1 needs a stored rate; init() derives the rate of the other types from the
        // type.
        if (it->type == 1)
            rateGroups[it->rate] << it.key();
    }
    mOptions->tva_type.clear();
    mOptions->tva.clear();
    for (auto it = typeGroups.cbegin(); it != typeGroups.cend(); ++it)
        mOptions->tva_type << QStringLiteral("%1=%2").arg(it->join(QLatin1Char('|'))).arg(it.key());
    for (auto it = rateGroups.cbegin(); it != rateGroups.cend(); ++it) {
        mOptions->tva << QStringLiteral("%1=%2").arg(it->join(QLatin1Char('|')),
                                                     XmlMapping::doubleToText(it.key()));
    }
    if (mModeGroup->checkedId() != -1)
        mOptions->global_tva_type = mModeGroup->checkedId();
    return true;
}

bool TabTaxes::isValid()
{
    return true;
}

void TabTaxes::retranslateUi()
{
    ui->retranslateUi(this);
}
