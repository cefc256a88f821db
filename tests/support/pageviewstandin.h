#pragma once

#include "editor/inspector/wysiwyginspector.h"
#include "editor/inspector/wysiwyginspectorsheet.h"
#include "editor/view/wysiwygview.h"

#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

class WebPageData;

// The page view as far as the tests of the editor need it, without the
// site the program's page editor brings: its inspector holds the pages a
// test's factory makes (none by default), its components are shown in the
// language it is told (none by default) and it shows the page it is told
// (none by default). It counts the language changes it is asked for. Like
// the views it stands in for, it has no meta-object of its own.
class PageViewStandIn : public WysiwygView
{
public:
    // Makes the inspector's pages, with the inspector as their parent.
    using SheetFactory = std::function<QList<WysiwygInspectorSheet *>(WysiwygInspector *)>;

    explicit PageViewStandIn(QWidget *parent = nullptr);

    // A factory of one page of each class, in the order given.
    template<class... Sheets>
    static SheetFactory sheetsOf()
    {
        return [](WysiwygInspector *inspector) {
            return QList<WysiwygInspectorSheet *>{new Sheets(inspector)...};
        };
    }

    // The pages of the inspectors made from now on (by resetEditor() and
    // initializeWysiwygView()).
    void setSheetFactory(const SheetFactory &factory) { m_factory = factory; }
    // The pages of the current inspector, in their order.
    QList<WysiwygInspectorSheet *> sheets() const { return m_sheets; }
    // Its first page of class Sheet; null without one.
    template<class Sheet>
    Sheet *sheet() const
    {
        for (WysiwygInspectorSheet *page : m_sheets) {
            if (auto *typed = qobject_cast<Sheet *>(page))
                return typed;
        }
        return nullptr;
    }

    void setLanguage(const QString &language) { m_language = language; }
    QString currentLanguage() const override { return m_language; }
    void changeLanguage() override { ++m_languageChanges; }
    int languageChanges() const { return m_languageChanges; }

    void setShownPage(WebPageData *page) { m_shownPage = page; }
    WebPageData *shownPage() const override { return m_shownPage; }

    // What the page editor runs once when it is built: a new inspector
    // with its pages.
    using WysiwygView::resetEditor;

    // Makes the view a window of its own holding its inspector, over a new
    // scene of sceneRect, its editor reset, then shows it at size and makes
    // it the active window; false when it did not become active in time.
    bool showAsWindow(const QSize &size, const QRectF &sceneRect = QRectF(0, 0, 1000, 1000));

protected:
    void createInspectorSheets() override;

private:
    SheetFactory m_factory;
    QList<WysiwygInspectorSheet *> m_sheets;
    QString m_language;
    int m_languageChanges = 0;
    WebPageData *m_shownPage = nullptr;
};
