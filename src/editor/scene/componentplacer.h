#pragma once

#include <QPoint>
#include <QString>

#include <optional>

class QMimeData;
class QUndoCommand;
class WysiwygComponent;
class WysiwygDataGeneric;
class WysiwygScene;

// Puts components on a scene's page as undo steps: a new element on a free
// spot in sight, an inserted component inside the editable area, pasted
// components above the rest. It refuses a second shop component that may
// exist only once per page and keeps the scene's last insertion point.
class ComponentPlacer
{
public:
    explicit ComponentPlacer(WysiwygScene &scene);

    // See WysiwygScene::addNewComponent, insertComponent and
    // pasteComponents, which hand their work over to these.
    WysiwygComponent *addNew(const QString &typeName, const QString &undoText);
    WysiwygComponent *insert(WysiwygDataGeneric *data, const QString &undoText,
                             const std::optional<QPoint> &position, bool isNew,
                             QUndoCommand *parent = nullptr);
    void paste(const QString &label, const QMimeData *mimeData, const QString &key,
               const QString &pathResources, const QString &pageKey);

private:
    WysiwygScene &m_scene;
};
