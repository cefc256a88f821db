/*
 * Carries a set of character groups through the text component's whole life and compares the
 * result at three points: after editing, after reopening and in a browser. The costly journey runs
 * once, in initTestCase, which fills three lists in row order. The data-driven test then only
 * looks up its row's index in those lists, so a difference is reported against the group and input
 * way it belongs to. Everything depends on one shared order: rows() defines it, components are
 * placed in it, and both the reopened scene and the visited page are sorted back into it by
 * stacking depth.
 */
#include "support/editorsite.h"
#include "support/testcomponentdata.h"
#include "publishing/publishsitefixture.h"

#include "components/text/trelmdatarichtext.h"
#include "components/text/trelmlanguagedatarichtext.h"
#include "components/text/trelmmoduletext.h"
#include "components/text/windowstextedit.h"
#include "editor/framework/wysiwygcomponent.h"
#include "editor/scene/wysiwygscene.h"
#include "editor/view/wysiwygtrelmaticview.h"
#include "model/resources/librariesresource.h"
#include "support/pageeditorwindow.h"
#include "support/pagescriptprobe.h"
#include "support/reopenedsite.h"
#include "support/scenecomponents.h"
#include "support/testprogram.h"
#include "support/typedgroups.h"
#include "testpaths.h"

#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <algorithm>

namespace {

// Typed goes through key events, Pasted through the clipboard and Ctrl+V, so both input routes of
// the editor are covered.
enum class Way { Typed, Pasted };

struct Row
{
    QString tag;
    QString text;
    Way way;
};

// Each group gives two neighbouring rows, typed then pasted, so group n (from 0) has indexes 2n
// and 2n+1. The order must be the same on each call, because initTestCase and the data function
// call this separately and meet only by index.
QList<Row> rows()
{
    QList<Row> list;
    for (const TypedGroups::Group &group : TypedGroups::all()) {
        list.append({group.name + QLatin1String(", typed"), group.text, Way::Typed});
        list.append({group.name + QLatin1String(", pasted"), group.text, Way::Pasted});
    }
    return list;
}

// Types text into the editor as a keyboard does: a key press for each
// character (an emoji's whole code point at once), Shift+Enter for a line
// break.
void type(QWidget *editor, const QString &text)
{
    // UTF-16 would split a character above U+FFFF into two surrogates; as UCS-4 it stays one value
    // and so makes one key press.
    const QVector<uint> codePoints = text.toUcs4();
    for (const uint code : codePoints) {
        if (code == QChar::LineSeparator) {
            // Shift+Enter makes QTextEdit insert U+2028 within the paragraph, while a plain Enter
            // would start a new paragraph and the raw text would differ.
            QTest::keyClick(editor, Qt::Key_Return, Qt::ShiftModifier);
            continue;
        }
        const QString character = QString::fromUcs4(&code, 1);
        // The character travels as the event's text, so no key code has to exist for it.
        QTest::sendKeyEvent(QTest::Press, editor, Qt::Key_unknown, character, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, editor, Qt::Key_unknown, character, Qt::NoModifier);
    }
}

// The text as the visitor's browser gives it to a script: a line break is
// a line feed.
QString visitorText(QString text)
{
    return text.replace(QChar::LineSeparator, QLatin1Char('\n'));
}

// Code points in hexadecimal, for a readable failure.
QString codes(const QString &text)
{
    QStringList list;
    for (const uint code : text.toUcs4())
        list << QString::number(code, 16);
    return list.join(QLatin1Char('.'));
}

// Uses the raw text because toPlainText would turn no-break spaces into spaces and line separators
// into line feeds, hiding the differences looked for. Without a text module or editor the result
// is empty, which shows up later as a failed comparison.
QString shownText(WysiwygComponent *item)
{
    auto *module = qobject_cast<TrelmModuleText *>(item->module());
    return module && module->textEdit() ? module->textEdit()->document()->toRawText() : QString();
}

// The text components of the page in the order they were placed in.
QList<WysiwygComponent *> placedTexts(WysiwygScene *scene)
{
    QList<WysiwygComponent *> texts = sceneComponentsOf<TrelmDataRichText>(scene);
    std::sort(texts.begin(), texts.end(), [](WysiwygComponent *a, WysiwygComponent *b) {
        return a->componentData()->geometry.z < b->componentData()->geometry.z;
    });
    return texts;
}

} // namespace

