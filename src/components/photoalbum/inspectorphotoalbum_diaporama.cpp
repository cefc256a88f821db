/*
 * Fills the delay list, binds the slide-show controls to the album's fields, and renews definition
 * files when the manager reports a change. onPropsChanged() acts after a successful
 * initMapProperties() and ignores reports that arrive during its own renewal, which runs through
 * the same manager.
 */
#include "components/photoalbum/inspectorphotoalbum_diaporama.h"

#include "components/photoalbum/trelmdataphotoalbum.h"
#include "components/photoalbum/trelmmodulephotoalbum.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"

#include "ui_inspect_photoalbum_diaporama.h"

#include <QIcon>
#include <QScopedValueRollback>

bool InspectorPhotoAlbum_diaporama::sRecording = false;

namespace {

const int LongestDelay = 15;

} // namespace

InspectorPhotoAlbum_diaporama::InspectorPhotoAlbum_diaporama(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui_inspect_photoalbum_diaporamaClass>())
{
    ui->setupUi(this);
    // The number of seconds is the item data, not the index: the entry "5 s" has data 5 at index
    // 4.
    for (int seconds = 1; seconds <= LongestDelay; ++seconds)
        ui->cb_default_diaporama_time->addItem(QIcon(), QStringLiteral("%1 s").arg(seconds), seconds);
    connect(propertiesManager(), &WysiwygPropertiesManager::propertiesChanged, this,
            &InspectorPhotoAlbum_diaporama::onPropsChanged);
}

InspectorPhotoAlbum_diaporama::~InspectorPhotoAlbum_diaporama() = default;

int InspectorPhotoAlbum_diaporama::minimumSheetHeight() const
{
    return 0;
}

QString InspectorPhotoAlbum_diaporama::iconName() const
{
    return QStringLiteral("inspect_photoalbum_diaporama.png");
}

bool InspectorPhotoAlbum_diaporama::acceptsMultipleSelection() const
{
    return true;
}

void InspectorPhotoAlbum_diaporama::initMapProperties(WysiwygDataGeneric *data,
                                                      WysiwygModuleGeneric *module)
{
    // Dropped first, so that data or a module of another kind leaves the page without an album
    // instead of with the previous one.
    mAlbum = nullptr;
    auto *albumModule = qobject_cast<TrelmModulePhotoAlbum *>(module);
    auto *album = dynamic_cast<TrelmDataPhotoAlbum *>(data);
    if (!albumModule || !album)
        return;
    mAlbum = album;
    // Binding makes sure the album holds a captions record for the
    // language being edited.
    album->languageData(albumModule->getCurrentLangCode(), true);
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->bindCheckBox(ui->cb_show_diaporama_button, &album->design.enabled_diaporama);
    manager->bindCheckBox(ui->cb_random_diaporama, &album->design.random_diaporama_startup);
    // The delay belongs to the album itself, while the two switches above sit in its design.
    manager->bindComboBox(ui->cb_default_diaporama_time, &album->default_diaporama_time);
}

void InspectorPhotoAlbum_diaporama::onPropsChanged()
{
    if (sRecording || !mAlbum)
        return;
    // Set before the call, since a report may come back while it still runs.
    const QScopedValueRollback<bool> recording(sRecording, true);
    TrelmModulePhotoAlbum::refreshDefinitionFiles(propertiesManager());
}
