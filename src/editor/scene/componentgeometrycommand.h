#pragma once

#include "core/serialization/wysiwygcomponentgeometricdata.h"
#include "editor/scene/componentcommand.h"

#include <QList>
#include <QStringList>
#include <QVector>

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
    // The same for components of the scene at hand, without looking them up.
    ComponentGeometryCommand(WysiwygScene *scene, const QList<WysiwygComponent *> &items,
                             const QString &kind,
                             const QList<WysiwygComponentGeometricData> &redoGeometries,
                             QUndoCommand *parent = nullptr);
    ~ComponentGeometryCommand() override;

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;
    // Whether undoing or redoing it selects exactly the components of
    // selected: a step over the selection as it stands, which it leaves as
    // it is.
    bool reselects(const QList<WysiwygComponent *> &selected) const;

private:
    void add(WysiwygComponent *item, const QString &id, const WysiwygComponentGeometricData &redo,
             QStringList *names);
    void setLabel(const QString &kind, const QStringList &names);
    void apply(const QVector<WysiwygComponentGeometricData> &geometries);
    // The components of m_ids (null for an id without one): a step of many
    // components looks them up again only after components came or went.
    const QVector<WysiwygComponent *> &components() const;

    QVector<WysiwygComponentGeometricData> m_undoGeometries;
    QVector<WysiwygComponentGeometricData> m_redoGeometries;
    QStringList m_ids;
    QString m_kind;
    mutable QVector<WysiwygComponent *> m_components;
    mutable quint64 m_componentsGeneration = 0;
};
