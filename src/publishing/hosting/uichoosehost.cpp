#include "publishing/hosting/uichoosehost.h"

#include "core/language/languagesupport.h"
#include "model/settings/applicationsettings.h"
#include "widgets/styled/widgetlayouthelpers.h"
#include "core/foundation/ovbrowserlauncher.h"
#include "publishing/hosting/hostlistmodel.h"
#include "model/publication/hostconfig.h"
#include "core/foundation/applicationlinks.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const QString AllCountries = QStringLiteral("all");
const QString CustomHost = QStringLiteral("custom");
// Listed under its own translated name.
const QString AolCode = QStringLiteral("aol.us");
// Kept in the catalogue for the countries it names, never offered.
const QString RetiredCode = QStringLiteral("apple_dot_mac");
const int PlaceholderOrder = 0;
const int ProviderOrder = 4;

QLabel *informationLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setWeight(50);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("*{font-size:11px;font-weight: normal}"));
    label->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

QComboBox *listBox(const QString &name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setMaximumHeight(20);
    QFont font = box->font();
    font.setWeight(50);
    box->setFont(font);
    box->setStyleSheet(QStringLiteral("*{font-size:11px;font-weight: normal}"));
    return box;
}

// The catalogue names countries by lower-case codes, the country table by
// upper-case ones; a code the table lacks is shown as it stands.
QString countryDisplayName(const QString &code, const QString &language)
{
    const QString upper = code.toUpper();
    const QString name = LanguageSupport::countryName(upper, language);
    return name == upper ? code : name;
}

// The entry carrying exactly that country code.
int findCountry(const QComboBox *countries, const QString &code)
{
    return countries->findData(code, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

} // namespace

UIChooseHost::UIChooseHost(QWidget *parent, const QString &currentHostCode)
    : QDialog(parent)
    , mCurrentHostCode(currentHostCode)
{
    setupUi();

    cbCountries->addItem(tr("Display all hosts"), AllCountries);
    const QString language = ApplicationSettings::instance().applicationLanguage();
    const auto providers = HostConfig::instance().hostItems();
    for (const HostProviderDefinition &provider : providers) {
        if (!provider.isEnabled())
            continue;
        // An empty part names a country too: the list then offers an empty
        // entry, under which only the providers for every country show.
        const QStringList countries = provider.codeCategory().split(QLatin1Char(','));
        for (const QString &country : countries) {
            if (findCountry(cbCountries, country) < 0)
                cbCountries->addItem(countryDisplayName(country, language), country);
        }
    }

    connect(cbCountries, QOverload<int>::of(&QComboBox::activated), this,
            QOverload<int>::of(&UIChooseHost::onChangeCountries));
    connect(cbProviders, QOverload<int>::of(&QComboBox::activated), this,
            &UIChooseHost::onChangeProviders);
    connect(gbAutomatic, &QGroupBox::clicked, this, &UIChooseHost::onGbClicked);
    connect(gbManual, &QGroupBox::clicked, this, &UIChooseHost::onGbClicked);

    const QString preselected = language == QLatin1String("fr") ? QStringLiteral("fr")
                                                                : QStringLiteral("ca");
    const int preselectedIndex = findCountry(cbCountries, preselected);
    if (preselectedIndex >= 0)
        cbCountries->setCurrentIndex(preselectedIndex);
    onChangeCountries(preselected);

    fixWidgetSize(this);
    for (QGroupBox *box : findChildren<QGroupBox *>())
        setWidgetFontPixelSize(box, 11, true);
}

UIChooseHost::~UIChooseHost() = default;

void UIChooseHost::setupUi()
{
    setObjectName(QStringLiteral("UIChooseHost"));
    resize(625, 316);

    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    lLogo = new QLabel(this);
    lLogo->setObjectName(QStringLiteral("lLogo"));
    lLogo->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    lLogo->setPixmap(QPixmap(QStringLiteral(":/mod_users_management/host.png")));
    lLogo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    gridLayout->addWidget(lLogo, 0, 0);

    vboxLayout = new QVBoxLayout();
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
    lBigInformations = new QLabel(this);
    lBigInformations->setObjectName(QStringLiteral("lBigInformations"));
    lBigInformations->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    lBigInformations->setStyleSheet(QStringLiteral("*{font-size:13px;font-weight:bold;}"));
    lBigInformations->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    lBigInformations->setWordWrap(true);
    vboxLayout->addWidget(lBigInformations);
    lSmallInformations = informationLabel(QStringLiteral("lSmallInformations"), this);
    lSmallInformations->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    vboxLayout->addWidget(lSmallInformations);
    gridLayout->addLayout(vboxLayout, 0, 1, 2, 1);

    gridLayout->addItem(new QSpacerItem(20, 1, QSizePolicy::Minimum, QSizePolicy::Maximum), 1, 0);
    gridLayout->addItem(new QSpacerItem(586, 22, QSizePolicy::Minimum, QSizePolicy::Fixed), 2, 0,
                        1, 2);

    hboxLayout = new QHBoxLayout();
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    gbAutomatic = new QGroupBox(this);
    gbAutomatic->setObjectName(QStringLiteral("gbAutomatic"));
    gbAutomatic->setStyleSheet(QStringLiteral("*{font-size:13px;font-weight:bold;}"));
    gbAutomatic->setCheckable(true);
    gbAutomatic->setChecked(false);
    vboxLayout1 = new QVBoxLayout(gbAutomatic);
    vboxLayout1->setObjectName(QStringLiteral("vboxLayout1"));
    cbCountries = listBox(QStringLiteral("cbCountries"), gbAutomatic);
    vboxLayout1->addWidget(cbCountries);
    cbProviders = listBox(QStringLiteral("cbProviders"), gbAutomatic);
    vboxLayout1->addWidget(cbProviders);
    lAutomaticInformations =
        informationLabel(QStringLiteral("lAutomaticInformations"), gbAutomatic);
    vboxLayout1->addWidget(lAutomaticInformations);
    hboxLayout->addWidget(gbAutomatic);
    hboxLayout->addItem(new QSpacerItem(30, 40, QSizePolicy::Fixed, QSizePolicy::Minimum));
    gbManual = new QGroupBox(this);
    gbManual->setObjectName(QStringLiteral("gbManual"));
    gbManual->setStyleSheet(QStringLiteral("*{font-size:13px;font-weight: bold}"));
    gbManual->setCheckable(true);
    gbManual->setChecked(false);
    vboxLayout2 = new QVBoxLayout(gbManual);
    vboxLayout2->setObjectName(QStringLiteral("vboxLayout2"));
    lManualInformations = informationLabel(QStringLiteral("lManualInformations"), gbManual);
    vboxLayout2->addWidget(lManualInformations);
    hboxLayout->addWidget(gbManual);
    gridLayout->addLayout(hboxLayout, 3, 0, 1, 2);

    gridLayout->addItem(new QSpacerItem(586, 16, QSizePolicy::Minimum, QSizePolicy::Expanding), 4,
                        0, 1, 2);

    dbbButtons = new QDialogButtonBox(this);
    dbbButtons->setObjectName(QStringLiteral("dbbButtons"));
    dbbButtons->setOrientation(Qt::Horizontal);
    dbbButtons->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                   | QDialogButtonBox::Help);
    gridLayout->addWidget(dbbButtons, 5, 0, 1, 2);

    retranslateUi();
    connect(dbbButtons, &QDialogButtonBox::accepted, this, &UIChooseHost::accept);
    connect(dbbButtons, &QDialogButtonBox::rejected, this, &UIChooseHost::reject);
    QMetaObject::connectSlotsByName(this);
}

