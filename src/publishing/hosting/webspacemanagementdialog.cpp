#include "publishing/hosting/webspacemanagementdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}
} // namespace

WebSpaceManagementDialog::WebSpaceManagementDialog(QWidget *parent,
                                                   const WebSpaceDescriptor &webSpace,
                                                   const WebSpaceEntry &site)
    : QDialog(parent)
    , m_webSpace(webSpace)
    , m_site(site)
{
    setWindowTitle(tr("Web space management"));
    auto *form = new QFormLayout;
    const QString server = m_webSpace.isLocalPublication() ? m_webSpace.localPath()
                                                           : m_webSpace.publicationServerUrl();
    form->addRow(tr("Server:"), plainLabel(server, this));
    form->addRow(tr("Site:"), plainLabel(m_site.siteUrl(), this));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

WebSpaceManagementDialog::~WebSpaceManagementDialog() = default;
