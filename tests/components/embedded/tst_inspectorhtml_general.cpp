/*
 * Checks how the custom-HTML block is painted in the editor and how its inspector page edits the
 * code, the title and the list of files the code refers to. The fixture builds an editor over a
 * site with three files and takes the page under test from a lambda. Most tests place a block,
 * select it so that the page is bound to it, act on the page's widgets and then read the placed
 * block's own data. References are written as ZU_INTERN_URL[name], and the attached files have to
 * follow them. Choosing a file opens modal dialogs, which a watcher answers while the click is
 * still running.
 */
#include "components/pageeditorfixture.h"

#include "model/settings/applicationsettings.h"
#include "components/embedded/inspectorhtml_general.h"
#include "components/embedded/trelmdatahtml.h"
#include "components/embedded/trelmmodulehtml.h"
#include "editor/framework/trelmmodulegeneric.h"
#include "editor/resources/virtualtreeview.h"
#include "editor/resources/virtualtreeviewitem.h"
#include "support/modaldialogwatcher.h"
#include "support/testprogram.h"
#include "widgets/styled/stylizedmessagebox.h"
#include "widgets/styled/htmlsyntaxhighlighter.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QLineEdit>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

// The custom-HTML block's editor object and general page in a page editor.
class tst_InspectorHtml_general : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The lambda stores the page in m_page, which is read right after the fixture is built.
        m_editor = std::make_unique<PageEditorFixture>(
            [this](WysiwygInspector *inspector) {
                m_page = new InspectorHtml_general(inspector);
                return QList<WysiwygInspectorSheet *>{m_page};
            },
            QStringList{"a.png", "b.pdf", "photo (1).jpg"});
        QVERIFY(m_editor->loaded);
        m_code = m_page->findChild<QPlainTextEdit *>("code_edit");
        QVERIFY(m_code);
    }

    void cleanup()
    {
        // The setting is shared by the whole process. It is put back here and not in previewShown,
        // so a check that fails there cannot leave it on for later tests.
        ApplicationSettings::instance().disableHtmlPreview = false;
        m_editor.reset();
    }

    void pageMembers()
    {
        QCOMPARE(m_page->minimumSheetHeight(), 0);
        QCOMPARE(m_page->iconName(), QStringLiteral("inspect_html.png"));
        QVERIFY(m_page->acceptsMultipleSelection());
        auto *box = m_page->findChild<QGroupBox *>("main_box");
        QVERIFY(box->isCheckable() && box->isChecked() && box->isFlat());
    }

    // New: the icon and "HTML"; a title replaces both.
    void placeholder()
    {
        WysiwygComponent *item = m_editor->place(QStringLiteral("TrelmDataHtml"), QString(), true);
        QVERIFY(item);
        QCOMPARE(item->minimumSize(), QSize(10, 10));
        QCOMPARE(PageEditorFixture::painted(item), drawn(item, "HTML", true));
        TrelmDataHtml block;
        block.html_desc = QStringLiteral("Counter");
        item = placed(block);
        QCOMPARE(PageEditorFixture::painted(item), drawn(item, "Counter", false));
    }

    void previewShown()
    {
        TrelmDataHtml block;
        auto *module = qobject_cast<TrelmModuleHtml *>(placed(block)->module());
        QVERIFY(!module->isPreviewShown());
        // The block placed above has data of its own, so the changed flag takes effect only
        // through a second placement.
        block.enabled_preview = true;
        module = qobject_cast<TrelmModuleHtml *>(placed(block)->module());
        QVERIFY(module->isPreviewShown());
        QCOMPARE(module->baseUrl(), QUrl::fromLocalFile(m_editor->siteFilesFolder()));
        // The same module has to change its answer, so the setting must be asked at each call, and
        // it outweighs the block's own flag.
        ApplicationSettings::instance().disableHtmlPreview = true;
        QVERIFY(!module->isPreviewShown());
    }

    // Selecting the block changes nothing; a missing file is only marked.
    void bindingKeepsTheCode()
    {
        TrelmDataHtml block;
        // The fixture's site has a.png but no gone.png, so one reference is good and the other is
        // missing.
        const QString code = QStringLiteral("<img src=\"ZU_INTERN_URL[gone.png]\">ZU_INTERN_URL[a.png]");
        block.html_data.setCode(code);
        WysiwygComponent *item = placed(block);
        m_editor->select({item});
        QCOMPARE(m_page->editedBlock() != nullptr, true);
        QCOMPARE(stored(item)->html_data.code(), code);
        QCOMPARE(m_code->toPlainText(), code);
        // Binding the page sets the text of the code field, and that must not count as an edit.
        QCOMPARE(m_editor->scene->undoStack()->count(), 0);

        // The code is a single line, so an offset in the string is also a position in the first
        // text block.
        const QTextBlock line = m_code->document()->firstBlock();
        // Polled, so the mark may come some time after the selection. The two checks that follow
        // rely on this wait.
        QTRY_COMPARE(colourAt(line, code.indexOf(QLatin1String("gone.png"))), QColor(Qt::red));
        QCOMPARE(colourAt(line, code.indexOf(QLatin1String("a.png"))), QColor(128, 0, 128));
        QCOMPARE(colourAt(line, code.indexOf(QLatin1String("ZU_INTERN"))), QColor(0, 0, 255));
    }

    // A typed reference is attached in the same undo step as the text.
    void typingAttachesFiles()
    {
        TrelmDataHtml block;
        WysiwygComponent *item = placed(block);
        m_editor->select({item});
        m_code->insertPlainText(QStringLiteral("ZU_INTERN_URL[b.pdf] ZU_INTERN_URL[b.pdf]"));
        // The same file named twice is listed twice: there is one entry for each reference, not
        // one for each file.
        QCOMPARE(attached(item), (QStringList{"b.pdf", "b.pdf"}));
        QCOMPARE(m_editor->scene->undoStack()->count(), 1);
        m_editor->scene->undoStack()->undo();
        QCOMPARE(stored(item)->html_data.code(), QString());
        QCOMPARE(attached(item), QStringList());
    }

    void insertButton_data()
    {
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("preselected");
        QTest::addColumn<QString>("expected");
        // "x ZU_INTERN_URL[b.pdf] y": the reference from 2 to 22.
        const QString chosen = QStringLiteral("ZU_INTERN_URL[photo (1).jpg]");
        // A cursor position lies between characters. The reference has 20 of them, so 2 is the
        // edge before it, 22 the edge after it, and 21 the last position still inside, just before
        // the closing bracket. Inside, the old reference is replaced and its file is preselected
        // in the chooser; at an edge the new one is inserted beside it.
        QTest::newRow("inside replaces") << 4 << true << "x " + chosen + " y";
        QTest::newRow("before the closing bracket replaces") << 21 << true << "x " + chosen + " y";
        QTest::newRow("just before inserts") << 2 << false
                                             << "x " + chosen + "ZU_INTERN_URL[b.pdf] y";
        QTest::newRow("just after inserts") << 22 << false
                                            << "x ZU_INTERN_URL[b.pdf]" + chosen + " y";
    }

    void insertButton()
    {
        QFETCH(int, cursor);
        QFETCH(bool, preselected);
        QFETCH(QString, expected);
        TrelmDataHtml block;
        block.html_data.setCode(QStringLiteral("x ZU_INTERN_URL[b.pdf] y"));
        // The list is brought in line with the code beforehand, so the single undo step checked at
        // the end is the insertion's.
        block.html_data.attachReferencedFiles();
        WysiwygComponent *item = placed(block);
        m_editor->select({item});
        // textCursor gives a copy, so the moved cursor has to be set back on the field.
        QTextCursor position = m_code->textCursor();
        position.setPosition(cursor);
        m_code->setTextCursor(position);

        QString offered;
        ModalDialogWatcher watcher;
        // The handler is set before the click, because the click does not return until the dialogs
        // are closed.
        watcher.setHandler([&offered](QWidget *dialog, const QString &) {
            // Without main window the chooser first warns that it cannot
            // tell whether the page is saved.
            if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
                box->buttonBox()->button(QDialogButtonBox::Ok)->click();
                return true;
            }
            auto *tree = dialog->findChild<VirtualTreeView *>("treeWidget_files");
            // Noted before the choice below changes the current item.
            offered = tree->currentItem() ? tree->currentItem()->virtualPath() : QString();
            tree->setCurrentItem(tree->findFileItem(QStringLiteral("photo (1).jpg")));
            dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
            return true;
        });
        m_page->findChild<QAbstractButton *>("sbAddFile")->click();
        // Only b.pdf matters here: when the cursor is at an edge, the chooser may start with
        // something else or with nothing.
        QCOMPARE(offered == QLatin1String("b.pdf"), preselected);
        QCOMPARE(stored(item)->html_data.code(), expected);
        QCOMPARE(attached(item), stored(item)->html_data.referencedFiles());
        QCOMPARE(m_editor->scene->undoStack()->count(), 1);
    }

    // A cancelled chooser leaves the code; the list still follows it.
    void cancelledChooser()
    {
        TrelmDataHtml block;
        block.html_data.setCode(QStringLiteral("ZU_INTERN_URL[a.png]"));
        WysiwygComponent *item = placed(block);
        m_editor->select({item});
        // No handler is set, so no file is chosen and the dialogs end without a choice.
        ModalDialogWatcher watcher;
        m_page->findChild<QAbstractButton *>("sbAddFile")->click();
        // The saved-page warning (no main window here), then the chooser.
        QCOMPARE(watcher.seen().size(), 2);
        QVERIFY(watcher.seen().last().startsWith(QLatin1String("ResourcesManagerDialog")));
        QCOMPARE(stored(item)->html_data.code(), QStringLiteral("ZU_INTERN_URL[a.png]"));
        // The file has to be attached after the click, although this test did not call
        // attachReferencedFiles itself.
        QCOMPARE(attached(item), QStringList{"a.png"});
    }

    // Without a bound block the button does nothing.
    void unboundButton()
    {
        ModalDialogWatcher watcher;
        m_page->onInsertUrl();
        // Gives a dialog 50 ms to appear, since an empty list right after the call would prove
        // little.
        QTest::qWait(50);
        QVERIFY(watcher.seen().isEmpty());
    }

    void codeSwitchAndTitle()
    {
        TrelmDataHtml block;
        WysiwygComponent *item = placed(block);
        m_editor->select({item});
        m_page->findChild<QGroupBox *>("main_box")->setChecked(false);
        QVERIFY(!stored(item)->hasContent());
        QTest::keyClicks(m_page->findChild<QLineEdit *>("html_description"), QStringLiteral("Map"));
        QCOMPARE(stored(item)->html_desc, QStringLiteral("Map"));
    }

