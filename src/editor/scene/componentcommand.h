#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QUndoCommand>

class WysiwygComponent;
class WysiwygScene;

// Base of the undo commands of the page scene. A command never keeps a
// pointer to a component: it names components by id and keeps their states
// as "dump" texts or geometries, so that a removed component can come back
// under its old id.
class ComponentCommand : public QUndoCommand
{
    Q_DECLARE_TR_FUNCTIONS(WysiwygScene)

public:
    explicit ComponentCommand(WysiwygScene *scene, QUndoCommand *parent = nullptr);
    ~ComponentCommand() override;

    // When set (the default), undo and redo end by selecting the components
    // they affected. The undo history clears it on every command of a jump
    // but the last.
    void setSelectAffected(bool select);
    bool selectsAffected() const { return m_selectAffected; }

    // The element part of a command text, from component display names:
    // the name alone for one entry, else "<count> elements (<names>)" with
    // the first four distinct names.
    static QString elementsText(const QStringList &names);

protected:
    WysiwygScene *scene() const;
    // The display name of a component, from its editor object.
    static QString displayName(const WysiwygComponent *item);
    // Makes items the scene's selection when the command selects.
    void selectIfAsked(const QList<WysiwygComponent *> &items) const;

private:
    WysiwygScene *m_scene;
    bool m_selectAffected = true;
};
