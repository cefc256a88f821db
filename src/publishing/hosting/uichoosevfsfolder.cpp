#include "publishing/hosting/uichoosevfsfolder.h"

#include "publishing/vfs/vfsconnectioninfo.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

UIChooseVFSFolder::UIChooseVFSFolder(QWidget *parent, int, const VFSConnectionInfo &)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("UIChooseVFSFolder"));
    setWindowTitle(tr("Choose a remote folder"));
    auto *missing = new QLabel(
        tr("Browsing the web space is not available in this version yet: type the remote "
           "folder by hand."),
        this);
    missing->setObjectName(QStringLiteral("lMissingBrowser"));
    missing->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(missing);
    layout->addWidget(buttons);
}

UIChooseVFSFolder::~UIChooseVFSFolder() = default;