private:
    // The block travels as XML, so the placed component gets data of its own and a later change to
    // the argument does not reach it. A field lost in the XML would fail the tests that set it.
    WysiwygComponent *placed(const TrelmDataHtml &block)
    {
        return m_editor->place(QStringLiteral("TrelmDataHtml"),
                               block.toXmlString(QStringLiteral("dump"), true));
    }

    static TrelmDataHtml *stored(WysiwygComponent *item)
    {
        return dynamic_cast<TrelmDataHtml *>(item->componentData());
    }

    // Keeps the order and the repeats of the attached list, so tests can compare it directly.
    static QStringList attached(WysiwygComponent *item)
    {
        QStringList names;
        for (const HyperLink &link : stored(item)->html_data.attachedFiles())
            names << link.trimmedUrl();
        return names;
    }

    // A syntax highlighter puts its colours into the block's layout and not into the document's
    // own formats, so they are read there. The start counts and the end does not: a range from 4
    // with length 3 covers 4, 5 and 6. The first match wins, and a position without one gives an
    // invalid colour, which equals none of the expected ones.
    static QColor colourAt(const QTextBlock &block, int position)
    {
        const QVector<QTextLayout::FormatRange> ranges = block.layout()->formats();
        for (const QTextLayout::FormatRange &range : ranges) {
            if (position >= range.start && position < range.start + range.length)
                return range.format.foreground().color();
        }
        return QColor();
    }

    // Paints the expected picture with the module's own drawPlaceholder. A comparison thus checks
    // which text and icon were chosen and not the style of the drawing, and a change of style
    // needs no change here.
    static QImage drawn(WysiwygComponent *item, const char *text, bool withIcon)
    {
        QImage image(item->geometry().size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels. Without the fill, places the painter leaves alone
        // could differ by chance.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        static_cast<TrelmModuleGeneric *>(item->module())
            ->drawPlaceholder(&painter, QRect(QPoint(0, 0), item->geometry().size),
                              QString::fromUtf8(text), withIcon);
        return image;
    }

    std::unique_ptr<PageEditorFixture> m_editor;
    // Both pointers lead into the current test's editor and are set again by init.
    InspectorHtml_general *m_page = nullptr;
    QPlainTextEdit *m_code = nullptr;
};

QUILLORA_TEST_MAIN(tst_InspectorHtml_general)
#include "tst_inspectorhtml_general.moc"
