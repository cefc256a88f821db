/*
 * Builds the scene's edit actions, keeps them in a map by name and decides what a trigger does.
 * Cut, undo, redo and duplicate call the scene directly; the other five first offer their key
 * through takenElsewhere() and run the scene's command only when nothing took it. The undo stack's
 * text signals drive refreshUndoTexts(), which also brings the enabled states up to date. make()
 * replaces the whole set, so QAction pointers fetched earlier are invalid after it.
 */
#include "editor/scene/sceneeditactions.h"

#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygview.h"
#include "widgets/styled/oveventfilter.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QUndoStack>
#include <QVariant>
#include <QWidget>

#include <functional>

namespace {

// The text of an undo step up to its "@": what follows names the component.
QString beforeAt(const QString &text)
{
    const int at = text.indexOf(QLatin1Char('@'));
    return at < 0 ? text : text.left(at);
}

} // namespace

SceneEditActions::SceneEditActions(WysiwygScene &scene)
    : m_scene(scene)
{
    // The connections last as long as the stack and the scene, but the lambdas use this object, so
    // it has to be there for as long as the stack can signal.
    QUndoStack *stack = m_scene.undoStack();
    QObject::connect(stack, &QUndoStack::undoTextChanged, &m_scene, [this] { refreshUndoTexts(); });
    QObject::connect(stack, &QUndoStack::redoTextChanged, &m_scene, [this] { refreshUndoTexts(); });
}

void SceneEditActions::make()
{
    // Deleting an action takes it off its widgets and nulls m_undo and m_redo, which are
    // QPointers. The map holds plain pointers and has to be cleared at once.
    qDeleteAll(m_actions);
    m_actions.clear();

    const auto make = [this](const QString &name, const QString &text, QObject *parent,
                             const std::function<void()> &run) {
        auto *action = new QAction(text, parent);
        QObject::connect(action, &QAction::triggered, &m_scene, run);
        m_actions.insert(name, action);
        return action;
    };
    make(QStringLiteral("cut"), QCoreApplication::translate("QLineEdit", "Cu&t"), &m_scene,
         [this] { m_scene.action_cutSelection(); })
        ->setShortcut(QKeySequence::Cut);
    make(QStringLiteral("copy"), QCoreApplication::translate("QLineEdit", "&Copy"), &m_scene,
         [this] { copy(); })
        ->setShortcut(QKeySequence::Copy);
    make(QStringLiteral("paste"), QCoreApplication::translate("QLineEdit", "&Paste"), &m_scene,
         [this] { paste(); })
        ->setShortcut(QKeySequence::Paste);
    // The plain word stands only until refreshUndoTexts() adds the step's name; m_undo and m_redo
    // are kept so that it can reach the two without a lookup by name.
    m_undo = make(QStringLiteral("undo"), QStringLiteral("Undo"), &m_scene,
                  [this] { m_scene.undo(); });
    m_undo->setShortcut(QKeySequence::Undo);
    m_redo = make(QStringLiteral("redo"), QStringLiteral("Redo"), &m_scene,
                  [this] { m_scene.redo(); });
    m_redo->setShortcut(QKeySequence::Redo);
    WysiwygView *view = m_scene.view();
    // The cast gives both branches of the conditional a common type, as a view pointer and a scene
    // pointer have none by themselves.
    QObject *viewParent = view ? static_cast<QObject *>(view) : &m_scene;
    make(QStringLiteral("select_all"), WysiwygScene::tr("Select All"), viewParent,
         [this] { selectAll(); })
        ->setShortcut(QKeySequence::SelectAll);
    make(QStringLiteral("unselect"), WysiwygScene::tr("Unselect"), &m_scene,
         [this] { unselectAll(); })
        ->setShortcut(QKeySequence(QStringLiteral("SHIFT+CTRL+A")));
    make(QStringLiteral("delete"), QCoreApplication::translate("QLineEdit", "Delete"), &m_scene,
         [this] { removeSelection(); })
        ->setShortcuts(QList<QKeySequence>{QKeySequence(QKeySequence::Delete)});
    make(QStringLiteral("duplicate"), WysiwygScene::tr("Duplicate"), &m_scene,
         [this] { m_scene.action_duplicate(); })
        ->setShortcut(QKeySequence(QStringLiteral("CTRL+D")));
}

void SceneEditActions::reinstall(QWidget *widget)
{
    const QList<QAction *> old = widget->actions();
    // Every action of the widget is deleted, also one that is not in the map. Taking the entry out
    // first matters: make() deletes whatever the map still holds and would otherwise delete the
    // same action twice.
    for (QAction *action : old) {
        widget->removeAction(action);
        m_actions.remove(m_actions.key(action));
        delete action;
    }
    make();
}

QAction *SceneEditActions::action(const QString &name) const
{
    return m_actions.value(name, nullptr);
}

void SceneEditActions::addTo(QWidget *widget, const QString &name) const
{
    if (widget && m_actions.contains(name))
        widget->addAction(m_actions.value(name));
}

void SceneEditActions::setEnabled(const QString &name, bool enabled)
{
    if (QAction *found = action(name))
        found->setEnabled(enabled);
}

void SceneEditActions::refreshUndoTexts()
{
    const QUndoStack *stack = m_scene.undoStack();
    if (m_undo) {
        // A step called "Move@box" reads "Undo Move"; with nothing to undo, the step's text is
        // empty and only the word and the space remain.
        m_undo->setText(QCoreApplication::translate("QUndoStack", "Undo") + QLatin1Char(' ')
                        + beforeAt(stack->undoText()));
    }
    if (m_redo) {
        m_redo->setText(QCoreApplication::translate("QUndoStack", "Redo") + QLatin1Char(' ')
                        + beforeAt(stack->redoText()));
    }
    // The constructor connects the text signals alone, so this call is what keeps the enabled
    // states in step with the stack.
    refreshUndoEnabled();
}

void SceneEditActions::refreshUndoEnabled()
{
    const QUndoStack *stack = m_scene.undoStack();
    if (m_undo)
        m_undo->setEnabled(stack->canUndo());
    if (m_redo)
        m_redo->setEnabled(stack->canRedo());
}

void SceneEditActions::selectAll()
{
    if (!takenElsewhere(QKeySequence::SelectAll))
        m_scene.action_selectAllComponents();
}

void SceneEditActions::removeSelection()
{
    if (!takenElsewhere(QKeySequence::Delete))
        m_scene.action_removeSelectedComponents();
}

void SceneEditActions::copy()
{
    // A click in a menu comes through here just like the key, so Copy from the menu also reaches a
    // text field that has the focus.
    if (!takenElsewhere(QKeySequence::Copy))
        m_scene.action_copySelection();
}

void SceneEditActions::paste()
{
    if (!takenElsewhere(QKeySequence::Paste))
        m_scene.action_pasteSelection();
}

void SceneEditActions::unselectAll()
{
    if (!takenElsewhere(QKeySequence(QStringLiteral("SHIFT+CTRL+A"))))
        m_scene.clearSelection();
}

bool SceneEditActions::takenElsewhere(const QKeySequence &key) const
{
    // The order is the priority: the focus widget is asked only when the scene's own dispatch did
    // not take the key, so one key press is not acted on twice.
    return m_scene.dispatchShortcut(key) || focusWidgetTakes(key);
}

bool SceneEditActions::focusWidgetTakes(const QKeySequence &key)
{
    return OvEventFilter::instance()->dispatchToFocusWidget(QEvent::ShortcutOverride,
                                                            QVariant::fromValue(key));
}
