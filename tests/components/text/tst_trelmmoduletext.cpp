#include "components/text/richtextconversion.h"
#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "components/text/trelmmoduletext.h"
#include "editor/wysiwygcomponent.h"
#include "editor/wysiwygscene.h"
#include "editor/wysiwygview.h"

#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

class PageView : public WysiwygView
{
protected:
    void createInspectorSheets() override {}
};

QString storedText(const WysiwygComponent *item)
{
    auto *data = dynamic_cast<TrelmDataRichText *>(item->componentData());
    const TrelmLanguageDataRichText *record = data ? data->languageData(QString(), false) : nullptr;
    return record ? record->plainText().trimmed() : QString();
}

} // namespace

// In-place editing of a text component on a page scene.
class tst_TrelmModuleText : public QObject
{
    Q_OBJECT

private:
    WysiwygComponent *addText(const QString &words)
    {
        TrelmDataRichText data;
        data.geometry.size = QSize(200, 100);
        QTextDocument document;
        document.setPlainText(words);
        data.languageData(QString(), true)->text = markupFromDocument(document);
        const QString id = m_scene->createComponent(QStringLiteral("TrelmDataRichText"),
                                                    data.toXmlString(QStringLiteral("dump"), true),
                                                    true, QString(), false);
        return m_scene->componentById(id);
    }

    std::unique_ptr<PageView> m_view;
    std::unique_ptr<WysiwygScene> m_scene;

private slots:
    void init()
    {
        m_view = std::make_unique<PageView>();
        m_scene = std::make_unique<WysiwygScene>();
        m_view->attachScene(m_scene.get());
        m_scene->setSceneRect(-10, 0, 820, 610);
    }

    void cleanup()
    {
        m_view.reset();
        m_scene.reset();
    }

    void editorExistsOnlyWhileEditing()
    {
        WysiwygComponent *item = addText(QStringLiteral("Welcome"));
        QVERIFY(item);
        auto *module = qobject_cast<TrelmModuleText *>(item->module());
        QVERIFY(module);
        QVERIFY(module->canEditInPlace());
        QVERIFY(module->isRotatable());
        QVERIFY(module->inspectorSheetNames().contains(QStringLiteral("InspectorGeometry")));
        QVERIFY(!module->textEdit());

        item->setInPlaceEditing(true);
        QVERIFY(module->textEdit());
        QCOMPARE(module->textEdit()->toPlainText(), QStringLiteral("Welcome"));
        QCOMPARE(module->textEdit()->parentWidget(), m_view->viewport());

        item->setInPlaceEditing(false);
        QTRY_VERIFY(!module->textEdit());
        // Nothing was typed: nothing to undo.
        QCOMPARE(m_scene->undoStack.count(), 0);
    }

    void typedTextIsOneUndoStep()
    {
        WysiwygComponent *item = addText(QStringLiteral("Welcome"));
        auto *module = qobject_cast<TrelmModuleText *>(item->module());
        item->setInPlaceEditing(true);
        QTextEdit *editor = module->textEdit();
        editor->moveCursor(QTextCursor::End);
        editor->insertPlainText(QStringLiteral(" home"));
        item->setInPlaceEditing(false);

        QCOMPARE(storedText(item), QStringLiteral("Welcome home"));
        QCOMPARE(m_scene->undoStack.count(), 1);
        m_scene->undoStack.undo();
        QCOMPARE(storedText(item), QStringLiteral("Welcome"));
        m_scene->undoStack.redo();
        QCOMPARE(storedText(item), QStringLiteral("Welcome home"));
    }
};

QTEST_MAIN(tst_TrelmModuleText)
#include "tst_trelmmoduletext.moc"
