/*
 * Shows an installed shop: a label with its versions and a back-office link, a summary of the
 * install properties, and a box to pick among the installations. The constructor builds the
 * widgets and wires two signals. start fills in the texts and setInstallations fills the box;
 * neither calls the other, so the caller runs both. A click on the link triggers a command of the
 * application window, while a pick in the box leaves the page as a signal and is stored nowhere
 * here.
 */
#include "shop/installer/prestashopstepinstalled.h"

#include "editor/framework/applicationwindow.h"
#include "shop/installer/publicationsettingsprestashop.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

PrestaShopStepInstalled::PrestaShopStepInstalled(QWidget *parent)
    : PrestaShopStepPage(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PrestaShopStepInstalled"));
    resize(400, 300);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    lLoadingInformation = new QLabel(this);
    lLoadingInformation->setObjectName(QStringLiteral("lLoadingInformation"));
    // This first text holds no anchor, so linkActivated can't fire before start has put in the
    // text with the link.
    lLoadingInformation->setText(QStringLiteral(
        "Your shop is already installed and configured.\nYou can open the backoffice page by clicking here."));
    lLoadingInformation->setAlignment(Qt::AlignCenter);
    lLoadingInformation->setWordWrap(true);
    lLoadingInformation->setTextInteractionFlags(Qt::LinksAccessibleByMouse
                                                 | Qt::TextSelectableByMouse);
    verticalLayout->addWidget(lLoadingInformation);
    verticalLayout->addItem(new QSpacerItem(397, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));

    gbProperties = new QGroupBox(tr("Properties used at the time of the last installation"), this);
    gbProperties->setObjectName(QStringLiteral("gbProperties"));
    gbProperties->setMinimumSize(0, 195);
    // Minimum and maximum height are both 195, so the box keeps its height and a longer summary
    // scrolls; the huge width is Qt's own maximum and sets no limit.
    gbProperties->setMaximumSize(16777215, 195);
    auto *verticalLayout_2 = new QVBoxLayout(gbProperties);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(6, 6, 6, 6);
    auto *saProperties = new QScrollArea(gbProperties);
    saProperties->setObjectName(QStringLiteral("saProperties"));
    QPalette transparent = saProperties->palette();
    // A palette keeps its brushes per colour group, so all three are cleared; otherwise the
    // background would come back when the window loses focus or is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        transparent.setBrush(group, QPalette::Base, QBrush(QColor(0, 0, 0, 0)));
        transparent.setBrush(group, QPalette::Window, QBrush(QColor(0, 0, 0, 0)));
    }
    saProperties->setPalette(transparent);
    saProperties->setFrameShape(QFrame::NoFrame);
    saProperties->setFrameShadow(QFrame::Plain);
    saProperties->setWidgetResizable(true);
    // Created without a parent, since setWidget below hands it over to the scroll area, which then
    // deletes it.
    auto *saPropertiesContents = new QWidget;
    saPropertiesContents->setObjectName(QStringLiteral("saPropertiesContents"));
    saPropertiesContents->setGeometry(0, 0, 381, 157);
    auto *verticalLayout_3 = new QVBoxLayout(saPropertiesContents);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    lVariables = new QLabel(saPropertiesContents);
    lVariables->setObjectName(QStringLiteral("lVariables"));
    lVariables->setStyleSheet(QStringLiteral("* { font-size: 11px;}"));
    lVariables->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lVariables->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::TextSelectableByMouse);
    verticalLayout_3->addWidget(lVariables);
    saProperties->setWidget(saPropertiesContents);
    verticalLayout_2->addWidget(saProperties);
    verticalLayout->addWidget(gbProperties);
    verticalLayout->addItem(new QSpacerItem(8, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));

    wInstalls = new QWidget(this);
    wInstalls->setObjectName(QStringLiteral("wInstalls"));
    auto *horizontalLayout = new QHBoxLayout(wInstalls);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    lInstalls = new QLabel(tr("Current installation"), wInstalls);
    lInstalls->setObjectName(QStringLiteral("lInstalls"));
    lInstalls->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    horizontalLayout->addWidget(lInstalls);
    cbInstalls = new QComboBox(wInstalls);
    cbInstalls->setObjectName(QStringLiteral("cbInstalls"));
    cbInstalls->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    horizontalLayout->addWidget(cbInstalls);
    verticalLayout->addWidget(wInstalls);
    verticalLayout->addItem(new QSpacerItem(8, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    QFont smaller = lVariables->font();
    // A font sized in pixels has no point size to lower.
    if (smaller.pointSizeF() > 2) {
        // A 9-point font becomes 7 points; the test for more than 2 keeps the result above zero,
        // as setPointSizeF requires.
        smaller.setPointSizeF(smaller.pointSizeF() - 2);
        lVariables->setFont(smaller);
    }

    connect(lLoadingInformation, &QLabel::linkActivated, this,
            &PrestaShopStepInstalled::on_lLoadingInformation_linkActivated);
    // textActivated reports the user's picks, not changes made by code.
    connect(cbInstalls, &QComboBox::textActivated, this,
            &PrestaShopStepInstalled::on_cbInstalls_activated);
}

PrestaShopStepInstalled::~PrestaShopStepInstalled() = default;

// Works on a copy of the list, adds current when it is missing, and refills the box from scratch,
// so a repeated call leaves no old rows.
void PrestaShopStepInstalled::setInstallations(const QStringList &installs, const QString &current)
{
    QStringList names = installs;
    if (!current.isEmpty() && !names.contains(current, Qt::CaseSensitive))
        names << current;
    // One name equal to current leaves nothing to choose. One name "a" with an empty current does,
    // and so does "a" with current "b", as the list is then "a", "b".
    const bool choice = names.size() > 1 || (names.size() == 1 && names.first() != current);
    // Clearing and refilling move the box's index; its signals stay blocked until the method
    // returns.
    const QSignalBlocker blocker(cbInstalls);
    cbInstalls->clear();
    cbInstalls->addItems(names);
    // When current is empty and no row is, findText gives -1, and the box then shows no selection
    // instead of claiming the first row.
    cbInstalls->setCurrentIndex(cbInstalls->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive));
    wInstalls->setVisible(choice);
}

