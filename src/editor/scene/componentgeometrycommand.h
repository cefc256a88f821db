#pragma once

#include "core/serialization/wysiwygcomponentgeometricdata.h"
#include "editor/scene/componentcommand.h"

#include <QList>
#include <QSet>
#include <QStringList>

// Applies geometries to components. kind says what changed ("move",
// "resize", "z_index", "rotation" or a caller's own word); consecutive
// commands of one kind on the same components are one undo step, except
// moves.
class ComponentGeometryCommand : public ComponentCommand
{
public:
    enum { Id = 1 };

    // redoGeometries: the new geometry of each component, in the order of
    // ids. An id without a component (or without a new geometry) is left
    // out.
    ComponentGeometryCommand(WysiwygScene *scene, const QStringList &ids, const QString &kind,
                             const QList<WysiwygComponentGeometricData> &redoGeometries,
                             QUndoCommand *parent = nullptr);
    ~ComponentGeometryCommand() override;

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;
    // Whether undoing or redoing it selects exactly the components of ids:
    // a step over the selection as it stands, which it leaves as it is.
    bool reselects(const QSet<QString> &ids) const;

private:
    void apply(const QList<WysiwygComponentGeometricData> &geometries);

    QList<WysiwygComponentGeometricData> m_undoGeometries;
    QList<WysiwygComponentGeometricData> m_redoGeometries;
    QStringList m_ids;
    QString m_kind;
};
