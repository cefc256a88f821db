#include "editor/editorsitefixture.h"

#include "components/forms/inspectorform_text_design.h"
#include "components/forms/trelmdatacontactform.h"
#include "editor/inspector/wysiwygtoolbar.h"
#include "editor/inspector/wysiwygtrelmaticview.h"
#include "editor/scene/wysiwygcomponent.h"
#include "editor/scene/wysiwyginspector.h"
#include "editor/scene/wysiwygscene.h"
#include "generation/htmlelementtemplatecontext.h"
#include "generation/librariesresource.h"
#include "testpaths.h"
#include "ui_inspect_form_text_design.h"

#include <QCheckBox>
#include <QComboBox>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// The user's choice of an entry: shown, then reported as activated.
void choose(QComboBox *combo, int value)
{
    const int index = combo->findData(value);
    QVERIFY2(index >= 0, qPrintable(combo->objectName()));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

QStringList entries(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

// Takes the project's messages meant for the main window.
class FormsMainWindowStandIn : public QObject
{
    Q_OBJECT

public slots:
    void onPageSaved(QString) {}
    void displayWarning(QString, QString) {}
};

// The contact form's pages in the page editor's own inspector: which pages
// a selection gets and what the text and design page writes.
class tst_ContactFormInspectorPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void formGetsItsPagesUnderItsTitle();
    void textDesignNotOfferedBesideAnotherKind();
    void labelSizeIsShownAndStored();
    void resetButtonLeavesTheHtml();
    void twoFormsTakeOneChangeInOneStep();

private:
    WysiwygComponent *place(const QString &typeName = QStringLiteral("TrelmDataContactForm"));
    void selectOnly(const QList<WysiwygComponent *> &items);
    static TrelmDataContactForm *stored(WysiwygComponent *item)
    {
        return item ? dynamic_cast<TrelmDataContactForm *>(item->componentData()) : nullptr;
    }
    WysiwygInspector *inspector() const { return view->inspector(); }
    QStringList offered() const
    {
        QStringList names;
        for (QWidget *page : inspector()->toolBar()->offeredWidgets())
            names << QLatin1String(page->metaObject()->className());
        return names;
    }
    const Ui_inspect_form_text_designClass &design() const
    {
        return qobject_cast<InspectorForm_text_design *>(
                   inspector()->sheetByClassName(QStringLiteral("InspectorForm_text_design")))
            ->form();
    }
    QUndoStack &undoStack() const { return view->scene()->undoStack; }

    std::unique_ptr<EditorSite> site;
    std::unique_ptr<QWidget> window;
    WysiwygTrelmaticView *view = nullptr;
    FormsMainWindowStandIn mainWindowStandIn;
    QString toolBarLanguage = QStringLiteral("en");
    QString m_workingFolder;
};

void tst_ContactFormInspectorPages::initTestCase()
{
    m_workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
}

void tst_ContactFormInspectorPages::cleanupTestCase()
{
    QDir::setCurrent(m_workingFolder);
}

void tst_ContactFormInspectorPages::init()
{
    site = std::make_unique<EditorSite>();
    QVERIFY(site->opened);
    site->project.staticFiles()->rebuild();
    window = std::make_unique<QWidget>();
    window->resize(1000, 800);
    view = new WysiwygTrelmaticView(window.get());
    view->setGeometry(0, 0, 1000, 800);
    view->attachToMainWindow(window.get());
    view->setLanguageSource(&toolBarLanguage);
    site->project.connectView(&mainWindowStandIn, view);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(site->project.openPage(QStringLiteral("index.wpml"), true));
}

void tst_ContactFormInspectorPages::cleanup()
{
    window.reset();
    site.reset();
}

WysiwygComponent *tst_ContactFormInspectorPages::place(const QString &typeName)
{
    // As the insertion menu does: the new component is selected.
    WysiwygDataGeneric *data = view->insertComponent(typeName, QString());
    for (WysiwygComponent *item : view->scene()->selectedComponents()) {
        if (item->componentData() == data)
            return item;
    }
    return nullptr;
}

void tst_ContactFormInspectorPages::selectOnly(const QList<WysiwygComponent *> &items)
{
    view->scene()->clearSelection();
    view->scene()->selectComponents(items);
}

void tst_ContactFormInspectorPages::formGetsItsPagesUnderItsTitle()
{
    WysiwygComponent *form = place();
    QVERIFY(form);
    const QStringList pages = offered();
    QVERIFY2(pages.contains(QStringLiteral("InspectorForm_text_design")), qPrintable(pages.join(' ')));
    QVERIFY(pages.contains(QStringLiteral("InspectorButton_general")));
    QVERIFY(pages.contains(QStringLiteral("InspectorBackground")));
    QVERIFY(pages.contains(QStringLiteral("InspectorGeometry")));
    QVERIFY(!pages.contains(QStringLiteral("InspectorButton_text")));
    QCOMPARE(inspector()->windowTitle(), QStringLiteral("Contact Form properties"));
}

void tst_ContactFormInspectorPages::textDesignNotOfferedBesideAnotherKind()
{
    WysiwygComponent *form = place();
    WysiwygComponent *button = place(QStringLiteral("TrelmDataButton"));
    QVERIFY(form && button);
    selectOnly({form, button});
    QVERIFY(!offered().contains(QStringLiteral("InspectorForm_text_design")));
    selectOnly({form});
    QVERIFY(offered().contains(QStringLiteral("InspectorForm_text_design")));
}

void tst_ContactFormInspectorPages::labelSizeIsShownAndStored()
{
    WysiwygComponent *form = place();
    QVERIFY(form);
    stored(form)->field_text_style.setFontSize(14);
    selectOnly({});
    selectOnly({form});
    QComboBox *labelSize = design().comboSize_1;
    QCOMPARE(labelSize->currentText(), QStringLiteral("14"));
    QCOMPARE(labelSize->count(), 31);
    QCOMPARE(entries(labelSize), entries(design().comboSize));
    QCOMPARE(labelSize->itemText(30), QStringLiteral("96"));

    const int before = undoStack().count();
    choose(labelSize, 36);
    QCOMPARE(stored(form)->field_text_style.fontSize(), 36.0);
    QCOMPARE(undoStack().count(), before + 1);
}

void tst_ContactFormInspectorPages::resetButtonLeavesTheHtml()
{
    WysiwygComponent *form = place();
    QVERIFY(form);
    HTMLElementTemplateContext context(&site->project);
    context.setProject(&site->project);
    const QString reset = QStringLiteral("zu-form-button-reset");
    QVERIFY(stored(form)->generateHtml(&context).contains(reset));
    QCheckBox *box = design().cb_display_reset_button;
    QVERIFY(box->isChecked());
    box->click();
    QVERIFY(!stored(form)->has_reset_field);
    QVERIFY(!stored(form)->generateHtml(&context).contains(reset));
}

void tst_ContactFormInspectorPages::twoFormsTakeOneChangeInOneStep()
{
    WysiwygComponent *first = place();
    WysiwygComponent *second = place();
    QVERIFY(first && second);
    selectOnly({first, second});
    QVERIFY(offered().contains(QStringLiteral("InspectorForm_text_design")));
    const int before = undoStack().count();
    design().cb_display_reset_button->click();
    QVERIFY(!stored(first)->has_reset_field);
    QVERIFY(!stored(second)->has_reset_field);
    QCOMPARE(undoStack().count(), before + 1);
    undoStack().undo();
    QVERIFY(stored(first)->has_reset_field);
    QVERIFY(stored(second)->has_reset_field);
}

QTEST_MAIN(tst_ContactFormInspectorPages)
#include "tst_contactforminspectorpages.moc"
