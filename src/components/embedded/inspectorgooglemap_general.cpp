#include "components/embedded/inspectorgooglemap_general.h"

#include "model/settings/applicationsettings.h"
#include "components/embedded/trelmdatagooglemap.h"
#include "components/embedded/trelmmodulegooglemap.h"
#include "core/foundation/asyncurldownload.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/scene/wysiwygcomponent.h"
#include "ui_inspect_googlemap_general.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

InspectorGoogleMap_general::InspectorGoogleMap_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui_inspect_googlemap_generalClass>())
{
    ui->setupUi(this);
    connect(ui->bt_search, &QPushButton::clicked, this, &InspectorGoogleMap_general::onSearchAdress);
    connect(ui->edit_adress, &QPlainTextEdit::textChanged, this,
            &InspectorGoogleMap_general::onTextChanged);
    // The toolkit's own translations of the standard button apply.
    ui->bt_search->setText(QCoreApplication::translate("QDialogButtonBox", "Apply"));
}

InspectorGoogleMap_general::~InspectorGoogleMap_general() = default;

QString InspectorGoogleMap_general::iconName() const
{
    return QStringLiteral("inspect_googlemap.png");
}

bool InspectorGoogleMap_general::acceptsMultipleSelection() const
{
    return true;
}

void InspectorGoogleMap_general::initMapProperties(WysiwygDataGeneric *data,
                                                   WysiwygModuleGeneric *module)
{
    mMapData = nullptr;
    mMapModule = nullptr;
    if (!qobject_cast<TrelmModuleGoogleMap *>(module))
        return;
    mMapData = dynamic_cast<TrelmDataGoogleMap *>(data);
    if (!mMapData)
        return;
    mMapModule = module;
    ui->edit_adress->setPlainText(mMapData->adress);
}

TrelmDataGoogleMap *InspectorGoogleMap_general::boundMap() const
{
    if (!mMapData || !mMapModule)
        return nullptr;
    // A removed component leaves the page's scene, even while the undo
    // history keeps it.
    const WysiwygComponent *item = mMapModule->item();
    if (!item || !item->scene())
        return nullptr;
    return mMapData;
}

void InspectorGoogleMap_general::onTextChanged()
{
}

QUrl InspectorGoogleMap_general::geocodingUrl(const QString &address)
{
    QUrl url(ApplicationSettings::instance().mapServiceAddress()
             + QStringLiteral("/maps/api/geocode/json"));
    // Encoded here, so that "&", "#" and "+" stay part of the address.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("address"),
                       QString::fromLatin1(QUrl::toPercentEncoding(address.simplified())));
    query.addQueryItem(QStringLiteral("sensor"), QStringLiteral("true"));
    url.setQuery(query);
    return url;
}

void InspectorGoogleMap_general::onSearchAdress()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    mSearchedModule = boundMap() ? mMapModule : nullptr;
    mDownload = new AsyncUrlDownload(this, SLOT(urlDownloaded(bool, QByteArray)), true);
    mDownload->download(geocodingUrl(ui->edit_adress->toPlainText()));
}

bool InspectorGoogleMap_general::parseGeocodingAnswer(const QByteArray &answer, QVariantMap *map,
                                                      QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(answer, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        if (error)
            *error = QStringLiteral("error retrieving informations !");
        return false;
    }
    const QVariantMap result = document.object().toVariantMap();
    if (map)
        *map = result;
    const QString status = result.value(QStringLiteral("status")).toString();
    if (status == QLatin1String("OK"))
        return true;
    if (error)
        *error = status;
    return false;
}

void InspectorGoogleMap_general::urlDownloaded(bool ok, const QByteArray &answer)
{
    QApplication::restoreOverrideCursor();
    // Only the newest search applies, and only to the map it was made for.
    if (!ok || sender() != mDownload.data())
        return;
    QVariantMap map;
    QString error;
    if (!parseGeocodingAnswer(answer, &map, &error)) {
        qWarning() << "google maps error: " << error;
        return;
    }
    const QVariantList results = map.value(QStringLiteral("results")).toList();
    if (results.isEmpty())
        return;
    const QVariantMap first = results.first().toMap();
    const QString address = first.value(QStringLiteral("formatted_address")).toString();
    const QVariantMap location = first.value(QStringLiteral("geometry"))
                                     .toMap()
                                     .value(QStringLiteral("location"))
                                     .toMap();
    TrelmDataGoogleMap *target = boundMap();
    if (!target || !mSearchedModule || mSearchedModule != mMapModule)
        return;
    ui->edit_adress->setPlainText(address);
    target->adress = address;
    target->longitude = location.value(QStringLiteral("lng")).toDouble();
    target->latitude = location.value(QStringLiteral("lat")).toDouble();
    propertiesManager()->notifyPropertyChanged();
}
