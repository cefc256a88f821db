#include "publishing/hosting/uiwebsiteproperties.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

UIWebSiteProperties::UIWebSiteProperties(QWidget *parent, const QString &webSpaceName,
                                         const CustomConnexionSettings &settings, int siteNumber)
    : QDialog(parent)
    , mWebSpaceName(webSpaceName)
    , mSiteNumber(siteNumber)
{
    mPublicationSettings = settings;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UIWebSiteProperties"));

    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(tr("Trelmatic Web space name :"), this));
    auto *name = new QLineEdit(mWebSpaceName, this);
    name->setObjectName(QStringLiteral("leWebSpaceName"));
    name->setReadOnly(true);
    name->setMaximumWidth(220);
    nameRow->addWidget(name);
    nameRow->addStretch();

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("twProperties"));
    const struct
    {
        const char *name;
        const char *title;
    } pages[] = {{"wGeneral", QT_TR_NOOP("General")},
                 {"wFolder", QT_TR_NOOP("Multisite Management")},
                 {"wDB", QT_TR_NOOP("Database")},
                 {"wMail", QT_TR_NOOP("Mail")},
                 {"wPrestaShop", QT_TR_NOOP("PrestaShop")}};
    for (const auto &page : pages) {
        auto *widget = new QWidget;
        widget->setObjectName(QLatin1String(page.name));
        m_tabs->addTab(widget, tr(page.title));
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("dbbButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &UIWebSiteProperties::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &UIWebSiteProperties::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(buttons);
}

UIWebSiteProperties::~UIWebSiteProperties() = default;

void UIWebSiteProperties::setInitialPage(const QString &pageName)
{
    int index = -1;
    if (!pageName.isEmpty()) {
        if (auto *page = m_tabs->findChild<QWidget *>(pageName))
            index = m_tabs->indexOf(page);
    }
    setProperty("tabIndex", index);
}

void UIWebSiteProperties::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const int index = property("tabIndex").toInt();
    m_tabs->setCurrentIndex(qBound(0, index, m_tabs->count() - 1));
}
