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
    auto *nameLabel = new QLabel(tr("Trelmatic Web space name :"), this);
    nameLabel->setObjectName(QStringLiteral("lWebSpaceName"));
    nameRow->addWidget(nameLabel);
    auto *name = new QLineEdit(mWebSpaceName, this);
    name->setObjectName(QStringLiteral("leWebSpaceName"));
    name->setReadOnly(true);
    name->setMaximumWidth(220);
    nameRow->addWidget(name);
    nameRow->addStretch();

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("twProperties"));
    m_tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The pages that edit these settings are not part of this version: each
    // tab says what it will hold, so that no tab is left blank.
    const struct
    {
        const char *name;
        const char *title;
        const char *missing;
    } pages[] = {
        {"wGeneral", QT_TR_NOOP("General"),
         QT_TR_NOOP("The connection settings (protocol, server, login and remote folder) cannot be "
                    "edited in this version yet. A site can be previewed without them, but not "
                    "published.")},
        {"wFolder", QT_TR_NOOP("Multisite Management"),
         QT_TR_NOOP("The sub-folders under which several sites share this web space cannot be "
                    "edited in this version yet.")},
        {"wDB", QT_TR_NOOP("Database"),
         QT_TR_NOOP("The database of this web space cannot be edited in this version yet.")},
        {"wMail", QT_TR_NOOP("Mail"),
         QT_TR_NOOP("The e-mail settings of the published forms cannot be edited in this version "
                    "yet.")},
        {"wPrestaShop", QT_TR_NOOP("PrestaShop"),
         QT_TR_NOOP("The shop installation cannot be set up in this version yet.")},
    };
    for (const auto &page : pages) {
        auto *widget = new QWidget;
        widget->setObjectName(QLatin1String(page.name));
        auto *missing = new QLabel(tr(page.missing), widget);
        missing->setObjectName(QStringLiteral("lMissingSettings"));
        missing->setWordWrap(true);
        missing->setAlignment(Qt::AlignCenter);
        missing->setStyleSheet(QStringLiteral("*{font-size:13px}"));
        auto *pageLayout = new QVBoxLayout(widget);
        pageLayout->addWidget(missing);
        m_tabs->addTab(widget, tr(page.title));
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("dbbButtons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &UIWebSiteProperties::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &UIWebSiteProperties::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(9);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addLayout(nameRow);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(buttons);

    setMinimumSize(750, 640);
    resize(850, 660);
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
