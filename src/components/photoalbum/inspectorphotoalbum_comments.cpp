/*
 * Binds three controls of the page to the album's design fields and renews definition files after
 * a property change. initMapProperties() chooses the album; until it succeeds, onPropsChanged()
 * does nothing. The renewal goes through the same properties manager whose signal starts it, so a
 * class-wide flag breaks the loop.
 */
#include "components/photoalbum/inspectorphotoalbum_comments.h"

#include "components/photoalbum/trelmdataphotoalbum.h"
#include "components/photoalbum/trelmmodulephotoalbum.h"
#include "editor/inspector/wysiwygpropertiesmanager.h"

#include "ui_inspect_photoalbum_comments.h"

#include <QScopedValueRollback>

bool InspectorPhotoAlbum_comments::sRecording = false;

InspectorPhotoAlbum_comments::InspectorPhotoAlbum_comments(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui_inspect_photoalbum_commentsClass>())
{
    ui->setupUi(this);
    connect(propertiesManager(), &WysiwygPropertiesManager::propertiesChanged, this,
            &InspectorPhotoAlbum_comments::onPropsChanged);
}

InspectorPhotoAlbum_comments::~InspectorPhotoAlbum_comments() = default;

int InspectorPhotoAlbum_comments::minimumSheetHeight() const
{
    return 0;
}

QString InspectorPhotoAlbum_comments::iconName() const
{
    return QStringLiteral("inspect_photoalbum_comments.png");
}

bool InspectorPhotoAlbum_comments::acceptsMultipleSelection() const
{
    return true;
}

void InspectorPhotoAlbum_comments::initMapProperties(WysiwygDataGeneric *data,
                                                     WysiwygModuleGeneric *module)
{
    // Cleared before the checks, so that a failed binding leaves no earlier album behind for
    // onPropsChanged().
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
    // The controls receive pointers into the album itself, so the album must outlive the binding.
    PhotoAlbumDesign &design = album->design;
    manager->bindGroupBox(ui->cb_enabled_comment_zone, &design.display_comment_zone);
    manager->bindCheckBox(ui->cb_fill_comment_in_tooltip_by_default,
                          &design.tooltip_display_comment_by_default);
    manager->bindCheckBox(ui->cb_display_comment_number_img, &design.comment_display_ImageNumber);
}

void InspectorPhotoAlbum_comments::onPropsChanged()
{
    if (sRecording || !mAlbum)
        return;
    // Restored to its former value on leaving the scope, by whatever path; being static, the flag
    // also stops other instances of this page.
    const QScopedValueRollback<bool> recording(sRecording, true);
    TrelmModulePhotoAlbum::refreshDefinitionFiles(propertiesManager());
}
