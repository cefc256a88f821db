#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

class QTimeLine;
class QTimer;
class QVBoxLayout;
class WysiwygComponent;
class WysiwygComponentGeometricData;
class WysiwygInspectorSheet;
class WysiwygModuleGeneric;
class WysiwygScene;
class WysiwygToolBar;
class WysiwygToolBarButton;

// The floating properties window of a page view. It holds inspector pages,
// one tool-bar button per page, and shows one page at a time: on each
// selection change it offers the pages all selected components ask for, in
// the order the first of them names them, renews their reference data and
// binds the offered pages to them. Where it builds the kinds' pages, it
// makes the pages a selected component's kind declares the first time that
// kind is selected, or earlier when an opened page holds the kind, and
// keeps them. It fades
// in and out, remembers where the user put it, pulls itself back onto the
// screen and stays away once the user closed it, until asked for again.
class WysiwygInspector : public QWidget
{
    Q_OBJECT

public:
    WysiwygInspector(QWidget *parent, WysiwygScene *scene);
    ~WysiwygInspector() override;

    WysiwygScene *scene() const;
    WysiwygToolBar *toolBar() const;

    // Registers a page with a button showing its icon and its title.
    void addSheet(WysiwygInspectorSheet *page);
    // Whether a selection makes the pages its kinds declare (see
    // ComponentRegistry) that the window does not hold yet; otherwise it
    // offers only the pages added to it.
    void setBuildsKindPages(bool builds);
    // Where it builds the kinds' pages: makes those of className's kind it
    // does not hold yet ahead of its first selection, one page per turn of
    // the event loop, so that neither the opening of a page nor its first
    // selection waits for all of them at once.
    void prepareKindPages(const QString &className);
    // Rebinds the pages in use, after component data changed behind them.
    void refreshSheets();
    // Rebinds the pages in use, shown or not, when they edit one of modules:
    // the data and reference copies of those took another state (an undo, a
    // redo), which the pages must show before the user edits again.
    void rebindSheetsOf(const QList<WysiwygModuleGeneric *> &modules);
    void refreshGeometrySheet();
    WysiwygInspectorSheet *currentSheet() const;
    void showSheet(WysiwygInspectorSheet *page);
    // The page whose class name is className, or null.
    WysiwygInspectorSheet *sheetByClassName(const QString &className) const;
    WysiwygInspectorSheet *geometrySheet() const;
    // The edited components that still exist.
    QList<WysiwygModuleGeneric *> editedModules() const;

    void fadeOut(bool immediately);
    void appear();
    // Whether the user wants the window; false keeps it away from
    // selection changes.
    void setShownByUser(bool shown);
    bool isClosedByUser() const;
    // Where appear() puts the window.
    QPoint savedPosition() const;

public slots:
    // Percent; 0 hides the window, 100 shows it.
    void setOpacityValue(int value);
    void slot_selectionChanged(const QList<WysiwygComponent *> &list, bool b_init_sheet);
    void slot_selectionChanged(const QList<WysiwygComponent *> &list);
    void geometryChanged(const WysiwygComponentGeometricData &geo);
    void toolBar_buttonClicked(WysiwygToolBarButton *button);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void keepOnScreen();
    void clearSheetsInUse();
    void setSheetInUse(WysiwygInspectorSheet *page, bool inUse);
    void bindSheet(WysiwygInspectorSheet *page);
    void buildKindPages(const QList<WysiwygModuleGeneric *> &modules);
    void buildNextPreparedPage();
    // The pages module asks for now, in its order.
    static QStringList offeredNames(const WysiwygModuleGeneric *module);
    QList<WysiwygInspectorSheet *> sheets() const;

    WysiwygToolBar *m_toolBar;
    QVBoxLayout *m_mainLayout;
    QList<QPointer<WysiwygModuleGeneric>> m_modules;
    bool m_closedByUser = false;
    bool m_buildsKindPages = false;
    // The kinds whose pages are made ahead: all asked for, those with pages
    // still to make, and the next page of the first of those.
    QSet<QString> m_preparedKinds;
    QStringList m_kindsToPrepare;
    int m_nextPreparedPage = 0;
    QTimer *m_prepareTimer;
    QPoint m_savedPosition;
    QTimeLine *m_fadeTimeLine;
    WysiwygScene *m_scene;
};
