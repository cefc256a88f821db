/*
 * Runs the anchor and its general property page inside a page editor fixture. init() builds the
 * editor with that page as its sheet and finds the name field; the tests then place anchors,
 * select them, type into the field and read the result back from the component's data. Placeholder
 * painting is checked by comparing whole images.
 */
#include "components/pageeditorfixture.h"

#include "components/anchor/inspectoranchor_general.h"
#include "components/anchor/trelmdataanchor.h"
#include "editor/framework/trelmmodulegeneric.h"

#include "support/testprogram.h"

#include <QLineEdit>
#include <QtTest>

// The anchor's editor object and general page in a page editor.
class tst_InspectorAnchor_general : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_editor = std::make_unique<PageEditorFixture>(
            [this](WysiwygInspector *inspector) {
                // Kept through the captured this, since the fixture asks for its sheets by
                // callback and the tests need the page itself. It must be set before the
                // findChild() below.
                m_page = new InspectorAnchor_general(inspector);
                return QList<WysiwygInspectorSheet *>{m_page};
            },
            QStringList());
        QVERIFY(m_editor->loaded);
        m_name = m_page->findChild<QLineEdit *>("edit_anchor_name");
        // The field is looked up by object name, so renaming the widget makes every test here fail
        // at this line.
        QVERIFY(m_name);
    }

    void cleanup() { m_editor.reset(); }

    void pageMembers()
    {
        QCOMPARE(m_page->minimumSheetHeight(), 380);
        QCOMPARE(m_page->iconName(), QStringLiteral("inspect_anchor.png"));
        QVERIFY(m_page->acceptsMultipleSelection());
        QCOMPARE(m_page->maximumWidth(), 250);
        QVERIFY(m_name->text().isEmpty());
    }

    // New: 140 × 35, never smaller than 100 × 35 by a resize; a placeholder
    // with "#" and the name.
    void sizesAndPlaceholder()
    {
        // Empty XML with true as the last argument places a new anchor; the call further down
        // passes stored XML and leaves that argument out.
        WysiwygComponent *item = m_editor->place(QStringLiteral("TrelmDataAnchor"), QString(), true);
        QVERIFY(item);
        QCOMPARE(item->geometry().size, QSize(140, 35));
        QCOMPARE(item->minimumSize(), QSize(100, 35));
        QCOMPARE(PageEditorFixture::painted(item), drawn(item, tr("Component Name")));

        TrelmDataAnchor loaded;
        // Deliberately below the 100 × 35 minimum: a loaded size must come through unchanged, as
        // the limit is for resizing.
        loaded.geometry.size = QSize(50, 20);
        loaded.setAnchorName(QStringLiteral("intro"));
        item = m_editor->place(QStringLiteral("TrelmDataAnchor"),
                               loaded.toXmlString(QStringLiteral("dump"), true));
        QCOMPARE(item->geometry().size, QSize(50, 20));
        QCOMPARE(PageEditorFixture::painted(item), drawn(item, QStringLiteral("#intro")));
    }

    void typedNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        // A refused character is dropped and typing goes on: "a", then the blank, then "b" leaves
        // "ab".
        QTest::newRow("blank refused") << "a b" << "ab";
        QTest::newRow("punctuation refused") << "caf.#\"" << "caf";
        QTest::newRow("hyphen and underscore") << "to-p_1" << "to-p_1";
        // Seventeen letters are typed, a to q, and the first fifteen, a to o, stay.
        QTest::newRow("no sixteenth character") << "abcdefghijklmnopq" << "abcdefghijklmno";
    }

    void typedNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        WysiwygComponent *item = m_editor->place(QStringLiteral("TrelmDataAnchor"), QString(), true);
        m_editor->select({item});
        // Sent key by key, so each character passes the field's input check as it would for a
        // user.
        QTest::keyClicks(m_name, typed);
        QCOMPARE(m_name->text(), name);
        // Read without leaving the field or pressing Return: the typed name has to reach the data
        // at once.
        QCOMPARE(dynamic_cast<TrelmDataAnchor *>(item->componentData())->anchorName(), name);
    }

    // Three anchors renamed by one keystroke: one undo step renames back.
    void severalRenamedInOneStep()
    {
        QList<WysiwygComponent *> items;
        for (const char *name : {"a", "b", "c"}) {
            TrelmDataAnchor anchor;
            anchor.setAnchorName(QLatin1String(name));
            items << m_editor->place(QStringLiteral("TrelmDataAnchor"),
                                     anchor.toXmlString(QStringLiteral("dump"), true));
        }
        m_editor->select(items);
        // The selected anchors have different names, so the field shows none of them.
        QCOMPARE(m_name->text(), QString());
        QTest::keyClicks(m_name, QStringLiteral("x"));
        for (WysiwygComponent *item : items)
            QCOMPARE(dynamic_cast<TrelmDataAnchor *>(item->componentData())->anchorName(),
                     QStringLiteral("x"));
        // Exactly one step also means that placing the three anchors above left nothing on the
        // undo stack.
        QCOMPARE(m_editor->scene->undoStack()->count(), 1);
        m_editor->scene->undoStack()->undo();
        QStringList names;
        for (WysiwygComponent *item : items)
            names << dynamic_cast<TrelmDataAnchor *>(item->componentData())->anchorName();
        QCOMPARE(names, (QStringList{"a", "b", "c"}));
    }

private:
    // Expected picture, made with the module's own placeholder drawing on a transparent image of
    // the item's size. A match therefore proves which text was used and that nothing else was
    // painted, not how the placeholder looks.
    static QImage drawn(WysiwygComponent *item, const QString &text)
    {
        QImage image(item->geometry().size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        static_cast<TrelmModuleGeneric *>(item->module())
            ->drawPlaceholder(&painter, QRect(QPoint(0, 0), item->geometry().size), text, true);
        return image;
    }

    std::unique_ptr<PageEditorFixture> m_editor;
    InspectorAnchor_general *m_page = nullptr;
    QLineEdit *m_name = nullptr;
};

QUILLORA_TEST_MAIN(tst_InspectorAnchor_general)
#include "tst_inspectoranchor_general.moc"
