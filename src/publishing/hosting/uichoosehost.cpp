#include "publishing/hosting/uichoosehost.h"

#include "publishing/publisher/hostconfig.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

UIChooseHost::UIChooseHost(QWidget *parent, const QString &currentHostCode)
    : QDialog(parent)
{
    setWindowTitle(tr("Choose a host"));
    m_providers = new QComboBox(this);
    m_providers->setObjectName(QStringLiteral("cbHosts"));
    m_providers->addItem(tr("Manual configuration"), QStringLiteral("custom"));
    const auto providers = HostConfig::instance().hostItems();
    for (int i = 0; i < providers.size(); ++i) {
        const HostProviderDefinition &provider = providers.at(i);
        m_providers->addItem(provider.displayName().isEmpty() ? provider.code()
                                                              : provider.displayName(),
                             provider.code());
    }
    const int current = m_providers->findData(currentHostCode);
    if (current >= 0)
        m_providers->setCurrentIndex(current);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &UIChooseHost::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &UIChooseHost::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("How is this web space published?"), this));
    layout->addWidget(m_providers);
    layout->addWidget(buttons);
}

UIChooseHost::~UIChooseHost() = default;

void UIChooseHost::accept()
{
    m_hostCode = m_providers->currentData().toString();
    QDialog::accept();
}