// Reads the rows back from the box, so the result includes a current name that setInstallations
// added.
QStringList PrestaShopStepInstalled::installations() const
{
    QStringList names;
    for (int row = 0; row < cbInstalls->count(); ++row)
        names << cbInstalls->itemText(row);
    return names;
}

void PrestaShopStepInstalled::start(const QVariant &data)
{
    // The versions are the server's word: text, beside the page's own link.
    const QStringList versions = data.toStringList();
    // Both versions go into one arg call, so a "%2" inside the first is not replaced by the
    // second. A list that is too short gives empty strings through value().
    lLoadingInformation->setText(
        tr("Your shop (%1) with api (%2) is already installed and configured.")
            .arg(versions.value(0).toHtmlEscaped(), versions.value(1).toHtmlEscaped())
        + QStringLiteral("<br />") + QStringLiteral("<a href=\"backoffice\">")
        + tr("You can open the backoffice page by clicking here.") + QStringLiteral("</a>"));
    const PublicationSettingsPrestaShop *page = settingsPage();
    lVariables->setText(page ? page->configurationSummary() : QString());
}

void PrestaShopStepInstalled::on_lLoadingInformation_linkActivated(const QString &link)
{
    // The link's target is a word agreed with start, not an address; other links are ignored.
    if (link != QLatin1String("backoffice"))
        return;
    ApplicationWindow *window = ApplicationWindow::instance();
    // Without an application window, or without that command in it, the click does nothing.
    if (QAction *backOffice = window ? window->command(WindowCommands::ShopBackOffice) : nullptr)
        backOffice->trigger();
}

void PrestaShopStepInstalled::on_cbInstalls_activated(const QString &text)
{
    emit currentInstallationChanged(PageInstalled, text);
}
