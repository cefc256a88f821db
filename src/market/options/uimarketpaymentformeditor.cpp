/*
 * Runs a dialog over a private copy of the shop's payment form values. The constructor builds the
 * widgets, wires the slots by object name and fills the link list from the copy. From then on the
 * list items hold the links, each under Qt::UserRole, while the script is written straight back
 * into the copy whenever its editor is accepted. accept() gathers the links from the list again
 * and closes the dialog only if there is a script, so the caller should read values() after an
 * accepted run.
 */
#include "market/options/uimarketpaymentformeditor.h"

#include "model/values/hyperlinkmetatypes.h"
#include "market/options/uimarketpaymentformscripteditor.h"
#include "market/payments/typepayment_script_dialog.h"
#include "widgets/styled/stylizedmessagebox.h"
#include "editor/links/trelmlinkdialog.h"
#include "widgets/styled/stylizedbutton.h"
#include "widgets/styled/stylizedgroupbutton.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// The two masks differ in one bit: 0x211 is 0x11 with 0x200 added, so only a new link is opened
// with that extra bit.
const int addLinkOptions = 0x211;
const int editLinkOptions = 0x11;

// The object name is more than a label here: connectSlotsByName() pairs it with a slot, so
// "sbAddPaymentFormScriptLink" must match on_sbAddPaymentFormScriptLink_clicked() letter for
// letter.
StylizedButton *createButton(QWidget *parent, const char *name, const QString &icon)
{
    auto *button = new StylizedButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(icon));
    return button;
}

} // namespace

