/*
 * Gives the scene's undo commands their shared parts: the scene pointer, the wording of labels and
 * the closing selection step. A derived command collects display names while it is built, turns
 * them into its text, and after undo or redo hands over the components it touched. The selection
 * step does nothing when selecting is switched off or the scene is null.
 */
#include "editor/scene/componentcommand.h"

#include "editor/framework/wysiwygcomponent.h"
#include "editor/framework/wysiwygmodulegeneric.h"
#include "editor/scene/wysiwygscene.h"

ComponentCommand::ComponentCommand(WysiwygScene *scene, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_scene(scene)
{
}

ComponentCommand::~ComponentCommand() = default;

void ComponentCommand::setSelectAffected(bool select)
{
    m_selectAffected = select;
}

QString ComponentCommand::elementsText(const QStringList &names)
{
    if (names.size() == 1)
        return names.first();
    QStringList distinct;
    for (const QString &name : names) {
        if (!distinct.contains(name))
            distinct.append(name);
    }
    const QString shown = distinct.size() < 4
        ? distinct.join(QLatin1Char(','))
        : distinct.mid(0, 4).join(QLatin1Char(',')) + QStringLiteral("...");
    // The count includes repeats, the list does not: A, A, B gives "3 elements (A,B)".
    return tr("%1 elements (%2)").arg(QString::number(names.size()), shown);
}

WysiwygScene *ComponentCommand::scene() const
{
    return m_scene;
}

QString ComponentCommand::displayName(const WysiwygComponent *item)
{
    return item && item->module() ? item->module()->componentName() : QString();
}

void ComponentCommand::selectIfAsked(const QList<WysiwygComponent *> &items) const
{
    if (m_selectAffected && m_scene)
        m_scene->selectComponents(items);
}