// Every character typed or pasted into a text component in the page
// editor, editing ended, saved, the site read again, published into a
// folder and visited: the editor shows it as it was typed, before and
// after, and so does the visitor's browser.
class tst_TypedTextPath : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyCharacterAsTyped_data();
    void everyCharacterAsTyped();

private:
    QString m_workingFolder;
    std::unique_ptr<EditorSite> m_site;
    QTemporaryDir m_published;
    // By row: the editor's text once editing ended, the reopened editor's,
    // and what the visitor's browser shows.
    QStringList m_edited;
    QStringList m_reopened;
    QStringList m_visited;
};

void tst_TypedTextPath::initTestCase()
{
    m_workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QLatin1String(TestPaths::BinaryDir)));
    QVERIFY(QFileInfo::exists(LibrariesResource::fileResourcesFolder() + "quillora_core.js"));
    QVERIFY(m_published.isValid());

    m_site = std::make_unique<EditorSite>(QStringList{QStringLiteral("en")});
    QVERIFY(m_site->opened);
    m_site->project.staticFiles()->rebuild();
    QString pageName = QStringLiteral("plain.wpml");
    const QList<Row> all = rows();
    // Two rows per group, so 30 stands for 15 groups; a group added or removed means changing this
    // number.
    QCOMPARE(all.size(), 30);
    {
        // The block closes the editor window before the current project is cleared and the site is
        // opened a second time.
        PageEditorWindow window(m_site->project);
        QVERIFY(window.show());
        QVERIFY(m_site->project.openPage(pageName, true));
        WysiwygTrelmaticView *view = window.view();
        for (const Row &row : all) {
            WysiwygComponent *item = window.place(QStringLiteral("TrelmDataRichText"));
            QVERIFY(item);
            auto *module = qobject_cast<TrelmModuleText *>(item->module());
            QVERIFY(module);
            // The component's edit button.
            module->action_edit_text_component();
            QVERIFY(item->isInPlaceEditing());
            QTextEdit *editor = module->textEdit();
            QVERIFY(editor && editor->isVisible());
            editor->setFocus();
            // Selects whatever the new component already holds, so that the row's text replaces it
            // instead of being added to it.
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            if (row.way == Way::Typed) {
                type(editor, row.text);
            } else {
                QApplication::clipboard()->setText(row.text);
                QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
            }
            // Checked while still editing, so a fault in the input itself is told apart from one
            // in ending the edit.
            QCOMPARE(editor->document()->toRawText(), row.text);
            // A click on the page beside the components ends the editing.
            const QPointF beside(790, 490);
            // The spot has to be empty, or the click would land on an item instead of the bare
            // page.
            QVERIFY(!view->scene()->itemAt(beside, QTransform()));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                              view->mapFromScene(beside));
            QVERIFY(!item->isInPlaceEditing());
            m_edited << shownText(item);
        }
        QVERIFY(m_site->project.savePage(pageName));
    }
    WebProject::setCurrent(nullptr);

    ReopenedSite reopenedSite(m_site->root);
    QVERIFY(reopenedSite.isOpen());
    WebProject &reopened = reopenedSite.project();
    {
        PageEditorWindow window(reopened);
        QVERIFY(window.show());
        QVERIFY(reopened.openPage(pageName, true));
        const QList<WysiwygComponent *> texts = placedTexts(window.view()->scene());
        // Later lookups go by index, so a missing or extra component would shift the rows after
        // it.
        QCOMPARE(texts.size(), all.size());
        for (WysiwygComponent *item : texts)
            m_reopened << shownText(item);
    }

    // Published into a folder as a web space.
    const QString remote = m_published.path() + QLatin1Char('/');
    PublisherInformations info = PublishSite::informations(
        &reopened, reopened.projectContext().distantFolder(),
        PublishSite::connectionSettings(PublishSite::Target::Folder, remote, 0, QString(),
                                        QString(), QString(), QString()));
    {
        Publisher publisher(nullptr, &info);
        publisher.prepareRun();
        QVERIFY2(publisher.completeRun(), qPrintable(publisher.lastError()));
    }
    QString published;
    for (const QString &name : QDir(remote).entryList({QStringLiteral("*plain*.html")}, QDir::Files))
        published = remote + name;
    QVERIFY2(!published.isEmpty(), qPrintable(QDir(remote).entryList().join(QLatin1Char(' '))));

    // Characters are reported as hexadecimal code points, so writing out the page cannot escape or
    // alter them. Line feeds at both ends of a text are stripped, so a group's text must not begin
    // or end with a line break.
    const HeadlessBrowser::Result browser = PageScriptProbe::show(
        published,
        "(function () {\n"
        "  var found = [];\n"
        "  var texts = document.querySelectorAll('div.zu-text');\n"
        "  for (var i = 0; i < texts.length; ++i) {\n"
        "    var shown = texts[i].innerText.replace(/^\\n+|\\n+$/g, ''), codes = [];\n"
        "    for (var c of shown) codes.push(c.codePointAt(0).toString(16));\n"
        "    found.push([Number(getComputedStyle(texts[i]).zIndex), codes.join('.')]);\n"
        "  }\n"
        "  // In the order they were placed in, which their stacking keeps.\n"
        "  found.sort(function (a, b) { return a[0] - b[0]; });\n"
        "  var lines = found.map(function (text) { return 'text ' + text[1]; });\n"
        "  return lines.join('\\n') + '\\nend\\n';\n"
        "})()");
    QVERIFY2(browser.finished, "chromium is needed for this test");
    const QString report = PageScriptProbe::report(browser);
    QVERIFY2(browser.dom.contains(QLatin1String("errors 0 ")), qPrintable(report));
    // Searches for real line feeds, which the script's source spells as a backslash and an n, so
    // only its output can match.
    const int start = browser.dom.indexOf(QLatin1String("\ntext "));
    const int end = browser.dom.indexOf(QLatin1String("\nend\n"));
    QVERIFY2(start >= 0 && end > start, qPrintable(report));
    for (const QString &line : browser.dom.mid(start + 1, end - start - 1).split(QLatin1Char('\n'))) {
        QString text;
        // Skips the five characters of "text " and decodes the rest: "text 41.a.42" becomes A,
        // line feed, B. An empty text leaves no parts and still adds an empty entry, keeping the
        // indexes aligned.
        for (const QString &code : line.mid(5).split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
            const uint value = code.toUInt(nullptr, 16);
            text += QString::fromUcs4(&value, 1);
        }
        m_visited << text;
    }
    QCOMPARE(m_visited.size(), all.size());
}

void tst_TypedTextPath::cleanupTestCase()
{
    // Repeated here because a failed check in initTestCase returns early, possibly before it
    // cleared the current project.
    WebProject::setCurrent(nullptr);
    m_site.reset();
    QDir::setCurrent(m_workingFolder);
}

void tst_TypedTextPath::everyCharacterAsTyped_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typed");
    const QList<Row> all = rows();
    for (int i = 0; i < all.size(); ++i)
        QTest::newRow(qPrintable(all.at(i).tag)) << i << all.at(i).text;
}

void tst_TypedTextPath::everyCharacterAsTyped()
{
    QFETCH(int, index);
    QFETCH(QString, typed);
    // value() gives an empty string for an index the list lacks, so a short list fails the
    // comparison instead of stopping the program.
    QCOMPARE(codes(m_edited.value(index)), codes(typed));
    QCOMPARE(codes(m_reopened.value(index)), codes(typed));
    QCOMPARE(codes(m_visited.value(index)), codes(visitorText(typed)));
}

QUILLORA_TEST_MAIN(tst_TypedTextPath)
#include "tst_typedtextpath.moc"
