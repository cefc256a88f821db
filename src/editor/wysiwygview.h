#pragma once

#include <QGraphicsView>
#include <QPointer>

class WysiwygInspector;
class WysiwygScene;

// The view through which the user edits one page: it shows a WysiwygScene
// and owns the page's floating inspector window. The page editor derives
// from it and creates the inspector pages.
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
    // The inspector window; null until initializeWysiwygView().
    WysiwygInspector *inspector() const;
    void setInspectorParent(QWidget *parent);

public slots:
    // Replaces the inspector window by a new one with its pages.
    void initializeWysiwygView();

protected:
    // Creates every inspector page and registers it with the inspector.
    virtual void createInspectorSheets() = 0;

private:
    QPointer<WysiwygInspector> m_inspector;
    QWidget *m_inspectorParent = nullptr;
};
