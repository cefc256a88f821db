/*
 * Edits the address and position of one map and can look the position up at the map service. The
 * sheet is bound to a data copy and its module; boundMap() tells whether that pair can still be
 * used, and each slot that changes the map asks it first. Typed changes go into the copy and are
 * announced to the properties manager, while undo and redo bring the stored record's values back
 * into copy and fields. A search runs asynchronously, so its answer is checked against the newest
 * download and the map it was started for before it is applied.
 */
#include "components/embedded/inspectorgooglemap_general.h"

#include "model/settings/applicationsettings.h"
#include "components/embedded/trelmdatagooglemap.h"
#include "components/embedded/trelmmodulegooglemap.h"
#include "core/foundation/asyncurldownload.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
#include "ui_inspect_googlemap_general.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalBlocker>
#include <QUndoStack>
#include <QUrl>
#include <QUrlQuery>

InspectorGoogleMap_general::InspectorGoogleMap_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui_inspect_googlemap_generalClass>())
{
    ui->setupUi(this);
    // The service's own words are shown as they came, never as markup.
    ui->label_status->setTextFormat(Qt::PlainText);
    ui->label_status->hide();
    connect(ui->bt_search, &QPushButton::clicked, this, &InspectorGoogleMap_general::onSearchAdress);
    // Both spin boxes share one slot, which reads the two values together. valueChanged is
    // overloaded, so qOverload picks the variant that carries a number.
    connect(ui->spin_latitude, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &InspectorGoogleMap_general::onPositionTyped);
    connect(ui->spin_longitude, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &InspectorGoogleMap_general::onPositionTyped);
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

// Drops the old binding before checking the new one, so each early return leaves the sheet bound
// to nothing. The old undo connection goes too; otherwise every new selection would add another
// call to showBoundMap(). The previous pointer is only compared, never followed, as its map may be
// gone.
void InspectorGoogleMap_general::initMapProperties(WysiwygDataGeneric *data,
                                                   WysiwygModuleGeneric *module)
{
    const TrelmDataGoogleMap *previous = mMapData;
    mMapData = nullptr;
    mMapModule = nullptr;
    disconnect(mUndoConnection);
    if (!qobject_cast<TrelmModuleGoogleMap *>(module))
        return;
    mMapData = dynamic_cast<TrelmDataGoogleMap *>(data);
    if (!mMapData)
        return;
    mMapModule = module;
    // An undo or redo puts another state of the map back: the page shows it.
    const WysiwygComponent *item = module->item();
    if (auto *scene = qobject_cast<WysiwygScene *>(item ? item->scene() : nullptr))
        mUndoConnection = connect(scene->undoStack(), &QUndoStack::indexChanged, this,
                                  &InspectorGoogleMap_general::showBoundMap);
    showBoundMap();
    // What the last search said stays while its map is shown.
    if (mMapData != previous)
        showStatus(QString());
}

void InspectorGoogleMap_general::showBoundMap()
{
    TrelmDataGoogleMap *map = boundMap();
    if (!map)
        return;
    // The page edits a copy of the map's record; an undo or redo changes
    // the record itself.
    if (const auto *stored = dynamic_cast<const TrelmDataGoogleMap *>(mMapModule->data())) {
        // The copy is brought up to date before the fields. Setting the text below fires
        // onTextChanged(), which then finds the field equal to the copy and announces no change.
        map->adress = stored->adress;
        map->latitude = stored->latitude;
        map->longitude = stored->longitude;
    }
    // An equal text is not set again, since setPlainText() would reset the cursor and the field's
    // own undo history.
    if (ui->edit_adress->toPlainText() != map->adress)
        ui->edit_adress->setPlainText(map->adress);
    showPosition(map);
}

void InspectorGoogleMap_general::showPosition(const TrelmDataGoogleMap *map)
{
    // Without the blockers the first setValue() would call onPositionTyped() while the other box
    // still holds its old value. Going from 48, 2 to 40, 10, the slot would read 40 and 2 and
    // write the 2 over the map's new longitude.
    const QSignalBlocker latitude(ui->spin_latitude);
    const QSignalBlocker longitude(ui->spin_longitude);
    ui->spin_latitude->setValue(map->latitude);
    ui->spin_longitude->setValue(map->longitude);
}

void InspectorGoogleMap_general::showStatus(const QString &text)
{
    ui->label_status->setText(text);
    ui->label_status->setVisible(!text.isEmpty());
}

void InspectorGoogleMap_general::onPositionTyped()
{
    TrelmDataGoogleMap *target = boundMap();
    if (!target)
        return;
    const double latitude = ui->spin_latitude->value();
    const double longitude = ui->spin_longitude->value();
    // Only a real difference is announced, so a signal that brings no new position makes no
    // change.
    if (latitude == target->latitude && longitude == target->longitude)
        return;
    target->latitude = latitude;
    target->longitude = longitude;
    propertiesManager()->notifyPropertyChanged();
}

// The stored pointers alone do not show that the map is still in use, so callers ask here each
// time instead of using mMapData directly. A null answer means there is nothing to edit.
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
    // The typed address is the map's as it stands, whether or not a search
    // finds it; typing into the field is one step, as in the other pages.
    TrelmDataGoogleMap *target = boundMap();
    if (!target)
        return;
    const QString typed = ui->edit_adress->toPlainText();
    // The field also signals when showBoundMap() fills it; the text equals the map's then, and no
    // change must be announced.
    if (typed == target->adress)
        return;
    target->adress = typed;
    propertiesManager()->notifyPropertyChanged();
}

