#pragma once

#include "editor/inspector/wysiwyginspectorsheet.h"

#include <QByteArray>
#include <QPointer>
#include <QVariantMap>

#include <memory>

class AsyncUrlDownload;
class TrelmDataGoogleMap;
class Ui_inspect_googlemap_generalClass;

// The map's page: its address, kept and published as typed (typing is one
// undo step), and a search of the typed address through the map service's
// geocoding, whose first place found becomes the map's address and
// position in one undoable change. The service answers only sites holding
// a key of their own: when it finds nothing, refuses or cannot be reached,
// the page says why, the typed address stays the map's, and the position
// is typed in the latitude and longitude boxes (each change one undo step).
class InspectorGoogleMap_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorGoogleMap_general(QWidget *parent = nullptr);
    ~InspectorGoogleMap_general() override;

    QString iconName() const override;
    bool acceptsMultipleSelection() const override;
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    // True when answer is a JSON object whose "status" is "OK" and which
    // lists a place; otherwise error tells the user why.
    static bool parseGeocodingAnswer(const QByteArray &answer, QVariantMap *map, QString *error);
    // The geocoding request of address: its lines and runs of blanks
    // become single blanks, and the text is sent as one query value.
    static QUrl geocodingUrl(const QString &address);

    const Ui_inspect_googlemap_generalClass &form() const { return *ui; }

public slots:
    void onTextChanged();
    void onSearchAdress();
    void urlDownloaded(bool ok, const QByteArray &answer);
    void onPositionTyped();

private:
    // The bound map while its component is still in the page.
    TrelmDataGoogleMap *boundMap() const;
    void showPosition(const TrelmDataGoogleMap *map);
    // The bound map's address and position as the record holds them.
    void showBoundMap();
    // Below the Apply button; hidden when empty.
    void showStatus(const QString &text);

    std::unique_ptr<Ui_inspect_googlemap_generalClass> ui;
    TrelmDataGoogleMap *mMapData = nullptr;
    // The editor object of the bound map: it goes away with the component.
    QPointer<WysiwygModuleGeneric> mMapModule;
    // The newest search and the editor object of the map it was made for;
    // older answers and answers for another map only restore the cursor.
    QPointer<AsyncUrlDownload> mDownload;
    QPointer<WysiwygModuleGeneric> mSearchedModule;
    QString mSearchedAddress;
    QMetaObject::Connection mUndoConnection;
};