// A null values pointer gives an empty map, which means no links and an empty script. Otherwise
// the map is copied, so cancelling leaves the caller's values as they were.
UIMarketPaymentFormEditor::UIMarketPaymentFormEditor(const QString &title,
                                                     const QMap<int, QVariant> *values,
                                                     MarketOptions *options, QWidget *parent)
    : QDialog(parent)
    , mOptions(options)
    , mValues(values ? *values : QMap<int, QVariant>())
{
    // Comes before fillLinks(), which takes the links out of a QVariant.
    registerHyperLinkMetaTypes();
    setObjectName(QStringLiteral("UIMarketPaymentFormEditor"));
    resize(657, 411);
    const QString smallText = QStringLiteral("*{font-size:11px;font-weight:normal}");
    auto *gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    auto *lPaymentFormScript = new QLabel(tr("You can define a custom payment form"), this);
    lPaymentFormScript->setObjectName(QStringLiteral("lPaymentFormScript"));
    lPaymentFormScript->setWordWrap(true);
    lPaymentFormScript->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lPaymentFormScript->setStyleSheet(smallText);
    gridLayout->addWidget(lPaymentFormScript, 0, 0);
    auto *label_3 = new QLabel(
        tr("You can add resource files to include in your payment form (images ...)"), this);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setWordWrap(true);
    label_3->setStyleSheet(smallText);
    gridLayout->addWidget(label_3, 0, 1);

    auto *horizontalLayout = new QHBoxLayout();
    pbEditPaymentFormScript = new QPushButton(tr("Edit payment form"), this);
    pbEditPaymentFormScript->setObjectName(QStringLiteral("pbEditPaymentFormScript"));
    pbEditPaymentFormScript->setMaximumHeight(32);
    pbEditPaymentFormScript->setStyleSheet(smallText);
    horizontalLayout->addWidget(pbEditPaymentFormScript);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addLayout(horizontalLayout, 1, 0);

    auto *horizontalLayout_2 = new QHBoxLayout();
    sgbPaymentFormScript = new StylizedGroupButton(this, Qt::Horizontal);
    sgbPaymentFormScript->setObjectName(QStringLiteral("sgbPaymentFormScript"));
    sbAddPaymentFormScriptLink = createButton(sgbPaymentFormScript, "sbAddPaymentFormScriptLink",
                                              QStringLiteral(":/normal_mac_icones/add.png"));
    sbRemovePaymentFormScriptLink = createButton(sgbPaymentFormScript, "sbRemovePaymentFormScriptLink",
                                                 QStringLiteral(":/normal_mac_icones/minus.png"));
    sbEditPaymentFormScriptLink = createButton(sgbPaymentFormScript, "sbEditPaymentFormScriptLink",
                                               QStringLiteral(":/normal_mac_icones/edit.png"));
    horizontalLayout_2->addWidget(sgbPaymentFormScript);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addLayout(horizontalLayout_2, 1, 1);

    gridLayout->addItem(new QSpacerItem(20, 227, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    lwPaymentFormScriptLinks = new QListWidget(this);
    lwPaymentFormScriptLinks->setObjectName(QStringLiteral("lwPaymentFormScriptLinks"));
    lwPaymentFormScriptLinks->setSelectionMode(QAbstractItemView::SingleSelection);
    gridLayout->addWidget(lwPaymentFormScriptLinks, 2, 1);

    dbbButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    dbbButtons->setObjectName(QStringLiteral("dbbButtons"));
    gridLayout->addWidget(dbbButtons, 3, 0, 1, 2);
    // Connected by hand to this class's accept(), so that Ok passes through the script check. No
    // on_dbbButtons slot exists, so the call by name below does not connect these signals a second
    // time.
    connect(dbbButtons, &QDialogButtonBox::accepted, this, &UIMarketPaymentFormEditor::accept);
    connect(dbbButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Has to follow the creation and naming of the children, because it searches the existing
    // child objects for the names in the on_..._... slots. A widget made or renamed after this
    // line would stay unconnected.
    QMetaObject::connectSlotsByName(this);

    setWindowTitle(title);
    sgbPaymentFormScript->addButton(sbAddPaymentFormScriptLink);
    sgbPaymentFormScript->addButton(sbRemovePaymentFormScriptLink);
    sgbPaymentFormScript->addButton(sbEditPaymentFormScriptLink);
    // Freezes the dialog at the size set by resize() above.
    setFixedSize(size());
    fillLinks();
}

UIMarketPaymentFormEditor::~UIMarketPaymentFormEditor() = default;

void UIMarketPaymentFormEditor::fillLinks()
{
    // A missing key, or a value that is not such a list, yields an empty list rather than an
    // error.
    const QList<HyperLink> links = mValues.value(PaymentFormLinksKey).value<QList<HyperLink>>();
    // Creating an item with the list widget as its parent also appends it. The loop applies no
    // limit: seven stored links would all be shown, and only adding would be blocked.
    for (const HyperLink &link : links)
        TypePayment_Script_Dialog::setLinkItem(new QListWidgetItem(lwPaymentFormScriptLinks), link);
    updateAddButton();
    // Freshly filled rows are not selected, so there is nothing to remove or edit yet; the
    // selection slot enables both buttons later.
    sbRemovePaymentFormScriptLink->setEnabled(false);
    sbEditPaymentFormScriptLink->setEnabled(false);
}

void UIMarketPaymentFormEditor::updateAddButton()
{
    // With MaximumLinks at 5, four rows leave the button enabled and the fifth disables it. Call
    // this after each change in the number of rows.
    sbAddPaymentFormScriptLink->setEnabled(lwPaymentFormScriptLinks->count() < MaximumLinks);
}

void UIMarketPaymentFormEditor::on_lwPaymentFormScriptLinks_itemSelectionChanged()
{
    updateAddButton();
    const bool selected = !lwPaymentFormScriptLinks->selectedItems().isEmpty();
    sbRemovePaymentFormScriptLink->setEnabled(selected);
    sbEditPaymentFormScriptLink->setEnabled(selected);
}

void UIMarketPaymentFormEditor::on_sbAddPaymentFormScriptLink_clicked()
{
    TrelmLinkDialog dialog(this, HyperLink(), addLinkOptions);
    if (dialog.exec() == QDialog::Accepted) {
        auto *item = new QListWidgetItem(lwPaymentFormScriptLinks);
        TypePayment_Script_Dialog::setLinkItem(item, dialog.link);
        // Making the new item current also selects it, which runs the selection slot and enables
        // Remove and Edit for it.
        lwPaymentFormScriptLinks->setCurrentItem(item);
        lwPaymentFormScriptLinks->scrollToItem(item, QAbstractItemView::EnsureVisible);
    }
    updateAddButton();
}

void UIMarketPaymentFormEditor::on_sbEditPaymentFormScriptLink_clicked()
{
    const QList<QListWidgetItem *> selected = lwPaymentFormScriptLinks->selectedItems();
    // Guards first() below, which must not be called on an empty list.
    if (selected.isEmpty())
        return;
    QListWidgetItem *item = selected.first();
    // The dialog gets a copy of the link, so the row changes only when the edit is accepted. The
    // role must stay the one that accept() reads.
    TrelmLinkDialog dialog(this, item->data(Qt::UserRole).value<HyperLink>(), editLinkOptions);
    if (dialog.exec() == QDialog::Accepted)
        TypePayment_Script_Dialog::setLinkItem(item, dialog.link);
}

void UIMarketPaymentFormEditor::on_sbRemovePaymentFormScriptLink_clicked()
{
    const QList<QListWidgetItem *> selected = lwPaymentFormScriptLinks->selectedItems();
    // Deleting a QListWidgetItem also takes it out of its list, so the count below is already one
    // lower and Add becomes available again when five rows drop to four.
    if (!selected.isEmpty())
        delete selected.first();
    updateAddButton();
}

void UIMarketPaymentFormEditor::on_pbEditPaymentFormScript_clicked()
{
    UIMarketPaymentFormScriptEditor editor(mValues.value(PaymentFormScriptKey).toString(), mOptions,
                                           this);
    // The script is trimmed before it is stored, so a text of blanks and line breaks becomes empty
    // and is refused by accept(). Cancelling the editor keeps the previous script.
    if (editor.exec() == QDialog::Accepted)
        mValues.insert(PaymentFormScriptKey, editor.script().trimmed());
}

void UIMarketPaymentFormEditor::accept()
{
    // The list is rebuilt from the rows at each attempt, in display order. After a refusal the map
    // already holds these links, but the dialog stays open and the next attempt replaces them.
    QList<HyperLink> links;
    for (int row = 0; row < lwPaymentFormScriptLinks->count(); ++row)
        links << lwPaymentFormScriptLinks->item(row)->data(Qt::UserRole).value<HyperLink>();
    mValues.insert(PaymentFormLinksKey, QVariant::fromValue(links));
    // Trimmed here as well, because a script that came in with the constructor's values has not
    // passed through the editor.
    if (mValues.value(PaymentFormScriptKey).toString().trimmed().isEmpty()) {
        StylizedMessageBox::warning(QApplication::activeWindow(), QString(),
                                    tr("The script can't be empty."), QString(), QString(),
                                    QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return;
    }
    QDialog::accept();
}