void UIChooseHost::retranslateUi()
{
    setWindowTitle(tr("Choose a host"));
    lBigInformations->setText(tr("Choose the configuration type to be able to publish your site "
                                 "on Internet and made it visible to everybody."));
    lSmallInformations->setText(tr("You need own the acces codes of your Web space to continue."));
    gbAutomatic->setTitle(tr("AUTOMATIC CONFIGURATION"));
    lAutomaticInformations->setText(tr("Choose here your country and your ( integrate host from "
                                       "your prodiver or third party one)."));
    gbManual->setTitle(tr("MANUAL CONFIGURATION"));
    lManualInformations->setText(tr("Ticks this box to configure yourself your publication "
                                    "parameters (if by example your provider is not available in "
                                    "the left part)."));
}

void UIChooseHost::setOkEnabled(bool enabled)
{
    dbbButtons->button(QDialogButtonBox::Ok)->setEnabled(enabled);
}

void UIChooseHost::onChangeCountries(const QString &country)
{
    cbProviders->clear();
    if (providerProxy) {
        delete providerProxy;
        providerProxy = nullptr;
    }
    providerProxy = new QSortFilterProxyModel(this);
    auto *model = new HostListModel(providerProxy);
    model->addProvider(QString(), tr("combo_box_select your Internet host"), PlaceholderOrder);

    const auto providers = HostConfig::instance().hostItems();
    for (const HostProviderDefinition &provider : providers) {
        if (!provider.isEnabled())
            continue;
        const QStringList countries =
            provider.codeCategory().split(QLatin1Char(','), Qt::SkipEmptyParts);
        bool offered = false;
        for (const QString &each : countries) {
            if (each == AllCountries || each == country || country == AllCountries) {
                offered = true;
                break;
            }
        }
        if (!offered || provider.code() == RetiredCode)
            continue;
        const QString name = provider.code() == AolCode ? tr("Display name aol.us")
                                                        : provider.displayName();
        model->addProvider(provider.code(), name, ProviderOrder);
    }

    providerProxy->setSourceModel(model);
    providerProxy->sort(2, Qt::AscendingOrder);
    cbProviders->setModel(providerProxy);
    onChangeProviders(0);
}

void UIChooseHost::onChangeCountries(int index)
{
    onChangeCountries(cbCountries->itemData(index).toString());
}

void UIChooseHost::onChangeProviders(int index)
{
    setOkEnabled(index != 0);
    const QString code = providerProxy->data(providerProxy->index(index, 1)).toString();
    if (!code.isEmpty())
        mHostCode = code;
}

void UIChooseHost::onGbClicked(bool checked)
{
    if (sender() == gbAutomatic)
        gbManual->setChecked(!checked);
    else if (sender() == gbManual)
        gbAutomatic->setChecked(!checked);
    setOkEnabled(gbManual->isChecked());
}

void UIChooseHost::on_dbbButtons_helpRequested()
{
    OvBrowserLauncher::openUrl(applicationLink(QStringLiteral("faq")), true);
}

void UIChooseHost::reject()
{
    mHostCode = QString();
    QDialog::reject();
}

void UIChooseHost::accept()
{
    if (gbManual->isChecked())
        mHostCode = CustomHost;
    QDialog::accept();
}