QUrl InspectorGoogleMap_general::geocodingUrl(const QString &address)
{
    QUrl url(ApplicationSettings::instance().mapServiceAddress()
             + QStringLiteral("/maps/api/geocode/json"));
    // Encoded here, so that "&", "#" and "+" stay part of the address.
    QUrlQuery query;
    // The field can hold several lines, and simplified() turns each run of line breaks and blanks
    // into one blank before encoding. "1 Main St", a line break and "R&D" become
    // "1%20Main%20St%20R%26D". The encoded bytes are plain ASCII, so fromLatin1() loses nothing.
    query.addQueryItem(QStringLiteral("address"),
                       QString::fromLatin1(QUrl::toPercentEncoding(address.simplified())));
    query.addQueryItem(QStringLiteral("sensor"), QStringLiteral("true"));
    url.setQuery(query);
    return url;
}

// Starts a search and returns at once; urlDownloaded() finishes it. The wait cursor set here goes
// on a stack, so each search needs exactly one restore there. An earlier search still running is
// not stopped, but once mDownload is replaced its answer no longer counts.
void InspectorGoogleMap_general::onSearchAdress()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Map and address are noted now, because the selection and the field may change before the
    // answer comes. With no bound map the module stays null, and the answer is dropped.
    mSearchedModule = boundMap() ? mMapModule : nullptr;
    mSearchedAddress = ui->edit_adress->toPlainText();
    showStatus(tr("Searching the address..."));
    mDownload = new AsyncUrlDownload(this, true);
    // Connected before the download starts, so that its end cannot be missed.
    connect(mDownload, &AsyncUrlDownload::downloadFinished, this,
            &InspectorGoogleMap_general::urlDownloaded);
    mDownload->download(geocodingUrl(ui->edit_adress->toPlainText()));
}

// Returns true only for status "OK" with at least one result, which lets the caller take the first
// result without another check. Both output pointers may be null. The map is filled from each
// readable answer, even a refusal, and the error is set only when the answer is false.
bool InspectorGoogleMap_general::parseGeocodingAnswer(const QByteArray &answer, QVariantMap *map,
                                                      QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(answer, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        if (error)
            *error = tr("The map service's answer could not be read.");
        return false;
    }
    const QVariantMap result = document.object().toVariantMap();
    if (map)
        *map = result;
    const QString status = result.value(QStringLiteral("status")).toString();
    const bool found = !result.value(QStringLiteral("results")).toList().isEmpty();
    if (status == QLatin1String("OK") && found)
        return true;
    if (!error)
        return false;
    // "OK" with an empty list gets here too and is reported like "ZERO_RESULTS", as neither gives
    // a place.
    if (status == QLatin1String("OK") || status == QLatin1String("ZERO_RESULTS")) {
        *error = tr("The map service found no place at this address.");
        return false;
    }
    // The service says why it refused, such as the key it asks for.
    const QString reason = result.value(QStringLiteral("error_message")).toString().trimmed();
    *error = tr("The map service refused the search (%1).").arg(status.isEmpty() ? tr("no status") : status);
    if (!reason.isEmpty())
        *error += QLatin1Char(' ') + reason;
    return false;
}

void InspectorGoogleMap_general::urlDownloaded(bool ok, const QByteArray &answer)
{
    // This comes before every check, since an outdated or dropped answer must also take back the
    // cursor its search set.
    QApplication::restoreOverrideCursor();
    // Only the newest search applies, and only to the map it was made for.
    auto *download = qobject_cast<AsyncUrlDownload *>(sender());
    if (!download || download != mDownload.data())
        return;
    TrelmDataGoogleMap *target = boundMap();
    // The user may have selected another map, or removed this one, while the search ran. The
    // status is cleared, as it would otherwise go on saying that the search is running.
    if (!target || !mSearchedModule || mSearchedModule != mMapModule) {
        showStatus(QString());
        return;
    }

    QVariantMap map;
    QString error;
    if (!ok)
        error = tr("The map service could not be reached (%1).").arg(download->errorString());
    else
        parseGeocodingAnswer(answer, &map, &error);
    // An empty error text is the sign of success: a failed download sets one, and so does each
    // failing path of parseGeocodingAnswer() when it is given a place for it.
    if (!error.isEmpty()) {
        // The typed address is the map's all the same; its position is the
        // user's to type.
        showStatus(error + QLatin1Char(' ')
                   + tr("The address is kept; type the latitude and longitude of the place "
                        "below."));
        const QString typed = mSearchedAddress;
        if (typed != target->adress) {
            target->adress = typed;
            propertiesManager()->notifyPropertyChanged();
        }
        return;
    }
    // first() needs a list that is not empty, which the parser has already made sure of here.
    const QVariantMap first = map.value(QStringLiteral("results")).toList().first().toMap();
    const QString address = first.value(QStringLiteral("formatted_address")).toString();
    const QVariantMap location = first.value(QStringLiteral("geometry"))
                                     .toMap()
                                     .value(QStringLiteral("location"))
                                     .toMap();
    showStatus(QString());
    target->adress = address;
    {
        // The field and, in showPosition(), the spin boxes are filled with their signals blocked,
        // so address and position reach the properties manager as one change, through the
        // notification at the end.
        const QSignalBlocker blocker(ui->edit_adress);
        ui->edit_adress->setPlainText(address);
    }
    target->longitude = location.value(QStringLiteral("lng")).toDouble();
    target->latitude = location.value(QStringLiteral("lat")).toDouble();
    showPosition(target);
    propertiesManager()->notifyPropertyChanged();
}
