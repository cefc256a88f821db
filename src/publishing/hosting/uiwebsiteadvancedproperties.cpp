#include "publishing/hosting/uiwebsiteadvancedproperties.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

UIWebSiteAdvancedProperties::UIWebSiteAdvancedProperties(QWidget *parent, int publicationType,
                                                         const QString &localPath)
    : QDialog(parent)
    , mPublishLocally(publicationType == 1)
    , mLocalPath(localPath)
{
    setObjectName(QStringLiteral("UIWebSiteAdvancedProperties"));
    setWindowTitle(tr("Advanced"));
    auto *missing = new QLabel(
        tr("Publishing into a local folder cannot be set up in this version yet."), this);
    missing->setObjectName(QStringLiteral("lMissingSettings"));
    missing->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(missing);
    layout->addWidget(buttons);
}

UIWebSiteAdvancedProperties::~UIWebSiteAdvancedProperties() = default;
