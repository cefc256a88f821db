#include "shop/look/pscustomizationdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Page order: product, cart, account, currency.
constexpr int KindByPage[] = {3, 0, 1, 2};
} // namespace

PSCustomizationDialog::PSCustomizationDialog(int componentKind, const QString &layoutName,
                                             QWidget *parent)
    : QDialog(parent)
    , m_layoutName(layoutName)
{
    setWindowTitle(tr("E-Market stylesheets editor"));
    m_pages = new QTabWidget(this);
    m_pages->addTab(new QLabel(layoutName, m_pages), tr("Product"));
    m_pages->addTab(new QWidget(m_pages), tr("Cart"));
    m_pages->addTab(new QWidget(m_pages), tr("Account"));
    m_pages->addTab(new QWidget(m_pages), tr("Currency"));
    m_pages->setCurrentIndex(pageOfKind(componentKind));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
}

PSCustomizationDialog::~PSCustomizationDialog() = default;

int PSCustomizationDialog::currentKind() const
{
    return kindOfPage(m_pages->currentIndex());
}

int PSCustomizationDialog::kindOfPage(int pageIndex)
{
    return pageIndex >= 0 && pageIndex < 4 ? KindByPage[pageIndex] : 3;
}

int PSCustomizationDialog::pageOfKind(int kind)
{
    for (int page = 0; page < 4; ++page) {
        if (KindByPage[page] == kind)
            return page;
    }
    return 0;
}
