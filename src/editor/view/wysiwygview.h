#pragma once

#include <QGraphicsView>
#include <QPointer>
#include <QString>

class ComponentRenderQueue;
class QKeyEvent;
class QWheelEvent;
class WebPageData;
class WysiwygInspector;
class WysiwygScene;
class WysiwygUndoHistoryDialog;

// The view through which the user edits one page: it shows a WysiwygScene,
// zooms it, carries the page's modified flag, owns the page's floating
// inspector window and turns Backspace and the arrow keys into edits of the
// selection. The page editor derives from it and creates the inspector
// pages.
class WysiwygView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit WysiwygView(QWidget *parent = nullptr);
    ~WysiwygView() override;

    WysiwygScene *scene() const;
    // Shows scene, or a new scene (whose parent is the view's parent) when
    // scene is null, and becomes its view.
    void attachScene(WysiwygScene *scene);
    // The shared renderer of the shown components.
    ComponentRenderQueue *componentRenderQueue() const;
    // The inspector window; null until initializeWysiwygView().
    WysiwygInspector *inspector() const;
    // The inspector page whose class name is className, letter case aside
    // ("InspectorHyperlink"); null without one.
    QObject *toolBarAction(const QString &className) const;
    void setInspectorParent(QWidget *parent);
    void setUndoEmptyLabel(const QString &label);
    double zoomFactor() const;
    bool isModified() const;
    // Reloads and redraws every visible component.
    void refreshAllComponents();
    // Has every shown component show its data again, each loading anew
    // only what changed.
    void updateAllComponents();
    // Backspace and the arrow keys; true when the key was used.
    bool handleKey(QKeyEvent *event);

    // The site language in which the page's own components are shown, and
    // the one of the template's components; empty in the base view, which
    // knows no site.
    virtual QString currentLanguage() const;
    virtual QString templateLanguage() const;
    // Shows the components again for the languages they are shown in;
    // nothing in the base view.
    virtual void changeLanguage();
    // The page or template the view shows; null in the base view, which
    // knows no site. Components created on the scene record it as theirs.
    virtual WebPageData *shownPage() const;
    // Shows the page or template being edited again, as it is stored; a view
    // that edits no page shows nothing new.
    virtual void reloadCurrentPageOrTemplate();
    // The undo history window while it is open.
    WysiwygUndoHistoryDialog *undoHistory() const;

    // Folder of the editor's images, handed to the scene when attached.
    QString imageFolder;

signals:
    void modified(bool modified);
    void zoomChanged(qreal zoom);

public slots:
    // A change made outside the undo history (layers, guides, the page's
    // properties) marks the page modified until it is saved; false marks it
    // saved, at the history's current step.
    void setModified(bool modified);
    void setModified();
    // After a step of the undo history: modified while the history is away
    // from the step last saved, or something changed outside it.
    void followHistory();
    void showUndoHistory();
    void hideInspector();
    void showInspector();
    void action_unselectAllComponents();
    // Replaces the inspector window by a new one with its pages.
    void initializeWysiwygView();
    void resetZoom();
    void zoomIn();
    void zoomOut();
    void selectionChange();
    // Draws the scene's background again: its cache empties only for a new
    // brush.
    virtual void refreshBackground();

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    // Run once by the page editor when it is built.
    virtual void resetEditor();
    // Creates every inspector page and registers it with the inspector.
    virtual void createInspectorSheets() = 0;

private:
    void applyZoom();
    // reloadSources: each component also loads again what its shown data
    // refers to.
    void refreshComponents(bool reloadSources);
    void showModified(bool modified);

    ComponentRenderQueue *m_renderQueue;
    QPointer<WysiwygInspector> m_inspector;
    QPointer<WysiwygUndoHistoryDialog> m_undoHistory;
    QWidget *m_inspectorParent = nullptr;
    double m_zoom = 1.0;
    QString m_undoEmptyLabel;
    bool m_changedOutsideHistory = false;
};
