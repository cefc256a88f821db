#pragma once

#include <QPoint>

#include <optional>

#include "editor/scene/componentcommand.h"

#include <QString>

class WysiwygComponent;

// Creates one component from its data class name and "dump". Every redo
// gives the component a fresh id.
class ComponentInsertCommand : public ComponentCommand
{
public:
    ComponentInsertCommand(WysiwygScene *scene, const QString &text, const QString &typeName,
                           const QString &dump, bool editable, bool isNew,
                           QUndoCommand *parent = nullptr);
    ~ComponentInsertCommand() override;

    void undo() override;
    void redo() override;

    // Creates the component under a fresh id and returns it; null when
    // nothing could be created. A group of insertions creates its children
    // through it.
    WysiwygComponent *createComponent();
    // Takes the component of the last creation out of the scene.
    void removeComponent();
    // The id given by the last creation; empty before it or when it failed.
    QString componentId() const;
    // Moves the created component to position, and creates it there from
    // now on: a new component placed again once its family gave it its
    // own size.
    void setPosition(const QPoint &position);

private:
    QString m_commandText;
    QString m_dumpText;
    QString m_typeName;
    bool m_isNew;
    QString m_componentId;
    bool m_editable;
    std::optional<QPoint> m_position;
};
